/*
 * Builds the window of the modal settings dialog, runs it and reports how it ended. `OnCreate`
 * puts the tab widget, its pages and the two buttons into the content widget and then lays them
 * out. Both buttons end in `Close`, which records the answer in `accepted` before it destroys the
 * window, and `ShowModal` returns that record once the modal loop is over. The pages are members,
 * so they outlive each window and are added to the tabs anew with the next one.
 */
#include "editor/settings/PluginSettingsDialog.h"

#include "editor/settings/FormLayout.h"
#include "gui/layout/WidgetLayoutCell.h"
#include "gui/resources/CursorHandles.h"

namespace Nuvrel::Audio::Plugin
{
namespace
{

constexpr int margin = 4;
constexpr int spacing = 4;
constexpr int buttonMargin = 2;
constexpr int buttonSpacing = 5;
constexpr Core::C2DSize tabsSize{700, 540};
// The page is placed by hand inside the tab widget: 5 + 685 = 690 of its 700 pixels across, and 24
// + 510 = 534 of its 540 down. Change these together with `tabsSize`.
constexpr Core::C2DPoint pagePosition{5, 24};
constexpr Core::C2DSize pageSize{685, 510};

constexpr const char* versionKey = "v";
constexpr const char* tabKey = "tab";
constexpr int stateVersion = 0;

/// Shows the user, for as long as it lives, that something is being prepared.
class CWorkingCursor
{
public:
    CWorkingCursor() { GUI::SetCurrentCursorHandle(GUI::GetSystemCursorHandle(GUI::ECursorKind::Working)); }
    CWorkingCursor(const CWorkingCursor&) = delete;
    CWorkingCursor& operator=(const CWorkingCursor&) = delete;
    ~CWorkingCursor() { GUI::SetCurrentCursorHandle(previous); }

private:
    // The initialiser runs before the constructor's body, so this is the cursor from before the
    // change.
    const HCURSOR previous = GUI::GetCurrentCursorHandle();
};

} // namespace

CPluginSettingsDialog::CPluginSettingsDialog(const CSettingsDialogInputs& inputs)
    : CWidgetEventsTarget(CWindow::GetEventsTarget()),
      generalPane(inputs.skinFile, inputs.useGlobalSkin, inputs.outputRefreshRate),
      inputPane(inputs.lastMessage, inputs.inputParams, inputs.inputSettings, inputs.inputUsesDefaults,
                /*isOutput=*/false),
      outputPane(inputs.lastMessage, inputs.outputParams, inputs.outputSettings, inputs.outputUsesDefaults,
                 /*isOutput=*/true),
      okSubscription(okButton.GetClickEvents(), [this] { Close(true); }),
      cancelSubscription(cancelButton.GetClickEvents(), [this] { Close(false); })
{
    // Only the two buttons call `Close`, so a window ended by Escape leaves `accepted` at the
    // false that `OnCreate` set.
    SetDestroyOnEscape(true);
    okButton.SetText("Ok");
    cancelButton.SetText("Cancel");
}

CPluginSettingsDialog::~CPluginSettingsDialog()
{
    // The window must go while this class is still whole: `OnDestroy` uses `tabs`, and from a base
    // class destructor the override would no longer be reached.
    DetachAndDestroy();
}

bool CPluginSettingsDialog::ShowModal()
{
    RunModal(/*disableOwner=*/true);
    return accepted;
}

bool CPluginSettingsDialog::Serialize(Serialization::IWriteDataStream& stream) const
{
    return stream.WriteInt(versionKey, stateVersion) && stream.WriteInt(tabKey, tabs.GetCurrentTab());
}

bool CPluginSettingsDialog::DeSerialize(const Serialization::IReadDataStream& stream)
{
    int version = 0;
    int tab = 0;
    // Both values go to locals first, so a stream that lacks either key leaves the selected tab as
    // it was.
    if (!stream.ReadInt(versionKey, version) || !stream.ReadInt(tabKey, tab))
    {
        return false;
    }
    tabs.SetCurrentTab(tab);
    return true;
}

bool CPluginSettingsDialog::OnCreate(const GUI::IWindowCreateEvent& event)
{
    // Lives until the function returns, so the old cursor comes back on the early exit too.
    const CWorkingCursor cursor;
    CWidgetEventsTarget::OnCreate(event);

    GUI::IWidget* const content = GetContentWidget();
    if (!content)
    {
        return false;
    }
    // Each window starts unaccepted, whatever the answer to an earlier one was.
    accepted = false;
    CreateTabs(*content);
    okButton.CreateInWidget(*content);
    cancelButton.CreateInWidget(*content);
    LayOut(*content);
    return true;
}

void CPluginSettingsDialog::OnDestroy(const GUI::IEvent& event)
{
    tabs.RemoveAllTabs();
    CWidgetEventsTarget::OnDestroy(event);
}

void CPluginSettingsDialog::CreateTabs(GUI::IWidget& content)
{
    tabs.SetSize(tabsSize);
    tabs.CreateInWidget(content);
    AddPage(generalPane, "General");
    // A side without settings gets no tab, so "Control Output" comes second or third.
    if (inputPane.HasSettings())
    {
        AddPage(inputPane, "Control Input");
    }
    if (outputPane.HasSettings())
    {
        AddPage(outputPane, "Control Output");
    }
}

void CPluginSettingsDialog::AddPage(CSettingsPane& page, const char* title)
{
    page.SetPosition(pagePosition);
    page.SetSize(pageSize);
    tabs.AddTab(page, title);
}

void CPluginSettingsDialog::LayOut(GUI::IWidget& content)
{
    auto buttons = FormLayout::LineUp(Layout::LayoutType::Row, buttonSpacing, okButton, cancelButton);
    buttons->SetHMargin(buttonMargin);
    buttons->SetVMargin(buttonMargin);

    GUI::CWidgetLayoutCell column(content, margin, margin, spacing, Layout::LayoutType::Column);
    column.SetFitToContent(true);
    column.AddCell(FormLayout::CellOf(tabs));
    column.AddCell(std::move(buttons), FormLayout::Aligned(Layout::Alignment::End));
    // The cells are needed only for this one pass and go with the function; the widgets keep the
    // places they were given.
    column.Relayout();
}

void CPluginSettingsDialog::Close(bool accept)
{
    // Must come before `Destroy`, as `ShowModal` reads it as soon as the loop has ended.
    accepted = accept;
    Destroy();
}

} // namespace Nuvrel::Audio::Plugin
