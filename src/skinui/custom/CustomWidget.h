#pragma once

#include "SkinEngine/connections/AppModelConnect.h"
#include "SkinEngine/connections/ModelClient.h"
#include "foundation/containers/NamedAttributes.h"
#include "foundation/system/windows/Win32.h"

#include <memory>

namespace Nuvrel::AppEngine
{

/// How a custom widget asks to be painted again.
class IAppGuiNotifier
{
public:
    virtual ~IAppGuiNotifier() = default;

    /// In the widget's own coordinates.
    virtual void InvalidateRect(int x, int y, int width, int height) = 0;
};

/// The view of the skin that a custom widget is given for one call of its `Connect`.
class IAppGuiConnect : public virtual IAppModelConnect
{
public:
    /// Valid until the widget is disconnected.
    virtual IAppGuiNotifier* GetGuiNotifier() const = 0;
};

/// The picture of a custom widget, whose top left corner is (0, 0).
class ICustomWidgetDrawing
{
public:
    /// A dimension that the widget leaves to its element, or else to its content.
    static constexpr int openDimension = -1;

    virtual ~ICustomWidgetDrawing() = default;

    /// Asked once, before the first size is set: the size of the widget where its element gives none.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    /// Never negative.
    virtual void SetWidth(int width) = 0;
    virtual void SetHeight(int height) = 0;

    virtual void Draw(HDC context) = 0;
    /// Whether what lies behind must be painted first.
    virtual bool IsTransparent() const = 0;
    virtual bool HitTest(int x, int y) const = 0;
};

/// A widget that a program brings to its skins, for an element of its own. For the GUI thread.
class ICustomWidget : public virtual TIModelClient<IAppGuiConnect>
{
public:
    /// Null for a widget that is invisible and never takes the mouse. It lives as long as the widget.
    virtual ICustomWidgetDrawing* GetDrawing() = 0;
    /// What holds unless the element has a "mouse_sensitive" attribute.
    virtual bool IsMouseSensitiveByDefault() const = 0;
};

/// Creates the widgets of one element.
class ICustomWidgetFactory
{
public:
    virtual ~ICustomWidgetFactory() = default;

    /// From the element's attributes, once in each pass. Null refuses them, and fails the skin.
    virtual std::unique_ptr<ICustomWidget> Create(const Containers::IConstNamedAttributes& attributes) const = 0;
};

} // namespace Nuvrel::AppEngine
