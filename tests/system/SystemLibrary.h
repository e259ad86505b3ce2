#pragma once

#include "host/graph/FilterGraph.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace SystemTesting
{

using Host::TComPtr;

/// The product's class identifiers, as a host stores them in its projects.
inline constexpr CLSID filterClass = {0x92993127, 0x1847, 0x462E, {0xBA, 0x83, 0xF0, 0xB4, 0x24, 0x9F, 0x8C, 0x2C}};
inline constexpr CLSID pageClass = {0xACD8855B, 0x1315, 0x4423, {0xA8, 0xEF, 0x07, 0x7E, 0x57, 0x47, 0xFF, 0x1E}};
inline constexpr const wchar_t* filterKey = L"{92993127-1847-462E-BA83-F0B4249F8C2C}";
inline constexpr const wchar_t* pageKey = L"{ACD8855B-1315-4423-A8EF-077E5747FF1E}";

inline constexpr const wchar_t* productName = L"Tolvane's Parvella 2";

/// The built library, where it lies for users to install.
std::filesystem::path GetLibraryPath();

/// Runs the system's registration tool on the library, silently, and gives its exit code.
unsigned long RunRegistrationTool(bool unregister = false);

/// A text value under HKEY_CLASSES_ROOT; empty when it is missing.
std::wstring ReadClassesText(const std::wstring& key, const wchar_t* name = nullptr);
bool ClassesKeyExists(const std::wstring& key);
void DeleteClassesKey(const std::wstring& key);

/// Bytes without a short period, so that a lost or misplaced block shows. The same every time.
std::vector<std::byte> MakeNoise(size_t size);

/// Checks that what came out of the plug-in is what went in, byte for byte and of the same length: it only listens.
void ExpectSameAudio(const std::vector<std::byte>& sent, const std::vector<std::byte>& received);

/// What the library's DllCanUnloadNow answers; E_FAIL if the library is not loaded.
HRESULT AskCanUnloadNow();

/// The filter as a host makes it: by its class identifier, through the registration. Empty on failure.
TComPtr<IBaseFilter> CreateRegisteredFilter();

/// The state of a filter as a host keeps it in its project, through IPersistStream; empty if the save fails.
std::vector<std::byte> SaveState(IUnknown& filter);
HRESULT LoadState(IUnknown& filter, const std::vector<std::byte>& state);

} // namespace SystemTesting
