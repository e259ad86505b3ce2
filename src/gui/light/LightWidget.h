#pragma once

#include "gui/objects/LightWidget.h"
#include "gui/objects/ObjectBase.h"
#include "gui/objects/WidgetMouseState.h"

#include <list>
#include <memory>
#include <unordered_map>

namespace Nuvrel::GUI
{

/// The base of every window-less widget: its tree, its state, its repaint requests and its drawing.
///
/// A subclass returns its drawing object from GetGraphics and calls ConnectGraphics once that object exists. If it
/// takes input, it also returns its own controls. A control or a listener may delete the widget that it serves.
///
/// The widget's size event never fires: watch that of its graphics.
class CLightWidget : public CObjectBase, public CWidgetMouseState, public virtual ILightWidget
{
public:
    /// With the arrow cursor.
    CLightWidget();
    ~CLightWidget() override;

    IWidget* GetHostWidget() const override;
    IInputManager* GetInputManager() const override;
    HWND GetOwnerHandle() const override;
    void SetParent(ILightWidget* parent, bool owned) override;
    void SetHost(IWidget* host, IInputManager* inputManager) override;
    ILightWidget* GetParent() const override { return parentWidget; }
    void AddChild(Core::TOwnership<ILightWidget> child) override;
    Core::TOwnership<ILightWidget> RemoveChild(ILightWidget& child) override;
    void RemoveAllChildren() override;
    void RaiseChild(const ILightWidget& child) override;
    std::unique_ptr<Containers::I2WaysIterator<ILightWidget>> GetChildren() override;
    void BringToFront() override;

    C2DSize GetSize() const override;
    void SetSize(const C2DSize& size) override { GetGraphics().SetSize(size); }
    void SetPosition(const C2DPoint& position) override;
    void MoveBy(const C2DVector& offset) override { SetPosition(positionInParent + offset); }
    C2DPoint GetPosition() const override { return positionInParent; }
    C2DPoint GetAbsolutePosition() const override;

    /// (0, 0) without a host.
    virtual C2DPoint GetScreenPosition() const;

    void SetVisible(bool show) override;

    /// Only the widget's own flag and its host count, not its ancestors.
    bool IsVisible() const override;

    /// The value is stored as it is, and limited only when drawing.
    void SetOpacity(float opacity) override;
    bool IsTransparent() const override;

    /// Asks the graphics alone, and not the children.
    bool HitTest(const C2DPoint& point) override { return GetGraphics().HitTest(point); }

    void SetEnabled(bool enable) override;
    void SetAutoFocus(bool enable) override;
    void SetFocus(bool focus) override;
    bool HasFocus() const override;
    const Core::TIConstValue<EWidgetState>& GetState() const override { return widgetState; }
    IKeyboardTarget& GetKeyboardTarget() override;
    IMouseTarget& GetMouseTarget() override;

    /// What opaque widgets above this one hide is not repainted.
    void InvalidateRect(const C2DRectangle& area) override;
    void Invalidate() override { InvalidateRect({C2DPoint(), GetSize()}); }

    const Graphics::I2DGraphics& GetConstGraphics() const override;
    Graphics::I2DGraphics& GetDrawer() override;
    void SetCacheEnabled(bool enable) override;
    bool IsCacheEnabled() const override;

    Core::IEventProvider& GetPositionEvents() const { return positionEvents; }

    /// Both fire after each repaint request that is made while the widget is visible.
    Core::IEventProvider& GetInvalidateEvents() const { return invalidateEvents; }
    Graphics::IRedrawEventProvider& GetInvalidateRectEvents() const { return invalidateRectEvents; }

    /// What acts on the widget's input. Those of this class ignore it, and serve as the end of a chain.
    virtual IKeyboardTarget& GetKeyboardControl() { return defaultKeyboardControl; }
    virtual IMouseTarget& GetMouseControl() { return defaultMouseControl; }

protected:
    /// Follows the redraw requests and the size of what GetGraphics now returns, in place of any earlier graphics.
    void ConnectGraphics();

    /// Stops following. A destructor needs this only if the graphics could still fire while it runs.
    void DisconnectGraphics();

private:
    class CLightKeyboardTarget;
    class CLightMouseTarget;
    class CRecursiveGraphics;
    using ChildList = std::list<Core::TOwnership<ILightWidget>>;

    /// Gives an event to a control and then to the listeners. Tells whether the widget still exists.
    template <class Control, class Event>
    bool Deliver(Control& control, void (Control::*handler)(const Event&), const Event& event);

    ChildList::iterator FindChild(const ILightWidget& child);
    void LeaveTree();
    void UpdateState();
    void OnGraphicsResized();

    ChildList childWidgets;
    /// Where each child is in the list, so that a parent of thousands finds one at once.
    std::unordered_map<const ILightWidget*, ChildList::iterator> childPlaces;
    ILightWidget* parentWidget = nullptr;
    IWidget* rootHost = nullptr;
    IInputManager* rootInputManager = nullptr;
    C2DPoint positionInParent;
    C2DSize lastKnownSize;
    bool beingDeleted = false; // The graphics belong to the subclass, and are gone by then.

    Core::TValue<EWidgetState> widgetState{EWidgetState::Normal};
    mutable Core::CEventProvider positionEvents;
    mutable Core::CEventProvider invalidateEvents;
    mutable Graphics::CRedrawEventProvider invalidateRectEvents;

    CKeyboardTarget defaultKeyboardControl;
    CMouseTarget defaultMouseControl;
    const std::unique_ptr<CLightKeyboardTarget> lightKeyboardTarget;
    const std::unique_ptr<CLightMouseTarget> lightMouseTarget;
    const std::unique_ptr<CRecursiveGraphics> recursiveGraphics;

    Core::CCallbackHelper graphicsRedrawSubscription;
    Core::CCallbackHelper graphicsSizeSubscription;
};

} // namespace Nuvrel::GUI
