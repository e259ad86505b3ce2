/*
 * Lets tests install the library through the system's own registration tool, then reach it through
 * COM and the registry as any host would. The path to the library is worked out in one place, and
 * both registering and the unload query start from it. Creating a filter by class relies on a
 * registration done before. The remaining helpers make and compare audio, and carry a filter's
 * state through memory streams.
 */
#include "SystemLibrary.h"

#include "foundation/system/windows/Win32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace SystemTesting
{

// Starts from the running program's folder, so the working directory has no influence. A library
// that doesn't exist yet still gives a path instead of an error.
std::filesystem::path GetLibraryPath()
{
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return std::filesystem::weakly_canonical(std::filesystem::path(program).parent_path() / PARVELLA_LIBRARY);
}

unsigned long RunRegistrationTool(bool unregister)
{
    // The quotes keep a path with spaces together as one argument.
    std::wstring command = unregister ? L"regsvr32.exe /s /u \"" : L"regsvr32.exe /s \"";
    command += GetLibraryPath().wstring() + L"\"";

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into its command line, hence the mutable string.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return ~0ul;

    // If the tool is still running after a minute, the exit code read below is STILL_ACTIVE (259),
    // which callers see as a failure because it isn't 0.
    WaitForSingleObject(process.hProcess, 60'000);
    DWORD exitCode = ~0ul;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

std::wstring ReadClassesText(const std::wstring& key, const wchar_t* name)
{
    wchar_t text[MAX_PATH] = {};
    // Counted in bytes, not characters. Text that doesn't fit fails the call and gives an empty
    // result, just like a missing value.
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return {};
    return text;
}

bool ClassesKeyExists(const std::wstring& key)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

void DeleteClassesKey(const std::wstring& key)
{
    RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
}

std::vector<std::byte> MakeNoise(size_t size)
{
    std::vector<std::byte> noise(size);
    // The fixed start makes each run produce the same bytes, so failures can be repeated.
    std::uint32_t state = 12345;
    for (std::byte& value : noise)
    {
        state = state * 1664525 + 1013904223;
        // The top byte is taken because the low bits of such a generator repeat after short
        // cycles.
        value = static_cast<std::byte>(state >> 24);
    }
    return noise;
}

void ExpectSameAudio(const std::vector<std::byte>& sent, const std::vector<std::byte>& received)
{
    EXPECT_EQ(received.size(), sent.size()) << "bytes came out for the bytes that went in";
    const auto [first, unused] = std::mismatch(sent.begin(), sent.end(), received.begin(), received.end());
    // A mere difference in length is left to the size check above: with 8 bytes sent and the first
    // 6 received, the mismatch is at 6, which equals the received size, so no change is reported.
    const bool onePrefixOfTheOther =
        first == sent.end() || static_cast<size_t>(first - sent.begin()) == received.size();
    EXPECT_TRUE(onePrefixOfTheOther) << "The audio has changed at byte " << (first - sent.begin()) << " of "
                                     << sent.size();
}

HRESULT AskCanUnloadNow()
{
    // Finds the library if the process has it loaded already, without loading it or adding a
    // reference that would keep it in memory.
    const HMODULE library = GetModuleHandleW(GetLibraryPath().c_str());
    const auto canUnload = library ? reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(
                                         reinterpret_cast<void*>(GetProcAddress(library, "DllCanUnloadNow")))
                                   : nullptr;
    return canUnload ? canUnload() : E_FAIL;
}

TComPtr<IBaseFilter> CreateRegisteredFilter()
{
    TComPtr<IBaseFilter> filter;
    EXPECT_EQ(filter.Create(filterClass), S_OK);
    return filter;
}

std::vector<std::byte> SaveState(IUnknown& filter)
{
    const auto persist = TComPtr<IPersistStream>::Query(&filter);
    TComPtr<IStream> stream;
    if (!persist || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())) ||
        persist->Save(stream.Get(), TRUE) != S_OK)
        return {};
    ULARGE_INTEGER size{};
    // Saving leaves the position behind the last byte written, so a move by zero from there yields
    // the size.
    stream->Seek({}, STREAM_SEEK_CUR, &size);
    std::vector<std::byte> bytes(static_cast<size_t>(size.QuadPart));
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
    return bytes;
}

HRESULT LoadState(IUnknown& filter, const std::vector<std::byte>& state)
{
    const auto persist = TComPtr<IPersistStream>::Query(&filter);
    TComPtr<IStream> stream;
    if (!persist || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())))
        return E_UNEXPECTED;
    stream->Write(state.data(), static_cast<ULONG>(state.size()), nullptr);
    // Writing has moved the position to the end; without going back, the filter would find nothing
    // to read.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    return persist->Load(stream.Get());
}

} // namespace SystemTesting
