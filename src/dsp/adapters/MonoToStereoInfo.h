#pragma once

#include "dsp/descriptors/InfoList.h"
#include "foundation/text/CharString.h"

namespace Nuvrel::Audio::DSP
{
/// What marks the name of a descriptor as belonging to one side of a stereo filter.
inline constexpr const char* LeftMark = "(L)";
inline constexpr const char* RightMark = "(R)";

/// The descriptors of a mono filter, of the kind `T`, with those in a range doubled: "A", "B" become "A (L)", "B (L)",
/// "A (R)", "B (R)". They are copies, which do not follow the source.
template <class T>
class TMonoToStereoInfo final : public TInfoList<T>
{
public:
    /// As the end of the range: the last descriptor of the source.
    static constexpr int LastItem = -1;

    TMonoToStereoInfo() = default;

    /// The range includes both ends, and must lie within the source. It is empty if it ends just before `first`.
    explicit TMonoToStereoInfo(const TIInfoList<T>& mono, int first = 0, int last = LastItem) : first(first), last(last)
    {
        Assign(mono);
    }

    /// Starts over from another source, with the same range.
    void Assign(const TIInfoList<T>& mono)
    {
        const int end = last == LastItem ? mono.GetCount() : last + 1;
        const int doubled = end - first;
        this->SetCount(mono.GetCount() + doubled);
        for (int index = 0; index < mono.GetCount(); ++index)
        {
            const auto& source = *mono.GetItem(index);
            if (index >= first && index < end)
            {
                SetRenamedItem(index, source, LeftMark);
                SetRenamedItem(index + doubled, source, RightMark);
            }
            else
            {
                (*this)[index < first ? index : index + doubled] = source;
            }
        }
    }

private:
    void SetRenamedItem(int index, const DataModel::TIConstInfo<T>& source, const char* mark)
    {
        const Core::CCharString name = Core::CCharString(source.GetName()) + " " + mark;
        (*this)[index] = source;
        (*this)[index].SetName(name.GetCString());
    }

    int first = 0;
    int last = LastItem;
};
} // namespace Nuvrel::Audio::DSP
