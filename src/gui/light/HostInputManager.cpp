#include "gui/light/HostInputManager.h"

#include "gui/events/Win32Events.h"

namespace Nuvrel::GUI
{

namespace
{

/// If the widget is the branch or one of its descendants, clears the pointer and returns the widget.
ILightWidget* TakeIfInBranch(ILightWidget*& widget, const ILightWidget& branch)
{
    for (const ILightWidget* ancestor = widget; ancestor; ancestor = ancestor->GetParent())
    {
        if (ancestor == &branch)
        {
            return std::exchange(widget, nullptr);
        }
    }
    return nullptr;
}

} // namespace

ILightWidget* CHostInputManager::SetFocusedWidget(ILightWidget* widget)
{
    const auto self = lifetime.Watch();
    ILightWidget* const previous = std::exchange(focused, widget);
    if (previous && previous != widget)
    {
        previous->GetKeyboardTarget().OnKillFocus(Private::CDummyEvent());
    }

    // That handler may have deleted the host or the widget, or moved the focus on.
    if (!self.IsAlive() || focused != widget)
    {
        return previous;
    }
    if (const bool needsFocus = widget != nullptr; host.HasFocus() != needsFocus)
    {
        // The widget hears of it through the message that the host receives.
        host.SetFocus(needsFocus);
    }
    else if (widget)
    {
        widget->GetKeyboardTarget().OnSetFocus(Private::CDummyEvent());
    }
    return previous;
}

void CHostInputManager::ReleaseBranch(const ILightWidget& branch)
{
    const auto self = lifetime.Watch();
    TakeIfInBranch(captured, branch);
    if (ILightWidget* const widget = TakeIfInBranch(focused, branch))
    {
        widget->GetKeyboardTarget().OnKillFocus(Private::CDummyEvent());
    }
    if (ILightWidget* const widget = self.IsAlive() ? TakeIfInBranch(hovered, branch) : nullptr)
    {
        widget->GetMouseTarget().OnMouseLeave(Private::CDummyEvent());
    }
}

void CHostInputManager::ForgetBranch(const ILightWidget& branch)
{
    for (ILightWidget** const role : {&focused, &captured, &hovered})
    {
        TakeIfInBranch(*role, branch);
    }
}

} // namespace Nuvrel::GUI
