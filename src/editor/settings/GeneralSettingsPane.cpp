/*
 * Fills the page with an optional switch for the global skin, the skin path with its browse
 * button, and an optional refresh rate. The controls work directly on the values given to the
 * constructor, so there is no step that applies or cancels the edits. The form owns the controls
 * and helpers, while the column only arranges them.
 */
#include "editor/settings/GeneralSettingsPane.h"

#include "editor/settings/FormLayout.h"
#include "editor/settings/SettingParams.h"
#include "foundation/system/Files.h"
#include "gui/controls/Button.h"
#include "gui/dialogs/FileDialog.h"
#include "widgets/system/GUISysParamTextEditBox.h"

namespace Nuvrel::Audio::Plugin
{
namespace
{

constexpr int spacing = 5;
constexpr int browseSpacing = 10;
constexpr Core::C2DSize pathBoxSize{450, 20};
constexpr int rateBoxWidth = 35;

DataModel::Objects::CParamInfo DescribeRefreshRate()
{
    constexpr double minimumHz = 1;
    constexpr double maximumHz = 500;
    constexpr double defaultHz = 20;
    return {DataModel::Objects::EParamType::Real, minimumHz, maximumHz, defaultHz};
}

} // namespace

CGeneralSettingsPane::CGeneralSettingsPane(DataModel::ICaptureText& skinFile, Core::TIValue<bool>* useGlobalSkin,
                                           Core::TIValue<double>* refreshRate)
    : CSettingsPane(useGlobalSkin), skinFile(skinFile), refreshRate(refreshRate)
{
}

void CGeneralSettingsPane::BuildContent(CSettingsForm& form, Layout::CGroupLayoutCell& column)
{
    column.SetSpacing(spacing);
    AddUseGlobalRow(column, "Use global skin");
    column.AddCell(FormLayout::EmptyCell());
    AddSkinPathRows(form, column);
    if (refreshRate)
    {
        AddRefreshRateRow(form, column);
    }
}

void CGeneralSettingsPane::AddSkinPathRows(CSettingsForm& form, Layout::CGroupLayoutCell& column)
{
    auto& pathBox = form.Add<GUI::Widgets::CTextEditBoxBase>(skinFile);
    pathBox.SetSize(pathBoxSize);
    // The box and the button are both tied to the switch; if either were left out, the path could
    // still be edited while the global skin is in use.
    DisableWhileUsingGlobal(pathBox);

    auto& browseButton = form.Add<GUI::Widgets::CButton>();
    browseButton.SetText("Browse...");
    form.Make<Core::CCallbackHelper>(browseButton.GetClickEvents(), [this] { OnBrowse(); });
    DisableWhileUsingGlobal(browseButton);

    FormLayout::AddRow(column, spacing, form.AddLabel("Skin file path:"));
    FormLayout::AddRow(column, browseSpacing, pathBox, browseButton);
}

void CGeneralSettingsPane::AddRefreshRateRow(CSettingsForm& form, Layout::CGroupLayoutCell& column)
{
    // The box edits this wrapper and not the number itself, so the form has to keep the wrapper
    // along with the box.
    auto& rate = form.Keep(WrapValue(*refreshRate, DescribeRefreshRate()));
    auto& rateBox = form.Add<DataModel::GUIWidgets::CGUISysParamTextEditBox>(rate);
    rateBox.SetSize({rateBoxWidth, rateBox.GetSize().height});

    auto& converter = rateBox.GetControl().GetConverter();
    // Shows whole numbers only: a rate of 29.97 appears as 30.
    converter.SetFormat("%.0f");
    converter.SetTextTemplate("{value}");

    FormLayout::AddRow(column, spacing, form.AddLabel("Output data refresh rate:"), rateBox, form.AddLabel("Hz"));
}

void CGeneralSettingsPane::OnBrowse()
{
    GUI::Dialogs::CFileOpenDialog dialog;
    dialog.AddFilter("Skin Files (*.xml)", "*.xml");
    // A path to a missing file is not offered, and the dialog then opens without a file name.
    if (System::FileExists(skinFile.GetValue()))
    {
        dialog.SetFileName(skinFile.GetValue());
    }

    // The page can be destroyed while the dialog is open, so the watch is taken before Show and
    // checked before skinFile, a member, is touched. A cancelled dialog returns nothing and leaves
    // the path as it was.
    const auto self = WatchLifetime();
    const auto chosen = dialog.Show(this);
    if (chosen && self.IsAlive())
    {
        skinFile.SetValue(chosen->GetCString());
    }
}

} // namespace Nuvrel::Audio::Plugin
