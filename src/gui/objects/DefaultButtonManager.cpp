#include "gui/objects/DefaultButtonManager.h"

namespace Nuvrel::GUI
{

void CDefaultButtonManager::SetDefaultButton(IButton* button)
{
    if (!button)
    {
        current = nullptr;
        return;
    }
    if (!buttons.contains(button))
    {
        buttons[button] = {button->GetFocusEvents().Subscribe([this, button] { SetDefaultButton(button); }),
                           button->GetDeletionEvents().Subscribe([this, button] { Forget(button); })};
    }
    if (current)
    {
        current->SetDefault(false);
    }
    button->SetDefault(true);
    current = button;
}

void CDefaultButtonManager::RemoveButton(IButton& button)
{
    Forget(&button);
}

void CDefaultButtonManager::Forget(IButton* button)
{
    if (current == button)
    {
        current = nullptr;
    }
    buttons.erase(button);
}

} // namespace Nuvrel::GUI
