#pragma once

#include "gui/native/Widget.h"

namespace Nuvrel::GUI
{

/// The base of native widgets that paint themselves and handle their own input, through their graphics and targets.
class CCustomWidget : public CWidget
{
public:
    /// Without double clicks, two quick presses are just two presses.
    explicit CCustomWidget(bool doubleClick) : wantsDoubleClicks(doubleClick) {}

protected:
    bool CreateNativeWindow(IWidget& parent) override;

private:
    bool wantsDoubleClicks;
};

} // namespace Nuvrel::GUI
