/*
 * Turns a string view into a terminated string owned by a COM caller.
 */
#include "dxplugin/base/com/Com.h"

namespace NuvrelExt::DXPlugin
{

HRESULT CopyToTaskMemory(std::wstring_view text, LPWSTR* copy)
{
    if (!copy)
        return E_POINTER;

    *copy = static_cast<LPWSTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
    if (!*copy)
        return E_OUTOFMEMORY;

    // The view need not be terminated, so the terminator is written separately.
    const size_t length = text.copy(*copy, text.size());
    (*copy)[length] = L'\0';
    return S_OK;
}

} // namespace NuvrelExt::DXPlugin
