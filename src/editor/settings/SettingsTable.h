#pragma once

#include "editor/settings/SettingParams.h"
#include "editor/settings/SettingsForm.h"
#include "gui/layout/TableLayoutCell.h"

#include <vector>

namespace Nuvrel::Audio::Plugin
{

/// The layout of controller settings, with a column for each field. It puts their headings and controls on a form,
/// where they stay after the table has gone.
///
/// Both are appended to the current row, which the caller starts and may begin with cells of its own.
class CSettingsTable final : public Layout::CTableLayoutCell
{
public:
    CSettingsTable(CSettingsForm& form, bool isOutput);

    void AddHeadings();

    /// The parameters must outlive the controls. A field without one stays blank.
    void AddControls(const CSettingParams& params);

    /// All that have been added.
    const std::vector<Core::IEnable*>& GetControls() const { return controls; }

private:
    using ICaptureParam = DataModel::Objects::ICaptureParam;
    struct CColumn;

    std::vector<CColumn> GetColumns() const;

    /// Adds a control to the form and to the row.
    template <class Widget, class... Arguments>
    Widget& AddControl(Arguments&&... arguments);

    void AddCheckBox(ICaptureParam& param);
    void AddNumberBox(ICaptureParam& param);
    void AddLearnButton(ICaptureParam& param);
    void AddCurveList(ICaptureParam& param);
    void AddRangeText(ICaptureParam& param);

    CSettingsForm& form;
    bool isOutput;
    std::vector<Core::IEnable*> controls;
};

} // namespace Nuvrel::Audio::Plugin
