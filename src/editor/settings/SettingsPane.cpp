/*
 * Ties the controls of a settings page to the life of its window. `OnCreate` creates the form,
 * lets the derived page fill it through `BuildContent` and arranges it; `OnDestroy` and the
 * destructor empty it again. The switch for the global settings drives `enableLink`, to which a
 * page adds its controls after the row of the switch.
 */
#include "editor/settings/SettingsPane.h"

#include "editor/settings/FormLayout.h"
#include "editor/settings/SettingParams.h"
#include "widgets/system/GUISysParamCheckBox.h"

namespace Nuvrel::Audio::Plugin
{

CSettingsPane::CSettingsPane(Core::TIValue<bool>* usesGlobal)
    : CWidgetEventsTarget(CScrollablePane::GetEventsTarget()), usesGlobal(usesGlobal)
{
}

CSettingsPane::~CSettingsPane()
{
    // The pane must let go of the form here, because `content` is a member and is destroyed before
    // the base class.
    SetContent(nullptr);
    RemoveContent();
    DetachAndDestroy();
}

bool CSettingsPane::OnCreate(const GUI::IWindowCreateEvent& event)
{
    constexpr int horizontalMargin = 15;
    constexpr int verticalMargin = 5;

    if (!CWidgetEventsTarget::OnCreate(event) || !content.CreateInWidget(*this))
    {
        return false;
    }
    SetContent(content);

    Layout::CGroupLayoutCell column(0, 0, horizontalMargin, verticalMargin, 0, Layout::LayoutType::Column);
    BuildContent(content, column);
    content.Arrange(column);
    return true;
}

void CSettingsPane::OnDestroy(const GUI::IEvent& event)
{
    RemoveContent();
    CWidgetEventsTarget::OnDestroy(event);
}

void CSettingsPane::AddUseGlobalRow(Layout::CGroupLayoutCell& column, const char* label)
{
    constexpr int spacing = 5;

    if (!usesGlobal)
    {
        return;
    }
    // Kept before the check box is made: the form deletes the newest first, so the box goes before
    // the parameter it edits.
    auto& param = content.Keep(WrapValue(*usesGlobal, DescribeSwitch()));
    auto& box = content.Add<DataModel::GUIWidgets::CGUISysParamCheckBox>(param);
    FormLayout::AddRow(column, spacing, box, content.AddLabel(label));

    enableLink.emplace();
    // Reversed, so that a switch at 1 disables the controls and one at 0 enables them.
    enableLink->SetReverse(true);
    enableLink->AddSource(&param);
    enableLink->SetEnabled(true);
}

void CSettingsPane::DisableWhileUsingGlobal(Core::IEnable& control)
{
    // There is no link on a page without a switch, nor before `AddUseGlobalRow`; the control is
    // then left as it is.
    if (enableLink)
    {
        enableLink->AddDestination(&content.Keep(DataModel::CreateEnableParamWrapper(control, DescribeSwitch())));
    }
}

void CSettingsPane::RemoveContent()
{
    // The link points to parameters that the form owns, so it has to go before they do.
    enableLink.reset();
    content.Empty();
}

} // namespace Nuvrel::Audio::Plugin
