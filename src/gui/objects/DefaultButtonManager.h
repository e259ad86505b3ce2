#pragma once

#include "gui/objects/Button.h"

#include <map>

namespace Nuvrel::GUI
{

/// Knows which push button of a window the Enter key presses. Buttons are not owned; a deleted one is forgotten.
class CDefaultButtonManager
{
public:
    CDefaultButtonManager() = default;
    CDefaultButtonManager(const CDefaultButtonManager&) = delete;
    CDefaultButtonManager& operator=(const CDefaultButtonManager&) = delete;

    /// Makes the button the default now, and again whenever its focus changes.
    /// Null only forgets the present default, which keeps its look.
    void SetDefaultButton(IButton* button);
    IButton* GetDefaultButton() const { return current; }

    /// Stops following the button's focus. If it is the default, there is none from now on.
    void RemoveButton(IButton& button);

private:
    struct CSubscriptions
    {
        Core::CCallbackHelper focus;
        Core::CCallbackHelper deletion;
    };

    void Forget(IButton* button);

    IButton* current = nullptr;
    std::map<IButton*, CSubscriptions> buttons;
};

} // namespace Nuvrel::GUI
