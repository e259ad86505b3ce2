#pragma once

#include "gui/native/Widget.h"

namespace Nuvrel::GUI
{

/// A plain child window, which stands between a window of the host and our widgets.
class CIsolationWidget : public CWidget
{
public:
    /// Creates the window in a parent that is not ours, without subclassing that parent.
    bool CreateChild(HWND parent);

protected:
    bool CreateNativeWindow(IWidget& parent) override { return CreateChild(parent.GetHandle()); }
};

} // namespace Nuvrel::GUI
