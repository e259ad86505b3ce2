#pragma once

#include "foundation/ownership/Ownership.h"
#include "foundation/text/CharString.h"
#include "gui/controls/SystemControl.h"
#include "gui/controls/TabImages.h"

#include <vector>

namespace Nuvrel::GUI::Widgets
{

/// The system's tab control with a page for each tab, 200 by 200 at first.
///
/// A page gets its window, inside this one, when its tab is first selected. Placing and sizing it is up to its owner.
class CTabWidget : public CSystemControl
{
public:
    static constexpr int noTab = -1;

    CTabWidget();
    ~CTabWidget() override;

    /// Appends a tab. There must be a page; the image, 16 by 16, is optional and is copied.
    void AddTab(Core::TOwnership<ICreatableWidget> page, Core::CTextView title,
                const Graphics::ISharedImage* image = nullptr);

    /// Deletes the owned pages, and does not touch the others.
    void RemoveAllTabs();

    int GetCurrentTab() const;

    /// Without a window the index is kept for its creation. With one, an index that names no tab changes nothing.
    void SetCurrentTab(int index);

    /// Whether tabs that do not fit go on further rows.
    void SetMultiLine(bool multiLine) { SetStyle(TCS_MULTILINE, multiLine); }
    bool IsMultiLine() const { return HasStyle(TCS_MULTILINE); }

protected:
    bool CreateNativeWindow(IWidget& parent) override;
    void HandleNativeEvent(INativeEvent& event) override;

private:
    struct CTab
    {
        Core::TOwnership<ICreatableWidget> page;
        Core::CCharString title;
        int image;
    };

    void InsertIntoControl(int index);
    ICreatableWidget* FindPage(int index) const;
    void HideCurrentPage();
    void ShowCurrentPage();

    CTabImages images;
    std::vector<CTab> tabs;
    mutable int currentTab = noTab; // As last read from the control, or as set while there is none.
};

} // namespace Nuvrel::GUI::Widgets
