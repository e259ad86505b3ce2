#include "gui/controls/ScrollablePane.h"

#include "gui/handles/NativeHandles.h"
#include "gui/resources/SystemColors.h"

#include <utility>

namespace Nuvrel::GUI::Widgets
{

CScrollablePane::CScrollablePane() : background(GetSystemColor(ESystemColor::WindowBackground)) {}

CScrollablePane::~CScrollablePane()
{
    // Deleting an owned content sends messages here, which must find the members intact.
    contentSubscription.Disconnect();
    content.Reset();
}

void CScrollablePane::SetContent(Core::TOwnership<IWidget> newContent)
{
    contentSubscription.Disconnect();
    ScrollTo(horizontal, 0);
    ScrollTo(vertical, 0);
    content = std::move(newContent);
    if (content)
    {
        contentSubscription = content->GetSizeEvents().Subscribe([this] { UpdateScrollRanges(); });
        if (IsCreated())
            content->SetParent(*this);
        content->SetPosition({0, 0});
    }
    UpdateScrollRanges();
}

void CScrollablePane::UpdateScrollRanges()
{
    const C2DSize size = content ? content->GetSize() : C2DSize();
    if (std::exchange(contentSize, size) != size)
        SetRanges();
}

bool CScrollablePane::HasHorizontalScrollBar() const
{
    return HasWindowStyleBits(GetHandle(), WS_HSCROLL);
}

bool CScrollablePane::HasVerticalScrollBar() const
{
    return HasWindowStyleBits(GetHandle(), WS_VSCROLL);
}

bool CScrollablePane::CreateNativeWindow(IWidget& parent)
{
    horizontal.scrolled = 0;
    vertical.scrolled = 0;
    return CreateInParent(parent, /*clipChildren=*/true, /*doubleClick=*/false);
}

void CScrollablePane::HandleNativeEvent(INativeEvent& event)
{
    switch (event.GetMessage())
    {
    case WM_HSCROLL:
        OnScrollRequest(horizontal, LOWORD(event.GetWParam()));
        break;
    case WM_VSCROLL:
        OnScrollRequest(vertical, LOWORD(event.GetWParam()));
        break;
    case WM_SIZE:
        CWidget::HandleNativeEvent(event);
        SetRanges();
        event.SetResult(0);
        break;
    default:
        CWidget::HandleNativeEvent(event);
    }
}

void CScrollablePane::SwitchBar(CBar& bar, bool show)
{
    // This resizes the client area, and setting the bar's range then would undo the switch.
    bar.switching = true;
    ShowScrollBar(GetHandle(), bar.id, show);
    bar.switching = false;
}

SCROLLINFO CScrollablePane::ReadBar(const CBar& bar) const
{
    SCROLLINFO state{};
    state.cbSize = sizeof state;
    state.fMask = SIF_ALL;
    GetScrollInfo(GetHandle(), bar.id, &state);
    return state;
}

void CScrollablePane::SetRanges()
{
    // The client size is read for each bar, since the first may appear or go and so change it.
    SetRange(vertical, contentSize.height, GetClientSize().height);
    SetRange(horizontal, contentSize.width, GetClientSize().width);
}

void CScrollablePane::SetRange(CBar& bar, int contentLength, int visibleLength)
{
    if (!IsCreated() || bar.switching)
        return;

    SCROLLINFO state{};
    state.cbSize = sizeof state;
    state.fMask = SIF_RANGE | SIF_PAGE;
    state.nMax = contentLength;
    state.nPage = visibleLength;
    SetScrollInfo(GetHandle(), bar.id, &state, TRUE);
    FollowBar(bar);
}

void CScrollablePane::OnScrollRequest(CBar& bar, WORD request)
{
    const SCROLLINFO state = ReadBar(bar);
    const std::int64_t page = state.nPage;
    switch (request)
    {
    case SB_LINEUP:
    case SB_LINEDOWN:
        ScrollLines(bar, request == SB_LINEUP ? -1 : 1);
        break;
    case SB_PAGEUP:
    case SB_PAGEDOWN:
        ScrollTo(bar, state.nPos + (request == SB_PAGEUP ? -page : page));
        break;
    case SB_THUMBTRACK:
        ScrollTo(bar, state.nTrackPos);
        break;
    case SB_TOP:
    case SB_BOTTOM:
        if (bar.id == SB_VERT)
            ScrollTo(bar, request == SB_TOP ? state.nMin : state.nMax);
        break;
    }
}

void CScrollablePane::ScrollLines(CBar& bar, int lines)
{
    ScrollTo(bar, ReadBar(bar).nPos + std::int64_t{lines} * bar.lineStep);
}

void CScrollablePane::ScrollTo(CBar& bar, std::int64_t position)
{
    if (!IsCreated() || position == bar.scrolled)
        return;

    SetScrollPos(GetHandle(), bar.id, Core::NarrowToInt(position), TRUE);
    FollowBar(bar);
}

void CScrollablePane::FollowBar(CBar& bar)
{
    // The system keeps the position within the range, so it also changes when the range or the page does.
    const int position = ReadBar(bar).nPos;
    const int shift = std::exchange(bar.scrolled, position) - position;
    if (shift == 0)
        return;

    ScrollWindow(GetHandle(), bar.id == SB_HORZ ? shift : 0, bar.id == SB_VERT ? shift : 0, nullptr, nullptr);
    UpdateWindow(GetHandle());
}

void CScrollablePane::CWheelTarget::OnMouseWheel(const IMouseWheelEvent& event)
{
    if (pane.HasVerticalScrollBar())
        pane.ScrollVertically(-event.GetWheelSteps());
    else
        CMouseTarget::OnMouseWheel(event);
}

bool CScrollablePane::CKeysTarget::WantsKey(const IKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case EKeyCode::Left:
    case EKeyCode::Right:
        return pane.HasHorizontalScrollBar();
    case EKeyCode::Up:
    case EKeyCode::Down:
    case EKeyCode::PageUp:
    case EKeyCode::PageDown:
        return pane.HasVerticalScrollBar();
    default:
        return CKeyboardTarget::WantsKey(event);
    }
}

void CScrollablePane::CKeysTarget::OnKeyDown(const IKeyEvent& event)
{
    const EKeyCode key = event.GetKeyCode();
    const int count = event.GetRepeatCount();
    switch (key)
    {
    case EKeyCode::Left:
    case EKeyCode::Right:
        pane.ScrollHorizontally(key == EKeyCode::Left ? -count : count);
        break;
    case EKeyCode::Up:
    case EKeyCode::Down:
        pane.ScrollVertically(key == EKeyCode::Up ? -count : count);
        break;
    case EKeyCode::PageUp:
    case EKeyCode::PageDown:
        pane.ScrollPage(key == EKeyCode::PageDown);
        break;
    default:
        CKeyboardTarget::OnKeyDown(event);
    }
}

} // namespace Nuvrel::GUI::Widgets
