#include "gui/menus/PopupMenu.h"

#include "gui/objects/Widget.h"

namespace Nuvrel::GUI
{

int CPopupMenu::Track(const IWidget& owner, const Core::C2DPoint& screenPoint)
{
    const HWND window = owner.GetHandle();
    TrackPopupMenu(GetHandle(), TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, 0, window, nullptr);

    // The choice is posted to the owner. Served from the host's loop, it would come after this menu's end.
    MSG message{};
    if (!PeekMessageA(&message, window, WM_MENUCOMMAND, WM_MENUCOMMAND, PM_REMOVE))
    {
        return noMenuItem;
    }
    if (message.message == WM_QUIT)
    {
        // No filter keeps this one out, and it is the host's.
        PostQuitMessage(static_cast<int>(message.wParam));
        return noMenuItem;
    }

    const int position = message.hwnd == window ? RunMenuCommandMessage(message) : noMenuItem;
    if (position == noMenuItem)
    {
        DispatchMessageA(&message);
    }
    return position;
}

} // namespace Nuvrel::GUI
