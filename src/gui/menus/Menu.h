#pragma once

#include "gui/menus/MenuBase.h"

namespace Nuvrel::GUI
{

/// A menu bar, which also serves as the sub-menu of any other menu.
class CMenu : public CMenuBase
{
public:
    explicit CMenu(Core::CTextView title = {}) : CMenuBase(CreateMenu(), title) {}
};

} // namespace Nuvrel::GUI
