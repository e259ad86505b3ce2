#pragma once

#include "dsp/adapters/MonoToStereoInfo.h"

namespace Nuvrel::Audio::DSP
{
/// Copies of the descriptors of a stereo filter, of the kind `T`, for channels that are no longer left and right.
///
/// In each name the first "(L)" gives way to one text or, if there is none, the first "(R)" to another.
template <class T>
class TStereoToMidSideInfo final : public TInfoList<T>
{
public:
    TStereoToMidSideInfo() = default;

    TStereoToMidSideInfo(const TIInfoList<T>& stereo, const char* firstText, const char* secondText)
    {
        this->Assign(stereo);
        for (auto& descriptor : *this)
        {
            Core::CCharString name = descriptor.GetName();
            if (name.ReplaceFirst(LeftMark, firstText) || name.ReplaceFirst(RightMark, secondText))
            {
                descriptor.SetName(name.GetCString());
            }
        }
    }
};
} // namespace Nuvrel::Audio::DSP
