#include "gui/events/MenuKey.h"

#include "gui/events/Keys.h"

#include "foundation/threads/ThreadStorage.h"

#include <utility>

namespace Nuvrel::GUI
{

namespace
{

/// Whether a click has been made with the Alt that is held now.
thread_local bool altUsedByClick = false;
const Threads::CThreadStorageSite altUsedByClickSite([]() -> const void* { return &altUsedByClick; });

bool IsRepeat(const INativeEvent& event)
{
    return (HIWORD(event.GetLParam()) & KF_REPEAT) != 0;
}

} // namespace

void NoteButtonPress()
{
    if (IsVirtualKeyDown(VK_MENU))
    {
        altUsedByClick = true;
    }
}

bool ConsumeUsedMenuKey(const INativeEvent& event)
{
    if (event.GetWParam() != VK_MENU)
    {
        return false;
    }
    switch (event.GetMessage())
    {
    case WM_SYSKEYDOWN:
    case WM_KEYDOWN:
        if (!IsRepeat(event))
        {
            altUsedByClick = false;
        }
        return false;
    case WM_SYSKEYUP:
    case WM_KEYUP:
        if (!std::exchange(altUsedByClick, false))
        {
            return false;
        }
        // The default handling keeps its own track of a lone Alt, which a release of no key ends without a menu.
        DefWindowProcA(event.GetHandle(), event.GetMessage(), 0, event.GetLParam());
        return true;
    default:
        return false;
    }
}

} // namespace Nuvrel::GUI
