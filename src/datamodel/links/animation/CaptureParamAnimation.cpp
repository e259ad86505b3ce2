/*
 * Keeps a goal and lets an inner time link bring the target to it: SetValue clamps and announces
 * the goal, and the link, whose source is this object, glides the target there. Changes of the
 * target return through OnTargetChanged, where two flags tell the effects of this object's own
 * work from changes made elsewhere.
 */
#include "datamodel/links/animation/CaptureParamAnimation.h"

#include "foundation/values/ScopedValue.h"

#include <algorithm>
#include <cmath>

namespace Nuvrel::DataModel::Objects
{
CCaptureParamAnimation::CCaptureParamAnimation(System::ITimerProvider& timers, ICaptureParam* target) : link(timers)
{
    link.SetEnabled(true);
    if (target)
    {
        Connect(*target);
    }
}

CCaptureParamAnimation::~CCaptureParamAnimation()
{
    // The link has this object as its source and the subscriptions call into it, so they are cut
    // while it is still whole.
    Disconnect();
}

void CCaptureParamAnimation::Connect(ICaptureParam& target)
{
    Disconnect();

    // The link gets its source last, when goal and target agree, so that connecting starts no glide.
    const IConstParamInfo& targetInfo = target.GetInfo();
    // The range must come before the value, because SetValue clamps to it. Before the first target
    // it holds only 0, and a target at 5 would give a goal of 0.
    GetInfo().CopyFrom(targetInfo);
    link.SetDestination(&target);
    SetValue(target.GetValue());
    link.SetSource(this);

    valueSubscription =
        target.GetValueChangedEventProvider().Subscribe(AsPropagationStep([this] { OnTargetChanged(); }));
    infoSubscription = targetInfo.GetInfoChangedEventProvider().Subscribe(
        AsPropagationStep([this, &targetInfo] { GetInfo().CopyFrom(targetInfo); }));
}

void CCaptureParamAnimation::Disconnect()
{
    valueSubscription.Disconnect();
    infoSubscription.Disconnect();
    link.Disconnect();
}

void CCaptureParamAnimation::SetValue(double value)
{
    if (value == goal || std::isnan(value))
    {
        return;
    }
    // Set for the whole notification, so that a change of the target brought on by it does not
    // replace the goal that is being announced.
    const Core::TScopedValue guard(setting, true);
    const IConstParamInfo& range = GetInfo();
    goal = value > range.GetMax() ? range.GetMax() : std::max(value, range.GetMin());
    NotifyValueChanged();
}

void CCaptureParamAnimation::SetEnabled(bool enable)
{
    // Only the link gets the 0; durationMs keeps the chosen length for the next time the animation
    // is enabled.
    link.SetDuration(enable ? durationMs : 0);
    CEnable::SetEnabled(enable);
}

void CCaptureParamAnimation::SetDuration(int milliseconds)
{
    durationMs = milliseconds;
    if (IsEnabled())
    {
        link.SetDuration(milliseconds);
    }
}

void CCaptureParamAnimation::OnTargetChanged()
{
    if (!setting && !link.IsApplying())
    {
        SetValue(link.GetDestination()->GetValue());
    }
}
} // namespace Nuvrel::DataModel::Objects
