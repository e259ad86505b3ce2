#pragma once

#include "gui/toplevel/Window.h"

namespace Nuvrel::GUI
{

/// A plain top-level window with a caption and a sizing frame.
class CFrameWindow : public CWindow
{
public:
    bool Create(HWND owner) override { return CreateFrameWindow(owner); }
};

} // namespace Nuvrel::GUI
