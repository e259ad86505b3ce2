/*
 * Loads a library, has it register itself and creates the filter that it serves. The class is not
 * known beforehand: it is found by walking the registry's list of plug-ins and asking for each
 * entry whether its server is the module just loaded. The result of the registration does not
 * decide success; it goes into the message when no class is found.
 */
#include "host/PluginLibrary.h"

#include "host/graph/Failure.h"

#include <memory>
#include <optional>

namespace Host
{
namespace
{

using ModuleHandle = std::unique_ptr<HINSTANCE__, decltype(&FreeLibrary)>;
using KeyHandle = std::unique_ptr<HKEY__, decltype(&RegCloseKey)>;

// A library without the entry point yields a failure code rather than an exception, so that
// CreatePlugin can still look for an earlier registration.
HRESULT CallRegisterServer(HMODULE module)
{
    using Entry = HRESULT(STDAPICALLTYPE*)();
    const auto entry = reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(module, "DllRegisterServer")));
    return entry ? entry() : E_NOTIMPL;
}

bool IsServedBy(const std::wstring& classText, HMODULE module)
{
    const std::wstring key = L"CLSID\\" + classText + L"\\InprocServer32";
    // The size goes in and comes back in bytes, not characters: 32767 characters are 65534 bytes.
    // The string keeps its full length, and c_str() ends at the zero that the registry call has
    // written.
    std::wstring server(UNICODE_STRING_MAX_CHARS, L'\0');
    DWORD size = UNICODE_STRING_MAX_BYTES;
    const LSTATUS status =
        RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, server.data(), &size);
    // Comparing module handles instead of paths lets different spellings of one file match. It
    // works only while the module is loaded.
    return status == ERROR_SUCCESS && GetModuleHandleW(server.c_str()) == module;
}

/// The first class in the list of plug-ins that this module serves.
std::optional<CLSID> FindPluginClass(HMODULE module)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L"DXPlugins", 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return std::nullopt;

    const KeyHandle plugins(opened, RegCloseKey);
    wchar_t name[MAX_PATH];
    // The subkeys are named by class ID. An entry that does not match or parse is passed over, and
    // the end of the list ends the loop with an error code.
    for (DWORD index = 0; RegEnumKeyW(plugins.get(), index, name, MAX_PATH) == ERROR_SUCCESS; ++index)
    {
        CLSID classId;
        if (IsServedBy(name, module) && SUCCEEDED(CLSIDFromString(name, &classId)))
            return classId;
    }
    return std::nullopt;
}

} // namespace

TComPtr<IBaseFilter> CreatePlugin(const std::filesystem::path& library)
{
    // Holds the library until the function returns, because FindPluginClass needs it loaded.
    const ModuleHandle module(LoadLibraryW(std::filesystem::absolute(library).c_str()), FreeLibrary);
    if (!module)
        throw std::runtime_error("cannot load the library " + library.string());

    // Without the right to register, an earlier registration of the same file will do.
    const HRESULT registration = CallRegisterServer(module.get());
    const std::optional<CLSID> classId = FindPluginClass(module.get());
    if (!classId)
        throw std::runtime_error(Describe(library.string() + " did not register a DirectX plug-in", registration));

    TComPtr<IBaseFilter> filter;
    Require(filter.Create(*classId), "cannot create the plug-in of " + library.string());
    return filter;
}

} // namespace Host
