#pragma once

#include "foundation/system/windows/ComApartment.h"
#include "foundation/system/windows/ComPtr.h"

#include <new>
#include <string_view>
#include <utility>

namespace NuvrelExt::DXPlugin
{

using Nuvrel::System::CComApartment;
using Nuvrel::System::TComPtr;

/// Runs the body of a COM entry and turns whatever it throws into a result code: exceptions must not reach the host.
///
/// Every COM method of the library runs its body through this one guard, so that a host that runs out of memory
/// gets E_OUTOFMEMORY, from whichever call, and anything else unforeseen E_FAIL. Only AddRef and Release, a method
/// that answers a constant and one that passes the call straight to a QueryInterface of ours go without;
/// `scripts/check-com-entries.sh` finds any other.
template <class Body>
HRESULT CatchAll(Body&& body) noexcept
{
    try
    {
        return std::forward<Body>(body)();
    }
    catch (const std::bad_alloc&)
    {
        return E_OUTOFMEMORY;
    }
    catch (...)
    {
        return E_FAIL;
    }
}

/// For work that goes on after a failure: `overall` takes the first failure among the steps, and keeps it.
inline void KeepFirstFailure(HRESULT& overall, HRESULT step)
{
    if (SUCCEEDED(overall) && FAILED(step))
        overall = step;
}

/// Copies a text into memory that the caller frees with CoTaskMemFree.
HRESULT CopyToTaskMemory(std::wstring_view text, LPWSTR* copy);

} // namespace NuvrelExt::DXPlugin
