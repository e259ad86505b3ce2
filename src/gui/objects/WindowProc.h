#pragma once

#include "gui/events/Event.h"

namespace Nuvrel::GUI
{

/// The way back to what a native window would do by itself.
class IWindowProc
{
public:
    virtual ~IWindowProc() = default;

    /// Runs the window's previous procedure and stores its answer in the event; 0 if it is another window's event.
    virtual void CallDefaultProc(INativeEvent& event) = 0;
};

} // namespace Nuvrel::GUI
