#include "gui/native/CustomWidget.h"

namespace Nuvrel::GUI
{

bool CCustomWidget::CreateNativeWindow(IWidget& parent)
{
    constexpr bool clipChildren = true;
    return CreateInParent(parent, clipChildren, wantsDoubleClicks);
}

} // namespace Nuvrel::GUI
