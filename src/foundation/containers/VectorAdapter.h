#pragma once

#include "foundation/containers/Vector.h"

#include <utility>

namespace Nuvrel::Containers
{
/// As the count of a window: report the count of the source. The offset is not subtracted from it.
inline constexpr int sourceCount = -1;

/// A slice of another list: what the adapters below share.
///
/// Nothing is copied or owned. The source is read live and must outlive its use.
template <typename Source>
class TWindow : public virtual IConstCount
{
public:
    /// An empty window.
    TWindow() = default;
    explicit TWindow(Source& list, int first = 0, int size = sourceCount) : source(&list), offset(first), count(size) {}

    int GetCount() const override { return count == sourceCount ? source->GetCount() : count; }

    /// Shows `size` elements of `list`, starting at its index `first`.
    void SetWindow(Source& list, int first = 0, int size = sourceCount)
    {
        source = &list;
        offset = first;
        count = size;
    }

protected:
    Source& GetSource() const { return *source; }
    int ToSourceIndex(int index) const { return index + offset; }

private:
    Source* source = nullptr;
    int offset = 0;
    int count = 0;
};

/// The converter of a window that shows values as they are.
template <typename T>
struct TValueIdentityConverter
{
    static T Convert(T value) { return value; }
};

/// The converter of a window that shows objects as they are, or through one of their base interfaces.
template <typename T>
struct TIdentityConverter
{
    static const T* Convert(const T* item) { return item; }
    static T* Convert(T* item) { return item; }
};

/// A window on a list of values.
template <typename T, typename Source = const IConstValueVector<T>, typename Converter = TValueIdentityConverter<T>>
class TConstValueVectorAdapter : public TWindow<Source>, public virtual IConstValueVector<T>
{
public:
    using TWindow<Source>::TWindow;

    T GetValue(int index) const override
    {
        return Converter::Convert(this->GetSource().GetValue(this->ToSourceIndex(index)));
    }
};

/// A window on a list of objects. The source may list a derived type, as in
/// `TConstVectorAdapter<IBase, const IConstVector<IDerived>>`.
template <typename T, typename Source = const IConstVector<T>, typename Converter = TIdentityConverter<T>>
class TConstVectorAdapter : public TWindow<Source>, public virtual IConstVector<T>
{
public:
    using TWindow<Source>::TWindow;

    const T* GetItem(int index) const override
    {
        return Converter::Convert(std::as_const(this->GetSource()).GetItem(this->ToSourceIndex(index)));
    }
};

/// A window whose objects can be modified; the list itself cannot.
template <typename T, typename Source = IVector<T>, typename Converter = TIdentityConverter<T>>
class TVectorAdapter : public TConstVectorAdapter<T, Source, Converter>, public virtual IVector<T>
{
public:
    using TConstVectorAdapter<T, Source, Converter>::TConstVectorAdapter;
    using TConstVectorAdapter<T, Source, Converter>::GetItem;

    T* GetItem(int index) override { return Converter::Convert(this->GetSource().GetItem(this->ToSourceIndex(index))); }
};
} // namespace Nuvrel::Containers
