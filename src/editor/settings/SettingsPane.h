#pragma once

#include "datamodel/capture/CaptureObject.h"
#include "datamodel/links/multiple/MultipleCaptureParamLink.h"
#include "editor/settings/SettingsForm.h"
#include "gui/controls/ScrollablePane.h"
#include "gui/layout/GroupLayoutCell.h"

#include <optional>

namespace Nuvrel::Audio::Plugin
{

/// A page of the settings dialog: a column of controls, which exist for as long as the page has its window.
///
/// A page that edits a preset has a switch with which the preset follows the global settings instead, and which greys
/// out the controls that it overrides.
class CSettingsPane : public GUI::Widgets::CScrollablePane, public GUI::CWidgetEventsTarget
{
public:
    ~CSettingsPane() override;

    GUI::IWidgetEventsTarget& GetEventsTarget() override { return *this; }
    bool OnCreate(const GUI::IWindowCreateEvent& event) override;
    void OnDestroy(const GUI::IEvent& event) override;

protected:
    /// The value of the switch, null for a page without one, must outlive the page.
    explicit CSettingsPane(Core::TIValue<bool>* usesGlobal);

    /// Fills the form, and the column with its cells.
    virtual void BuildContent(CSettingsForm& form, Layout::CGroupLayoutCell& column) = 0;

    /// Adds the check box of the switch and its label, if the page has a switch.
    void AddUseGlobalRow(Layout::CGroupLayoutCell& column, const char* label);

    /// Keeps a control of the form disabled while the switch is on. The row of the switch comes first.
    void DisableWhileUsingGlobal(Core::IEnable& control);

private:
    void RemoveContent();

    Core::TIValue<bool>* usesGlobal;
    CSettingsForm content;
    std::optional<DataModel::Objects::CMultipleCaptureParamLink> enableLink;
};

} // namespace Nuvrel::Audio::Plugin
