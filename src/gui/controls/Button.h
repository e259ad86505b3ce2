#pragma once

#include "gui/controls/ButtonBase.h"
#include "gui/objects/Button.h"

namespace Nuvrel::GUI::Widgets
{

/// The system's push button, 75 by 23 at first. It takes the look of the default button when it gets the focus.
class CButton : public CButtonBase, public virtual IButton
{
public:
    CButton();

    void SetDefault(bool isDefault) override;
    void Click() override { CButtonBase::Click(); }

protected:
    bool CreateNativeWindow(IWidget& parent) override { return CreateButton(BS_PUSHBUTTON, parent); }
    void HandleNativeEvent(INativeEvent& event) override;
};

} // namespace Nuvrel::GUI::Widgets
