#pragma once

#include "foundation/system/windows/ComApartment.h"
#include "foundation/system/windows/ComPtr.h"
#include "foundation/threads/ThreadStorage.h"

#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

namespace NuvrelExt::DXPlugin
{

using Nuvrel::System::CComApartment;
using Nuvrel::System::TComPtr;

/// Runs the body of a COM entry and turns whatever it throws into a result code: exceptions must not reach the host.
///
/// Every COM entry of the library, its methods and its exported functions, is one call of this guard around its
/// whole body, so that a host that runs out of memory gets E_OUTOFMEMORY, from whichever call, and anything else
/// unforeseen E_FAIL. An entry that answers a pointer answers null instead. Only an AddRef or Release that cannot
/// throw goes without; `scripts/check-com-entries.sh` finds any other.
template <class Body, class Answer = std::invoke_result_t<Body>>
std::conditional_t<std::is_pointer_v<Answer>, Answer, HRESULT> CatchAll(Body&& body) noexcept
{
    constexpr bool pointer = std::is_pointer_v<Answer>;
    if (!Nuvrel::Threads::PrepareThreadStorage()) // Else a thread new to the library could not even throw.
    {
        if constexpr (pointer)
            return nullptr;
        else
            return E_OUTOFMEMORY;
    }
    try
    {
        return std::forward<Body>(body)();
    }
    catch (const std::bad_alloc&)
    {
        if constexpr (pointer)
            return nullptr;
        else
            return E_OUTOFMEMORY;
    }
    catch (...)
    {
        if constexpr (pointer)
            return nullptr;
        else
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
