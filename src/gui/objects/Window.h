#pragma once

#include "foundation/ownership/Ownership.h"
#include "gui/objects/ChildCreate.h"
#include "gui/objects/Widget.h"

namespace Nuvrel::GUI
{

class CDefaultButtonManager;

/// A top-level window. Its position and size are those of its frame on the screen.
class IWindow : public virtual ISystemObject
{
public:
    /// Keeps the window above all that are not topmost.
    virtual void MakeTopMost() = 0;

    virtual void SetTitle(const char* title) = 0;

    /// Valid until the title is next set or read.
    virtual const char* GetTitle() const = 0;

    /// The widget that fills the client area. The window follows its size.
    virtual IWidget* GetContentWidget() const = 0;
    virtual void SetContentWidget(Core::TOwnership<IWidget> content) = 0;

    virtual CDefaultButtonManager& GetDefaultButtonManager() = 0;
    virtual void SetDestroyOnEscape(bool destroy) = 0;
};

/// A window that can be created on behalf of another object, which then owns it.
class ICreatableWindow : public virtual IWindow, public virtual IChildCreate
{
public:
    /// The owner may be null. Tells whether a native window was made.
    virtual bool Create(HWND owner) = 0;
};

} // namespace Nuvrel::GUI
