#pragma once

#include "datamodel/actions/Action.h"
#include "foundation/events/Connect.h"
#include "foundation/values/Capture.h"

namespace Nuvrel::DataModel::Controls
{

/// The binding of an action button: enabled when its action is. GUI thread only.
///
/// The button runs the action itself. Capturing marks only the control. The action must live for as long as the
/// control is used with it.
class CActionControl : public Core::CCapture,
                       public virtual Core::IConstEnable,
                       public Core::TIConnect<Objects::IConstAction>
{
public:
    explicit CActionControl(Objects::IConstAction& initial) { Connect(initial); }

    void Connect(Objects::IConstAction& newAction) final;

    bool IsEnabled() const override { return action->IsEnabled(); }
    Core::IEventProvider& GetEnableChangedEventProvider() const override { return enableChanged; }

    Objects::IConstAction& GetAction() const { return *action; }

    /// Fired by every `Connect`.
    Core::IEventProvider& GetActionChangedEventProvider() const { return actionChanged; }

private:
    Objects::IConstAction* action = nullptr;
    mutable Core::CEventProvider actionChanged;
    mutable Core::CEventProvider enableChanged;
    Core::CCallbackHelper subscription;
};

} // namespace Nuvrel::DataModel::Controls
