/*
 * Wraps the registry calls under HKEY_CLASSES_ROOT and turns their Win32 status codes into
 * HRESULTs, so that callers deal with one kind of error.
 */
#include "dxplugin/base/server/Registry.h"

namespace NuvrelExt::DXPlugin
{
namespace
{

// 32 digits, 4 hyphens and 2 braces, without the terminator.
constexpr int guidTextLength = 38;

HRESULT ToResult(LSTATUS status)
{
    return HRESULT_FROM_WIN32(status);
}

} // namespace

std::wstring ToRegistryText(REFGUID id)
{
    wchar_t text[guidTextLength + 1] = {};
    StringFromGUID2(id, text, guidTextLength + 1);
    return text;
}

HRESULT WriteRegistryText(const std::wstring& key, const std::wstring& name, const std::wstring& text)
{
    // In bytes and with the terminator, as REG_SZ wants: "Both" gives (4 + 1) * 2 = 10.
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return ToResult(RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name.c_str(), REG_SZ, text.c_str(), size));
}

bool RegistryKeyExists(const std::wstring& key)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;

    RegCloseKey(opened);
    return true;
}

HRESULT DeleteRegistryKeyTree(const std::wstring& key)
{
    const HRESULT result = ToResult(RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str()));
    return IsMissingKey(result) ? S_OK : result;
}

bool IsMissingKey(HRESULT result)
{
    // The Win32 code 2 in its HRESULT form, 0x80070002.
    return result == ToResult(ERROR_FILE_NOT_FOUND);
}

} // namespace NuvrelExt::DXPlugin
