#pragma once

#include "datamodel/capture/BaseCaptureObject.h"
#include "datamodel/capture/CaptureObjectWrapper.h"
#include "datamodel/links/animation/CaptureParamTimeLink.h"
#include "foundation/events/Connect.h"

namespace Nuvrel::DataModel::Objects
{
/// A parameter that stands in front of another, its target, and moves it smoothly. For one thread.
///
/// Its own value is the goal: a control that is bound to it jumps, while the listeners of the target see a glide. When
/// the target is changed by other means, the goal follows at once. So does the descriptor, a copy of the target's.
///
/// It starts enabled. While it is disabled it still drives the target, but without a glide.
class CCaptureParamAnimation final : public TBaseCaptureObject<ParamValue>,
                                     public Core::CEnable,
                                     public virtual ICaptureParamWrapper,
                                     public virtual Core::TIConnect<ICaptureParam>,
                                     public virtual IDisconnectAndPause,
                                     public virtual Core::IRefreshTime
{
public:
    /// The provider must outlive the animation. Until there is a target, the range holds nothing but 0.
    explicit CCaptureParamAnimation(System::ITimerProvider& timers, ICaptureParam* target = nullptr);
    ~CCaptureParamAnimation() override;

    /// Takes the descriptor and the value of the target.
    void Connect(ICaptureParam& target) override;
    void Disconnect() override;

    double GetValue() const override { return goal; }

    /// Clamps, and notifies whenever the value given is not the present goal. NaN is ignored.
    void SetValue(double value) override;

    void SetEnabled(bool enable) override;

    /// The length of a glide while the animation is enabled.
    void SetDuration(int milliseconds);
    int GetDuration() const { return durationMs; }

    void Pause(bool pause) override { link.Pause(pause); }
    void SetRefreshTime(int milliseconds) override { link.SetRefreshTime(milliseconds); }
    int GetRefreshTime() const override { return link.GetRefreshTime(); }

private:
    void OnTargetChanged();

    double goal = 0;
    int durationMs = CCaptureParamTimeLink::defaultDurationMs;
    bool setting = false;
    CCaptureParamTimeLink link; // From this object to the target.
    Core::CCallbackHelper valueSubscription;
    Core::CCallbackHelper infoSubscription;
};
} // namespace Nuvrel::DataModel::Objects
