/*
 * Keeps two parameters in step. Start subscribes each end to the other, takes over a running
 * capture and lets the first parameter's value win; after that each event runs Propagate, Hold or
 * Release towards the opposite end. The propagating flag stops echoes, and lastValue gives
 * MapChange the value from before a change.
 */
#include "datamodel/links/CaptureParamConnection.h"

#include "foundation/values/ScopedValue.h"

namespace Nuvrel::DataModel::Objects
{
void CCaptureParamConnection::CEnd::Hold()
{
    // Holding one end echoes back to the other, whose capture is the user's and not the connection's to end.
    held = held || !param->IsCaptured();
    param->BeginCapture();
}

void CCaptureParamConnection::CEnd::Release()
{
    held = false;
    param->EndCapture();
}

CCaptureParamConnection::CCaptureParamConnection(ICaptureParam* param2, ICaptureParam* param1)
    : first{.param = param1}, second{.param = param2}
{
}

CCaptureParamConnection::~CCaptureParamConnection()
{
    Stop();
}

void CCaptureParamConnection::SetParam1(ICaptureParam* param)
{
    Rewire([&] { first.param = param; });
}

void CCaptureParamConnection::SetParam2(ICaptureParam* param)
{
    Rewire([&] { second.param = param; });
}

void CCaptureParamConnection::Disconnect()
{
    SetParam1(nullptr);
    SetParam2(nullptr);
}

void CCaptureParamConnection::Start()
{
    if (!HasBothParams())
    {
        return;
    }
    // MapChange is thus given equal old and new values by the Propagate at the end of Start.
    RememberValues();
    Listen(first, second);
    Listen(second, first);
    if (first.param->IsCaptured())
    {
        second.Hold();
    }
    else if (second.param->IsCaptured())
    {
        first.Hold();
    }
    Propagate(first, second);
}

void CCaptureParamConnection::Stop()
{
    // Cut first, or the end event of one parameter would release the other, whose capture may be
    // the user's.
    first.subscription.Disconnect();
    second.subscription.Disconnect();
    for (CEnd* end : {&second, &first})
    {
        if (end->held)
        {
            end->Release();
        }
    }
}

void CCaptureParamConnection::Listen(CEnd& from, CEnd& to)
{
    from.subscription = {*from.param, [this, &from, &to] { Propagate(from, to); }, [&to] { to.Hold(); },
                         [&to] { to.Release(); }};
}

void CCaptureParamConnection::Propagate(CEnd& from, CEnd& to)
{
    const CPropagationStep step;
    if (!step.IsAllowed() || !IsActive() || !HasBothParams() || propagating)
    {
        return;
    }

    // A value that was accepted never travels back: the rounding of two mappings would disturb the one just set.
    const Core::TScopedValue guard(propagating, true);
    const bool accepted = Write(from, to);
    // With an identity mapping, if from is set to 8 and to only goes up to 5, the first Write
    // returns false and this second one brings from back to 5.
    if (!accepted && constrained && !GetMode() && HasBothParams())
    {
        Write(to, from);
    }
    RememberValues();
}

bool CCaptureParamConnection::Write(const CEnd& from, const CEnd& to)
{
    // A listener of SetValue may clear to.param, so the reference is taken beforehand.
    ICaptureParam& receiver = *to.param;
    const EDirection direction = &from == &first ? EDirection::Forward : EDirection::Backward;
    const double value = MapChange(from.param->GetInfo(), from.lastValue, from.param->GetValue(), receiver, direction);
    receiver.SetValue(value);
    // Compared exactly, so clamping or rounding by the receiver counts as not accepted.
    return receiver.GetValue() == value;
}

void CCaptureParamConnection::RememberValues()
{
    if (HasBothParams()) // A listener of either may have disconnected them.
    {
        first.lastValue = first.param->GetValue();
        second.lastValue = second.param->GetValue();
    }
}
} // namespace Nuvrel::DataModel::Objects
