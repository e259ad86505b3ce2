#include "gui/controls/TabWidget.h"

#include <utility>

namespace Nuvrel::GUI::Widgets
{
namespace
{

/// The code of a notification that has come back to its control; 0 for any other message.
UINT GetNotificationCode(const INativeEvent& event)
{
    const auto* header = reinterpret_cast<const NMHDR*>(event.GetLParam());
    return event.GetMessage() == Reflected(WM_NOTIFY) && header ? header->code : 0;
}

} // namespace

CTabWidget::CTabWidget()
{
    SetSize({200, 200});
}

CTabWidget::~CTabWidget()
{
    RemoveAllTabs();
}

void CTabWidget::AddTab(Core::TOwnership<ICreatableWidget> page, Core::CTextView title,
                        const Graphics::ISharedImage* image)
{
    const int index = static_cast<int>(tabs.size());
    tabs.push_back({std::move(page), Core::CCharString(title), image ? images.Add(*image) : CTabImages::noImage});
    InsertIntoControl(index);

    if (IsCreated() && GetCurrentTab() == index)
        ShowCurrentPage();
    else
        tabs.back().page->SetVisible(false);
}

void CTabWidget::RemoveAllTabs()
{
    Send(TCM_DELETEALLITEMS);
    SendPointer(TCM_SETIMAGELIST, 0, nullptr);
    images.Clear();
    const auto removed = std::exchange(tabs, {});
}

int CTabWidget::GetCurrentTab() const
{
    if (IsCreated())
        currentTab = static_cast<int>(Send(TCM_GETCURSEL));
    return currentTab;
}

void CTabWidget::SetCurrentTab(int index)
{
    if (!IsCreated())
    {
        currentTab = index;
        return;
    }

    if (FindPage(index) && index != GetCurrentTab())
    {
        HideCurrentPage();
        Send(TCM_SETCURSEL, index);
    }
    ShowCurrentPage();
}

bool CTabWidget::CreateNativeWindow(IWidget& parent)
{
    if (!CreateControl(0, WC_TABCONTROLA, "", WS_CHILD | WS_TABSTOP, parent))
        return false;

    for (int index = 0; index < std::ssize(tabs); ++index)
        InsertIntoControl(index);
    SetCurrentTab(currentTab);
    return true;
}

void CTabWidget::HandleNativeEvent(INativeEvent& event)
{
    switch (GetNotificationCode(event))
    {
    case TCN_SELCHANGING:
        HideCurrentPage(); // The result stays 0, which allows the change.
        break;
    case TCN_SELCHANGE:
        ShowCurrentPage();
        break;
    default:
        CSystemControl::HandleNativeEvent(event);
    }
}

void CTabWidget::InsertIntoControl(int index)
{
    const CTab& tab = tabs[index];
    if (tab.image != CTabImages::noImage)
        SendPointer(TCM_SETIMAGELIST, 0, images.GetHandle());

    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<char*>(tab.title.GetCString());
    item.iImage = tab.image;
    SendPointer(TCM_INSERTITEMA, index, &item);
}

ICreatableWidget* CTabWidget::FindPage(int index) const
{
    return index >= 0 && index < std::ssize(tabs) ? tabs[index].page.Get() : nullptr;
}

void CTabWidget::HideCurrentPage()
{
    if (ICreatableWidget* page = FindPage(GetCurrentTab()))
        page->SetVisible(false);
}

void CTabWidget::ShowCurrentPage()
{
    ICreatableWidget* page = FindPage(GetCurrentTab());
    if (!page)
        return;

    if (!page->IsCreated())
        page->CreateInWidget(*this);
    page->SetVisible(true);
}

} // namespace Nuvrel::GUI::Widgets
