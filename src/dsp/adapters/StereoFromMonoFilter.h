#pragma once

#include "dsp/adapters/StereoAdapter.h"
#include "foundation/ownership/Holder.h"

#include <memory>

namespace Nuvrel::Audio::DSP
{
/// A stereo filter made of two `TMonoFilter`, which it holds by value. `CStereoAdapter` tells how it behaves.
template <class TMonoFilter>
class TStereoFromMonoFilter final : private Core::TRefHolder<TMonoFilter, 0>,
                                    private Core::TRefHolder<TMonoFilter, 1>,
                                    public CStereoAdapter
{
    using CLeft = Core::TRefHolder<TMonoFilter, 0>;
    using CRight = Core::TRefHolder<TMonoFilter, 1>;

public:
    TStereoFromMonoFilter() : CStereoAdapter(CLeft::GetHeld(), CRight::GetHeld()) {}

    TStereoFromMonoFilter(const TStereoFromMonoFilter& other)
        : CLeft(other.CLeft::GetHeld()), CRight(other.CRight::GetHeld()),
          CStereoAdapter(CLeft::GetHeld(), CRight::GetHeld())
    {
    }

    std::unique_ptr<IFilter> Clone() const override { return std::make_unique<TStereoFromMonoFilter>(*this); }

    TMonoFilter& GetLeft() { return CLeft::GetHeld(); }
    TMonoFilter& GetRight() { return CRight::GetHeld(); }
};
} // namespace Nuvrel::Audio::DSP
