#pragma once

#include "dsp/adapters/MidSideAdapter.h"
#include "foundation/ownership/Holder.h"

#include <memory>

namespace Nuvrel::Audio::DSP
{
/// A `CMidSideAdapter` that holds its inner filter by value.
template <class TInnerFilter>
class TMidSideFromStereoFilterBase : private Core::TRefHolder<TInnerFilter>, public CMidSideAdapter
{
    using CInner = Core::TRefHolder<TInnerFilter>;

public:
    TInnerFilter& GetInner() { return CInner::GetHeld(); }

protected:
    TMidSideFromStereoFilterBase(const char* firstText, const char* secondText, bool ownParamLast)
        : CMidSideAdapter(CInner::GetHeld(), firstText, secondText, ownParamLast)
    {
    }

    TMidSideFromStereoFilterBase(const TMidSideFromStereoFilterBase& other)
        : CInner(other.CInner::GetHeld()), CMidSideAdapter(CInner::GetHeld(), other)
    {
    }
};

/// The switch "Stereo Mode": 0 for left and right, 1 for mid and side.
DataModel::Objects::CParamInfo MakeStereoModeInfo();

/// Lets a stereo filter work on left and right or on mid and side, as the added parameter "Stereo Mode" says.
/// Its channels are then called "(1)" and "(2)".
template <class TInnerFilter>
class TMSLRFromStereoFilter final : public TMidSideFromStereoFilterBase<TInnerFilter>
{
public:
    explicit TMSLRFromStereoFilter(bool ownParamLast = false)
        : TMidSideFromStereoFilterBase<TInnerFilter>("(1)", "(2)", ownParamLast)
    {
        this->SetOwnParamInfo(MakeStereoModeInfo());
    }

    std::unique_ptr<IFilter> Clone() const override { return std::make_unique<TMSLRFromStereoFilter>(*this); }

private:
    void SetAdapterParams(const IConstParamsValues& values, int order) override
    {
        const double value = values.GetValue(this->GetOwnParamIndex());
        this->SetModeTerm(order, order == 0 ? CMidSideBlend::LeftRight + value : value);
    }
};
} // namespace Nuvrel::Audio::DSP
