/*
 * Builds a table with one row for each parameter, below a master row that edits all of them. Each
 * setting is wrapped in parameters, which the controls edit and the links connect: one set of
 * links copies the master's values to the rows, another lets only one row learn at a time. The
 * form owns the parameters, learners and links; the maps and vectors used while building hold
 * plain pointers and may go once the page is built.
 */
#include "editor/settings/MIDICCSettingsPane.h"

#include "datamodel/capture/CaptureParam.h"
#include "editor/settings/FormLayout.h"
#include "editor/settings/SettingsTable.h"
#include "plugin/midi/MIDILearner.h"

#include <algorithm>

namespace Nuvrel::Audio::Plugin
{
using namespace FormLayout;
using DataModel::Objects::CMultipleCaptureParamLink;
using Layout::Alignment;

namespace
{

constexpr int horizontalLineStep = 5;
constexpr int verticalLineStep = 20;
constexpr int spacing = 15;
constexpr int gapAboveSettings = 5;

// Every labelled row starts with the same two cells, the label and an empty one, so that headings
// and controls line up in the columns after them.
void StartRow(CSettingsTable& table, GUI::ILightWidget& label,
              const Layout::CLayoutOptions& options = Aligned(Alignment::Start))
{
    table.AddRow();
    table.AddCell(CellOf(label), options);
    table.AddCell(EmptyCell());
}

/// The row that stands for all others has values of its own, which never follow theirs.
CSettingParams MakeMasterParams(CSettingsForm& form, bool isOutput)
{
    using DataModel::Objects::CCaptureParam;

    // Number, Min, Max and Learn are absent here, and LinkRowsToMaster goes by the master's
    // fields, so those four can only be set row by row.
    CSettingParams params{{ESettingField::MIDIEnabled, &form.Make<CCaptureParam>(DescribeSwitch())},
                          {ESettingField::Channel, &form.Make<CCaptureParam>(DescribeChannel(isOutput))},
                          {ESettingField::Curve, &form.Make<CCaptureParam>(DescribeResponseCurve())}};
    if (isOutput)
    {
        params[ESettingField::AutomationEnabled] = &form.Make<CCaptureParam>(DescribeSwitch());
    }
    return params;
}

/// A link that writes nothing until one of its sources changes.
CMultipleCaptureParamLink& MakeLink(CSettingsForm& form)
{
    auto& link = form.Make<CMultipleCaptureParamLink>();
    link.SetModifyOnly(true);
    link.SetEnabled(true);
    return link;
}

void LinkRowsToMaster(CSettingsForm& form, const CSettingParams& master, const std::vector<CSettingParams>& rows)
{
    // Each field has a link of its own, so a new master channel leaves the curves alone. With
    // three rows, the channel link has one source and three destinations; an edit in a row doesn't
    // travel back to the master.
    for (const auto& [field, param] : master)
    {
        auto& link = MakeLink(form);
        link.AddSource(param);
        for (const CSettingParams& row : rows)
        {
            // Every field of the master must exist in every row, because at() throws for a missing
            // one.
            link.AddDestination(row.at(field));
        }
    }
}

void MakeLearningExclusive(CSettingsForm& form, const std::vector<CSettingParams>& rows)
{
    auto& link = MakeLink(form);
    // Each Learn switch is both a source and a destination, and the result is 0 whatever the
    // sources hold. If row 1 is learning and the user starts row 2, the change in row 2 sends 0 to
    // row 1 and ends its learning.
    link.SetOperator([](std::span<const double>) { return 0.0; });
    for (const CSettingParams& row : rows)
    {
        link.AddSource(row.at(ESettingField::Learn));
        link.AddDestination(row.at(ESettingField::Learn));
    }
}

} // namespace

CMIDICCSettingsPane::CMIDICCSettingsPane(const IConstMIDICCMessage& lastMessage, const IConstParamList& params,
                                         IMIDICCSettings& settings, Core::TIValue<bool>* usesDefaults, bool isOutput)
    : CSettingsPane(usesDefaults), lastMessage(lastMessage), params(params), settings(settings), isOutput(isOutput)
{
    SetHorizontalLineStep(horizontalLineStep);
    SetVerticalLineStep(verticalLineStep);
}

bool CMIDICCSettingsPane::OnCreate(const GUI::IWindowCreateEvent& event)
{
    if (!CSettingsPane::OnCreate(event))
    {
        return false;
    }
    SetHorizontalScrollBar(true);
    SetVerticalScrollBar(true);
    return true;
}

void CMIDICCSettingsPane::BuildContent(CSettingsForm& form, Layout::CGroupLayoutCell& column)
{
    column.SetSpacing(spacing);
    AddUseGlobalRow(column, "Use global setting");

    auto table = std::make_unique<CSettingsTable>(form, isOutput);
    StartRow(*table, form.AddLabel("Parameter Name", EFormFont::Bold), Aligned(Alignment::Center, Alignment::Start));
    table->AddHeadings();
    table->AddRow();

    const CSettingParams master = MakeMasterParams(form, isOutput);
    StartRow(*table, form.AddLabel("All Parameters ", EFormFont::BoldItalic));
    table->AddControls(master);
    table->AddRow({.height = gapAboveSettings});

    std::vector<CSettingParams> rows;
    // Settings and parameters are paired by index, and the shorter list decides: 128 settings and
    // 100 parameters give 100 rows.
    for (int index = 0; index < std::min(settings.GetCount(), params.GetCount()); ++index)
    {
        const auto& info = params.GetItem(index)->GetInfo();
        rows.push_back(MakeRowParams(form, *settings.GetItem(index), info));
        StartRow(*table, form.AddLabel(info.GetName(), EFormFont::Regular));
        table->AddControls(rows.back());
    }

    // The links come after the loop because they need the parameters of all the rows.
    LinkRowsToMaster(form, master, rows);
    MakeLearningExclusive(form, rows);
    // This covers the master's controls too, and must come before the table is moved into the
    // column, which leaves the pointer null.
    for (Core::IEnable* const control : table->GetControls())
    {
        DisableWhileUsingGlobal(*control);
    }
    column.AddCell(std::move(table));
}

CSettingParams CMIDICCSettingsPane::MakeRowParams(CSettingsForm& form, IMIDICCSetting& setting,
                                                  const DataModel::Objects::IConstParamInfo& info) const
{
    // Each row has its own learner, switched off at first. The form keeps it because the row's
    // parameters go on using it after this method returns.
    auto& learner = form.Make<CMIDILearner>(lastMessage, setting, /*startEnabled=*/false);

    CSettingParams row;
    for (auto& [field, param] : WrapSetting(setting, setting.GetChangedEvents(), learner, info, isOutput))
    {
        // WrapSetting hands over ownership, which passes to the form here; the row itself keeps
        // only pointers.
        row[field] = &form.Keep(std::move(param));
    }
    return row;
}

} // namespace Nuvrel::Audio::Plugin
