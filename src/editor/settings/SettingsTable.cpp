/*
 * Builds the rows of a settings table from a single list of columns. `AddHeadings` and
 * `AddControls` both walk the list from `GetColumns` and add exactly one cell per column, blank
 * where there is nothing to show, which keeps headings and controls aligned. For a field that has
 * a parameter, the column's `addControl` makes the control through `AddControl`, which puts it on
 * the form, in the row and in the list that `GetControls` returns.
 */
#include "editor/settings/SettingsTable.h"

#include "editor/settings/FormLayout.h"
#include "gui/resources/Cursors.h"
#include "plugin/midi/ControlMapping.h"
#include "widgets/knobs/GUIParamTextControl.h"
#include "widgets/system/GUISysParamCheckBox.h"
#include "widgets/system/GUISysParamDropDownList.h"
#include "widgets/system/GUISysParamTextEditBox.h"

#include <optional>

namespace Nuvrel::Audio::Plugin
{
using namespace DataModel::GUIWidgets;
using namespace FormLayout;

namespace
{

constexpr int columnSpacing = 10;
constexpr int rowSpacing = 5;
constexpr Core::C2DSize numberBoxSize{30, 20};
constexpr Core::C2DSize learnButtonSize{60, 25};
constexpr Core::C2DSize curveListSize{72, 22};
constexpr int rangeTextWidth = 70;
constexpr int rangeDragPixels = 100;

} // namespace

/// Without a field, a column only sets its neighbours apart.
struct CSettingsTable::CColumn
{
    std::optional<ESettingField> field = {};
    // Must be set wherever `field` is, since `AddControls` calls it without a check.
    void (CSettingsTable::*addControl)(ICaptureParam&) = nullptr;
    const char* heading = nullptr;
    // Needed wherever `heading` is set, because the two are always added as a pair.
    const char* subheading = nullptr;
    EFormFont subheadingFont = EFormFont::Bold;
};

CSettingsTable::CSettingsTable(CSettingsForm& form, bool isOutput)
    : CTableLayoutCell(0, 0, 0, 0, columnSpacing, rowSpacing), form(form), isOutput(isOutput)
{
}

void CSettingsTable::AddHeadings()
{
    for (const CColumn& column : GetColumns())
    {
        if (!column.heading)
        {
            // The blank cell holds the place of the "Learn" column and of the two spacers, so
            // later headings stay above their controls.
            AddCell(EmptyCell());
            continue;
        }
        auto& heading = form.AddLabel(column.heading, EFormFont::Bold);
        auto& subheading = form.AddLabel(column.subheading, column.subheadingFont);
        AddCell(LineUp(Layout::LayoutType::Column, 0, heading, subheading),
                Aligned(Layout::Alignment::Center, Layout::Alignment::Start));
    }
}

void CSettingsTable::AddControls(const CSettingParams& params)
{
    for (const CColumn& column : GetColumns())
    {
        // Besides the spacers, this passes over fields that the caller left out. An input row
        // given only `Channel` gets one control and eight blank cells.
        if (column.field && params.contains(*column.field))
        {
            (this->*column.addControl)(*params.at(*column.field));
        }
        else
        {
            AddCell(EmptyCell());
        }
    }
}

std::vector<CSettingsTable::CColumn> CSettingsTable::GetColumns() const
{
    using enum ESettingField;

    // The order here is the order on screen. The ranges in the subheadings are plain text, so a
    // change to `DescribeChannel` or `DescribeController` has to be repeated here.
    std::vector<CColumn> columns{
        {MIDIEnabled, &CSettingsTable::AddCheckBox, "Enable", "MIDI"},
        {Channel, &CSettingsTable::AddNumberBox, "Channel", isOutput ? "(1-16)" : "(0-16)", EFormFont::Regular},
        {Number, &CSettingsTable::AddNumberBox, "CC", "(0-127)", EFormFont::Regular},
        {Learn, &CSettingsTable::AddLearnButton},
        {},
        {},
        {Curve, &CSettingsTable::AddCurveList, "Control", "Response"},
        {Min, &CSettingsTable::AddRangeText, "Control", "Min"},
        {Max, &CSettingsTable::AddRangeText, "Control", "Max"}};
    if (isOutput)
    {
        // Goes in front of the others, so an output has ten columns and an input nine, not
        // counting cells that the caller puts at the start of the row.
        columns.insert(columns.begin(), {AutomationEnabled, &CSettingsTable::AddCheckBox, "Enable", "Autom."});
    }
    return columns;
}

// `Widget` must be something the form can insert and also an `Core::IEnable`, as its address goes
// into `controls`. The form owns the control; the pointers in `controls` hold only until the form
// is emptied.
template <class Widget, class... Arguments>
Widget& CSettingsTable::AddControl(Arguments&&... arguments)
{
    Widget& control = form.Add<Widget>(std::forward<Arguments>(arguments)...);
    AddCell(CellOf(control));
    controls.push_back(&control);
    return control;
}

void CSettingsTable::AddCheckBox(ICaptureParam& param)
{
    AddControl<CGUISysParamCheckBox>(param);
}

void CSettingsTable::AddNumberBox(ICaptureParam& param)
{
    auto& box = AddControl<CGUISysParamTextEditBox>(param);
    box.GetControl().GetConverter().SetTextTemplate("{value}");
    box.SetSize(numberBoxSize);
}

void CSettingsTable::AddLearnButton(ICaptureParam& param)
{
    auto& button = AddControl<CGUISysParamCheckBox>(param);
    // Makes the check box look like a button that stays down while its parameter is on.
    button.SetPushLike(true);
    button.SetText("Learn");
    button.SetSize(learnButtonSize);
}

void CSettingsTable::AddCurveList(ICaptureParam& param)
{
    auto& list = AddControl<CGUISysParamDropDownList>(param);
    list.SetFont(*CreateFormFont(EFormFont::Regular));
    // The entries are added in the order of the enumerators, so the row in the list equals the
    // value that `DescribeResponseCurve` allows, from 0 to the count less one.
    for (int curve = 0; curve < DataModel::Objects::responseCurveCount; ++curve)
    {
        list.AddString(GetResponseCurveDisplayName(static_cast<DataModel::Objects::EParamValueCurve>(curve), isOutput));
    }
    // Comes after the loop, because the height of the open list depends on the number of entries.
    list.SetSizeWithOpenRows(curveListSize, list.GetCount());
    list.Invalidate();
}

void CSettingsTable::AddRangeText(ICaptureParam& param)
{
    auto& text = AddControl<CGUIParamTextControl>(param, /*transparent=*/true);
    text.SetPixelRange(rangeDragPixels);
    text.SetCursor(GUI::CreateSystemCursor(GUI::ECursorKind::SizeVertical).get());

    // Without a unit, the longer template would leave a space after the number and shift the
    // right-aligned text.
    const bool hasUnit = !Core::CTextView(param.GetInfo().GetUnit()).empty();
    auto& converter = text.GetTextViewer().GetConverter();
    converter.SetTextTemplate(hasUnit ? "{text_value} {unit}" : "{text_value}");
    converter.SetValueSuffix(true);

    Graphics::CTextDrawer& drawer = text.GetTextDrawer();
    drawer.SetFont(*CreateFormFont(EFormFont::Regular));
    drawer.SetTextFormat({.singleLine = true,
                          .verticalAlignment = Graphics::ETextAlignment::Center,
                          .horizontalAlignment = Graphics::ETextAlignment::End});
    // The width stays fixed so that the numbers line up at the right edge, while the height
    // follows the font, which is therefore set first.
    drawer.SetAutoSize(/*width=*/false, /*height=*/true);
    // Sets the width only; the height is passed back as it is.
    text.SetSize({rangeTextWidth, text.GetSize().height});
}

} // namespace Nuvrel::Audio::Plugin
