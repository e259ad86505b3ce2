/*
 * Keeps a tree of window-less widgets and carries their repaint requests up to the native host.
 * Only the root stores a host and an input manager; a widget below it finds them by asking its
 * parent. SetParent, AddChild, RemoveChild and LeaveTree call one another, and the recursion ends
 * because links are changed before the next call. The child list is also the stacking order, from
 * bottom to top.
 */
#include "gui/light/LightWidget.h"

#include "foundation/containers/StdIterator.h"
#include "gui/light/LightTargets.h"
#include "gui/light/LightWidgetGeometry.h"
#include "gui/light/RecursiveGraphics.h"
#include "gui/resources/Cursors.h"

#include <algorithm>

namespace Nuvrel::GUI
{

CLightWidget::CLightWidget()
    : lightKeyboardTarget(std::make_unique<CLightKeyboardTarget>(*this)),
      lightMouseTarget(std::make_unique<CLightMouseTarget>(*this)),
      recursiveGraphics(std::make_unique<CRecursiveGraphics>(*this))
{
    SetCursor(CreateSystemCursor(ECursorKind::Arrow).get());
}

// The input manager is found through the parent, so it must be told before LeaveTree cuts that
// link. The children go last, when no host can be reached any more and their removal repaints
// nothing.
CLightWidget::~CLightWidget()
{
    // From here on GetSize answers from lastKnownSize, which the parent needs to repaint the
    // widget's place while removing it.
    beingDeleted = true;
    DisconnectGraphics();
    if (IInputManager* const input = GetInputManager())
    {
        input->ForgetBranch(*this);
    }
    LeaveTree();
    RemoveAllChildren();
}

IWidget* CLightWidget::GetHostWidget() const
{
    return parentWidget ? parentWidget->GetHostWidget() : rootHost;
}

IInputManager* CLightWidget::GetInputManager() const
{
    return parentWidget ? parentWidget->GetInputManager() : rootInputManager;
}

HWND CLightWidget::GetOwnerHandle() const
{
    const IWidget* const host = GetHostWidget();
    return host ? host->GetOwnerHandle() : nullptr;
}

// A null parent takes the widget out of its tree, or a root off its host. Naming the current
// parent again does nothing, even if owned differs.
void CLightWidget::SetParent(ILightWidget* parent, bool owned)
{
    if (parent && parent == parentWidget)
    {
        return;
    }
    LeaveTree();
    // Set before AddChild, which would otherwise see a foreign parent and call SetParent again.
    parentWidget = parent;
    if (parent)
    {
        parent->AddChild({this, owned});
    }
}

void CLightWidget::SetHost(IWidget* host, IInputManager* inputManager)
{
    LeaveTree();
    rootHost = host;
    rootInputManager = inputManager;
}

void CLightWidget::LeaveTree()
{
    // Must run while the links still lead to the manager.
    if (IInputManager* const input = GetInputManager())
    {
        input->ReleaseBranch(*this);
    }
    rootHost = nullptr;
    rootInputManager = nullptr;
    // The link is cleared first because RemoveChild calls SetParent(nullptr) on this widget. That
    // enters LeaveTree again, which must find nothing left to do.
    if (ILightWidget* const parent = std::exchange(parentWidget, nullptr))
    {
        // Detach ends the old parent's ownership without deleting the widget, which is still in
        // use here, perhaps by its own destructor.
        static_cast<void>(parent->RemoveChild(*this).Detach());
    }
}

void CLightWidget::AddChild(Core::TOwnership<ILightWidget> child)
{
    if (!child)
    {
        return;
    }
    ILightWidget& added = *child;
    if (added.GetParent() != this)
    {
        // It comes back here once it has left its old parent.
        const bool owned = child.IsOwned();
        child.Detach()->SetParent(this, owned);
        return;
    }

    // A child that is added again keeps its place in the stacking order.
    if (const auto entry = FindChild(added); entry != childWidgets.end())
    {
        *entry = std::move(child);
    }
    else
    {
        childWidgets.push_back(std::move(child));
        // Iterators of a std::list stay valid while other entries come and go, so this one holds
        // until the child itself is erased.
        childPlaces.emplace(&added, std::prev(childWidgets.end()));
    }
    InvalidateRect(GetLightWidgetRect(added));
}

Core::TOwnership<ILightWidget> CLightWidget::RemoveChild(ILightWidget& child)
{
    const auto entry = FindChild(child);
    if (entry == childWidgets.end())
    {
        return nullptr;
    }
    Core::TOwnership<ILightWidget> removed = std::move(*entry);
    // Both entries go before SetParent is called, whose LeaveTree calls RemoveChild once more and
    // must get null from it.
    childPlaces.erase(&child);
    childWidgets.erase(entry);
    InvalidateRect(GetLightWidgetRect(child));
    child.SetParent(nullptr, false);
    return removed;
}

void CLightWidget::RemoveAllChildren()
{
    while (!childWidgets.empty())
    {
        // The returned ownership is dropped at once, so an owned child ends here. Taking the front
        // anew each time copes with a child whose end removes others.
        RemoveChild(*childWidgets.front());
    }
}

void CLightWidget::RaiseChild(const ILightWidget& child)
{
    if (const auto entry = FindChild(child); entry != childWidgets.end())
    {
        // Splicing moves the node itself, so the iterator in childPlaces stays right.
        childWidgets.splice(childWidgets.end(), childWidgets, entry);
        InvalidateRect(GetLightWidgetRect(child));
    }
}

std::unique_ptr<Containers::I2WaysIterator<ILightWidget>> CLightWidget::GetChildren()
{
    return std::make_unique<Containers::TStd2WaysIterator<ILightWidget, ChildList>>(childWidgets);
}

CLightWidget::ChildList::iterator CLightWidget::FindChild(const ILightWidget& child)
{
    const auto place = childPlaces.find(&child);
    return place != childPlaces.end() ? place->second : childWidgets.end();
}

void CLightWidget::BringToFront()
{
    if (parentWidget)
    {
        parentWidget->RaiseChild(*this);
    }
}

C2DSize CLightWidget::GetSize() const
{
    return beingDeleted ? lastKnownSize : GetConstGraphics().GetSize();
}

void CLightWidget::SetPosition(const C2DPoint& position)
{
    if (position != positionInParent)
    {
        // The old place is requested first, then the new one. A 10 by 10 widget that moves from
        // (0, 0) to (20, 0) repaints x from 0 to 10 and from 20 to 30.
        Invalidate();
        positionInParent = position;
        Invalidate();
        positionEvents.Notify();
    }
}

C2DPoint CLightWidget::GetAbsolutePosition() const
{
    // A widget at (10, 0) in a root at (5, 5) gives (15, 5).
    return parentWidget ? parentWidget->GetAbsolutePosition() + ToVector(positionInParent) : positionInParent;
}

C2DPoint CLightWidget::GetScreenPosition() const
{
    return GetLightWidgetScreenPosition(*this);
}

void CLightWidget::SetVisible(bool show)
{
    if (show != GetVisible())
    {
        // Only a visible widget can ask for a repaint: one of the two requests gets through.
        Invalidate();
        StoreVisible(show);
        Invalidate();
        visibilityEvents.Notify();
    }
}

bool CLightWidget::IsVisible() const
{
    const IWidget* const host = GetVisible() ? GetHostWidget() : nullptr;
    return host && host->IsVisible();
}

void CLightWidget::SetOpacity(float opacity)
{
    if (StoreOpacity(opacity))
    {
        Invalidate();
        opacityEvents.Notify();
    }
}

bool CLightWidget::IsTransparent() const
{
    return GetOpacity() < 1.0f || GetConstGraphics().IsTransparent();
}

void CLightWidget::SetEnabled(bool enable)
{
    if (StoreEnabled(enable))
    {
        UpdateState();
        enableEvents.Notify();
    }
}

void CLightWidget::SetAutoFocus(bool enable)
{
    // Read before the setter overwrites it. If the mouse is already inside, no enter event is due
    // that would bring the focus, so it is requested below.
    const bool turnedOn = enable && !GetAutoFocus();
    CWidgetMouseState::SetAutoFocus(enable);
    if (turnedOn && IsMouseOver())
    {
        SetFocus(true);
    }
}

void CLightWidget::SetFocus(bool focus)
{
    // Only the widget that has the focus passes on a request to drop it, so SetFocus(false) cannot
    // take it from another.
    if (IInputManager* const input = GetInputManager(); input && (focus || HasFocus()))
    {
        input->SetFocusedWidget(focus ? this : nullptr);
    }
}

bool CLightWidget::HasFocus() const
{
    const IInputManager* const input = GetInputManager();
    return input && input->GetFocusedWidget() == this;
}

// The order of the tests is a ranking: a focused widget under the mouse shows MouseOver, and a
// disabled one shows Disabled whatever else holds.
void CLightWidget::UpdateState()
{
    if (!IsEnabled())
    {
        widgetState.SetValue(EWidgetState::Disabled);
    }
    else if (IsMouseOver())
    {
        widgetState.SetValue(EWidgetState::MouseOver);
    }
    else
    {
        widgetState.SetValue(HasFocus() ? EWidgetState::Focused : EWidgetState::Normal);
    }
}

IKeyboardTarget& CLightWidget::GetKeyboardTarget()
{
    return *lightKeyboardTarget;
}

IMouseTarget& CLightWidget::GetMouseTarget()
{
    return *lightMouseTarget;
}

void CLightWidget::InvalidateRect(const C2DRectangle& area)
{
    if (area.IsEmpty())
    {
        return;
    }

    // The request travels even while the host is hidden or missing, so that no cache on its way keeps an old picture.
    recursiveGraphics->MarkDirty();
    if (!GetVisible())
    {
        return;
    }
    const bool shown = IsVisible();
    if (parentWidget)
    {
        // What the widgets above hide matters only to a host that shows it. Unshown, as while a skin is built, the
        // siblings are not walked, which would make the layout of a long list take the square of its length.
        const C2DRectangle inParent =
            C2DRectangle::Intersection(Moved(area, ToVector(positionInParent)), {C2DPoint(), parentWidget->GetSize()});
        // In a widget at (95, 0), x from 0 to 10 becomes 95 to 105 here, cut to 100 if the parent
        // is 100 wide. If widgets above hide all of it, the parent gets an empty area and returns
        // before marking its cache, whose picture has not changed.
        parentWidget->InvalidateRect(shown ? SubtractWidgetsAbove(*this, inParent) : inParent);
    }
    else if (rootHost)
    {
        rootHost->InvalidateRect(area);
    }

    // Asked again, because listeners of the ancestors have run meanwhile and may have hidden the
    // widget.
    if (IsVisible())
    {
        invalidateRectEvents.Notify(area);
        invalidateEvents.Notify();
    }
}

const Graphics::I2DGraphics& CLightWidget::GetConstGraphics() const
{
    // Handing out the graphics does not change the widget, and this spares every subclass a second override.
    return const_cast<CLightWidget*>(this)->GetGraphics();
}

Graphics::I2DGraphics& CLightWidget::GetDrawer()
{
    return *recursiveGraphics;
}

void CLightWidget::SetCacheEnabled(bool enable)
{
    recursiveGraphics->SetCacheEnabled(enable);
}

bool CLightWidget::IsCacheEnabled() const
{
    return recursiveGraphics->IsCacheEnabled();
}

void CLightWidget::ConnectGraphics()
{
    Graphics::I2DGraphics& graphics = GetGraphics();
    graphicsRedrawSubscription =
        graphics.GetRedrawEvents().Subscribe([this](const C2DRectangle& area) { InvalidateRect(area); });
    graphicsSizeSubscription = graphics.GetSizeEvents().Subscribe([this] { OnGraphicsResized(); });
    // Records the present size and repaints, since the subscription reports only later changes.
    OnGraphicsResized();
}

void CLightWidget::DisconnectGraphics()
{
    graphicsRedrawSubscription.Disconnect();
    graphicsSizeSubscription.Disconnect();
}

void CLightWidget::OnGraphicsResized()
{
    // The exchange yields the old size and stores the new one, so both areas are requested. When
    // the width shrinks from 100 to 60, the first request covers the strip from 60 to 100 that the
    // widget no longer fills.
    InvalidateRect({C2DPoint(), std::exchange(lastKnownSize, GetSize())});
    Invalidate();
}

} // namespace Nuvrel::GUI
