#pragma once

namespace Nuvrel::GUI
{

class ILightWidget;
class IWidget;
class IWindow;

/// Something whose native window is created inside, or on behalf of, another object.
///
/// Each call destroys the native window that there may already be, and tells whether it made a new one.
class IChildCreate
{
public:
    virtual ~IChildCreate() = default;

    virtual bool CreateInWindow(IWindow& parent) = 0;
    virtual bool CreateInWidget(IWidget& parent) = 0;

    /// Moves by the position of the parent in its host, and creates the window in that host. Fails without one.
    virtual bool CreateInLightWidget(ILightWidget& parent) = 0;
};

} // namespace Nuvrel::GUI
