/*
 * Finds the control that Tab leads to by walking the sibling windows as a ring, until one is
 * enabled and a tab stop or the walk is back at its start.
 */
#include "gui/toplevel/TabOrder.h"

#include "gui/handles/NativeHandles.h"

namespace Nuvrel::GUI
{
namespace
{

HWND GetNextSibling(HWND control, bool backward)
{
    const HWND next = GetWindow(control, backward ? GW_HWNDNEXT : GW_HWNDPREV);
    // With siblings A, B, C from top to bottom, going forward from A finds nothing above it and
    // wraps to C.
    return next ? next : GetWindow(control, backward ? GW_HWNDFIRST : GW_HWNDLAST);
}

} // namespace

HWND FindNextTabStop(HWND window, HWND focused, bool backward)
{
    // The siblings of a window elsewhere may be the top-level windows of other programs.
    if (focused != window && !IsChild(window, focused))
    {
        return nullptr;
    }

    const HWND first = focused == window ? GetWindow(window, GW_CHILD) : GetNextSibling(focused, backward);
    HWND candidate = first;
    while (candidate && !(IsWindowEnabled(candidate) && IsTabStopHandle(candidate)))
    {
        candidate = GetNextSibling(candidate, backward);
        if (candidate == first)
        {
            break;
        }
    }
    return candidate;
}

} // namespace Nuvrel::GUI
