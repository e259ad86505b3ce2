#include "gui/native/IsolationWidget.h"

namespace Nuvrel::GUI
{

bool CIsolationWidget::CreateChild(HWND parent)
{
    constexpr bool clipChildren = false;
    constexpr bool doubleClick = false;
    return CreateChildWindow(parent, clipChildren, doubleClick);
}

} // namespace Nuvrel::GUI
