/*
 * Writes or removes the registry entries by which COM finds the library's classes, together with
 * the filter mapper's entries for filters. Registering looks up the module's path once and uses it
 * for each class. Removing needs no path, only the class identifiers.
 */
#include "dxplugin/base/server/ServerRegistration.h"

#include "dxplugin/base/server/FilterSetup.h"
#include "dxplugin/base/server/Registry.h"

/// The linker's name for the first byte of the module that this code is in.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace NuvrelExt::DXPlugin
{
namespace
{

/// In UTF-16, as the library may lie in a folder that the ANSI code page cannot name. Empty on failure.
std::wstring GetOwnPath()
{
    std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
    // The call returns the length without the terminator, or 0 on failure, so the resize either
    // trims the buffer to the path or empties it. RegisterAll relies on the empty result to stop
    // before anything is written.
    path.resize(GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), path.data(), UNICODE_STRING_MAX_CHARS));
    return path;
}

std::wstring GetClassKey(const CFactoryTemplate& entry)
{
    return L"CLSID\\" + ToRegistryText(*entry.classId);
}

HRESULT RegisterOne(const CFactoryTemplate& entry, const std::wstring& libraryPath)
{
    const std::wstring classKey = GetClassKey(entry);
    const std::wstring serverKey = classKey + L"\\InprocServer32";

    HRESULT result = WriteRegistryText(classKey, L"", entry.name);
    if (SUCCEEDED(result))
        result = WriteRegistryText(serverKey, L"", libraryPath);
    if (SUCCEEDED(result))
        result = WriteRegistryText(serverKey, L"ThreadingModel", L"Both");
    // Each step runs only if those before it succeeded. Nothing is rolled back on failure: keys
    // already written stay until the classes are unregistered.
    if (SUCCEEDED(result) && entry.setup)
        result = RegisterWithFilterMapper(*entry.setup);
    return result;
}

HRESULT RegisterAll(ClassTable classes)
{
    const std::wstring libraryPath = GetOwnPath();
    if (libraryPath.empty())
        return E_FAIL;

    for (const CFactoryTemplate& entry : classes)
    {
        if (const HRESULT result = RegisterOne(entry, libraryPath); FAILED(result))
            return result;
    }
    return S_OK;
}

HRESULT UnregisterAll(ClassTable classes)
{
    HRESULT result = S_OK;
    for (const CFactoryTemplate& entry : classes)
    {
        if (entry.setup)
            KeepFirstFailure(result, UnregisterFromFilterMapper(*entry.setup));
        // This takes InprocServer32 along, as it lies below the class key.
        KeepFirstFailure(result, DeleteRegistryKeyTree(GetClassKey(entry)));
    }
    return result;
}

} // namespace

HRESULT AMovieDllRegisterServer2(ClassTable classes, bool doRegister)
{
    return CatchAll([&] { return doRegister ? RegisterAll(classes) : UnregisterAll(classes); });
}

} // namespace NuvrelExt::DXPlugin
