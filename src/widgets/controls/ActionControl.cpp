/*
 * Swaps the bound action and announces it, adding an enable event only if that state differs.
 */
#include "widgets/controls/ActionControl.h"

namespace Nuvrel::DataModel::Controls
{

void CActionControl::Connect(Objects::IConstAction& newAction)
{
    // On the first call `action` is null, so the connection is tested first.
    const bool wasEnabled = !subscription.IsConnected() || action->IsEnabled();
    action = &newAction;
    subscription = newAction.GetEnableChangedEventProvider().Subscribe(enableChanged);

    actionChanged.Notify();
    if (newAction.IsEnabled() != wasEnabled)
        enableChanged.Notify();
}

} // namespace Nuvrel::DataModel::Controls
