#pragma once

#include "foundation/containers/Vector.h"

#include <utility>

namespace Nuvrel::Containers
{
/// One index space over two lists: what the multiplexers below share.
///
/// Nothing is copied or owned. The lists are read live, so they may be resized, and they must outlive their use.
template <typename Source>
class TMux : public virtual IConstCount
{
public:
    /// Has no sources, and must not be read before `SetSources`.
    TMux() = default;
    TMux(Source& firstSource, Source& secondSource) : first(&firstSource), second(&secondSource) {}

    int GetCount() const override { return first->GetCount() + second->GetCount(); }

    void SetSources(Source& firstSource, Source& secondSource)
    {
        first = &firstSource;
        second = &secondSource;
    }

    /// Makes the second list come first.
    void Swap() { std::swap(first, second); }

protected:
    /// The list that holds an index, and the index within that list.
    std::pair<Source*, int> Locate(int index) const
    {
        const int firstCount = first->GetCount();
        return index < firstCount ? std::pair(first, index) : std::pair(second, index - firstCount);
    }

private:
    Source* first = nullptr;
    Source* second = nullptr;
};

/// Shows two lists of objects as one.
template <typename T, typename Source = const IConstVector<T>>
class TConstVectorMux : public TMux<Source>, public virtual IConstVector<T>
{
public:
    using TMux<Source>::TMux;

    const T* GetItem(int index) const override
    {
        const auto [source, position] = this->Locate(index);
        return std::as_const(*source).GetItem(position);
    }
};

/// Shows two lists of modifiable objects as one.
template <typename T, typename Source = IVector<T>>
class TVectorMux : public TConstVectorMux<T, Source>, public virtual IVector<T>
{
public:
    using TConstVectorMux<T, Source>::TConstVectorMux;
    using TConstVectorMux<T, Source>::GetItem;

    T* GetItem(int index) override
    {
        const auto [source, position] = this->Locate(index);
        return source->GetItem(position);
    }
};

/// Shows two lists of values as one.
template <typename T, typename Source = const IConstValueVector<T>>
class TConstValueVectorMux : public TMux<Source>, public virtual IConstValueVector<T>
{
public:
    using TMux<Source>::TMux;

    T GetValue(int index) const override
    {
        const auto [source, position] = this->Locate(index);
        return source->GetValue(position);
    }
};
} // namespace Nuvrel::Containers
