#pragma once

#include "dxplugin/base/com/Unknown.h"

#include <algorithm>
#include <vector>

namespace NuvrelExt::DXPlugin
{

/// A COM enumerator over a copy of a list. One thread at a time may use it.
///
/// `Traits` names the enumerator's `Interface`, the `Item` that the list holds and the `Result` that the caller
/// receives. Its `Export` makes a result that the caller owns (null when memory runs out), and `Discard` frees one.
template <class Traits>
class TEnumerator final : public CUnknown, public Traits::Interface
{
public:
    using Interface = typename Traits::Interface;
    using Items = std::vector<typename Traits::Item>;
    using Result = typename Traits::Result;

    /// Hands a new enumerator to the caller of a COM method.
    static HRESULT Create(const Items& items, Interface** enumerator, size_t position = 0)
    {
        if (!enumerator)
            return E_POINTER;

        *enumerator = nullptr;
        return CatchAll([&] {
            *enumerator = MakeComObject<TEnumerator>(items, position).Detach();
            return S_OK;
        });
    }

    TEnumerator(Items items, size_t position) : items(std::move(items)), position(position) {}

    NUVREL_DELEGATING_UNKNOWN

    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override
    {
        if (OfferInterfaces<Interface>(*this, iid, object))
            return S_OK;
        return CUnknown::NonDelegatingQueryInterface(iid, object);
    }

    STDMETHODIMP Next(ULONG wanted, Result* results, ULONG* fetched) override
    {
        return CatchAll([&] {
            if (!results)
                return E_POINTER;
            if (fetched)
                *fetched = 0;
            else if (wanted > 1)
                return E_INVALIDARG;

            const ULONG count = LimitToRemaining(wanted);
            for (ULONG i = 0; i < count; ++i)
            {
                results[i] = Traits::Export(items[position + i]);
                if (!results[i])
                {
                    std::for_each_n(results, i, Traits::Discard);
                    return E_OUTOFMEMORY;
                }
            }
            if (fetched)
                *fetched = count;
            return Skip(wanted);
        });
    }

    STDMETHODIMP Skip(ULONG wanted) override
    {
        return CatchAll([&] {
            const ULONG count = LimitToRemaining(wanted);
            position += count;
            return count == wanted ? S_OK : S_FALSE;
        });
    }

    STDMETHODIMP Reset() override
    {
        return CatchAll([&] {
            position = 0;
            return S_OK;
        });
    }

    STDMETHODIMP Clone(Interface** clone) override
    {
        return CatchAll([&] { return Create(items, clone, position); });
    }

private:
    ULONG LimitToRemaining(ULONG wanted) const
    {
        return static_cast<ULONG>(std::min<size_t>(wanted, items.size() - position));
    }

    const Items items;
    size_t position;
};

} // namespace NuvrelExt::DXPlugin
