/*
 * Joins a native window to the root of a window-less tree and keeps the two in step. Size and
 * enabled state travel both ways: subscriptions on the root change the window, and the window's
 * own events change the root. Input state lives in the input manager and is dropped before the
 * tree is emptied or the window's end is passed on.
 */
#include "gui/light/LightWidgetAdapter.h"

#include "gui/light/LightWidgetGeometry.h"

namespace Nuvrel::GUI
{

CLightWidgetAdapter::CLightWidgetAdapter(Core::TOwnership<ILightWidget> root)
    : CWidgetEventsTarget(CWidget::GetEventsTarget()), rootWidget(std::move(root))
{
    SetOffscreenType(EOffscreenType::DIB);
    rootWidget->SetHost(this, &inputManager);

    const auto followSize = [this] { SetSize(rootWidget->GetSize()); };
    const auto followEnabled = [this] { SetEnabled(rootWidget->IsEnabled()); };
    rootSizeSubscription = rootWidget->GetGraphics().GetSizeEvents().Subscribe(followSize);
    rootEnableSubscription = rootWidget->GetEnableChangedEventProvider().Subscribe(followEnabled);
    // The subscriptions report only later changes, so the window takes over the present values
    // here.
    followSize();
    followEnabled();
}

CLightWidgetAdapter::~CLightWidgetAdapter()
{
    // A borrowed root lives on, so it must lose its pointers to this host and the input manager
    // while both still exist.
    rootWidget->SetHost(nullptr, nullptr);
    DetachAndDestroy();
}

void CLightWidgetAdapter::Clear()
{
    DropInput();
    rootWidget->RemoveAllChildren();
}

bool CLightWidgetAdapter::AcceptsMouseAt(const C2DPoint& point)
{
    return GetMouseSensitive() && FindWidgetAt(*rootWidget, point) != nullptr;
}

// The root's flag decides for the root alone, while the host's own flag lets AcceptsMouseAt refuse
// the mouse for the whole tree.
void CLightWidgetAdapter::SetMouseSensitive(bool sensitive)
{
    rootWidget->SetMouseSensitive(sensitive);
    CWidget::SetMouseSensitive(sensitive);
}

const ICursor* CLightWidgetAdapter::GetCursor() const
{
    // Entries that are null or have no cursor are passed over.
    for (const ILightWidget* const widget : {inputManager.GetCapturedWidget(), inputManager.GetHoveredWidget()})
    {
        if (widget && widget->GetCursor())
        {
            return widget->GetCursor();
        }
    }
    return rootWidget->GetCursor();
}

void CLightWidgetAdapter::OnSize(const ISizeEvent& event)
{
    rootWidget->GetGraphics().SetSize(event.GetSize());
    CWidgetEventsTarget::OnSize(event);
}

void CLightWidgetAdapter::OnEnable(const IEnableEvent& event)
{
    rootWidget->SetEnabled(event.IsEnabled());
    CWidgetEventsTarget::OnEnable(event);
}

void CLightWidgetAdapter::OnDestroy(const IEvent& event)
{
    DropInput();
    CWidgetEventsTarget::OnDestroy(event);
}

void CLightWidgetAdapter::OnPressLost(const IMouseEvent& release, WPARAM heldButtons)
{
    // heldButtons is a bit mask: MK_LBUTTON together with MK_CONTROL gives true for the left
    // button and false for the right.
    hostMouseTarget.OnPressLost(release, (heldButtons & MK_LBUTTON) != 0, (heldButtons & MK_RBUTTON) != 0);
}

bool CLightWidgetAdapter::CreateNativeWindow(IWidget& parent)
{
    // A window that is created disabled gets no message about it.
    rootWidget->SetEnabled(IsEnabled());

    constexpr bool clipChildren = true;
    constexpr bool doubleClick = true;
    return CreateInParent(parent, clipChildren, doubleClick);
}

void CLightWidgetAdapter::DropInput()
{
    inputManager.SetFocusedWidget(nullptr);
    inputManager.ReleaseBranch(*rootWidget);
}

} // namespace Nuvrel::GUI
