#pragma once

#include "editor/settings/SettingParams.h"
#include "editor/settings/SettingsPane.h"
#include "plugin/midi/MIDICCMessage.h"
#include "plugin/midi/MIDICCSetting.h"

namespace Nuvrel::Audio::Plugin
{

/// The input or the output parameters of a plug-in, of which the settings dialog reads only the descriptors.
using IConstParamList = Containers::IConstVector<DataModel::Objects::IConstCaptureParam>;

/// The page "Control Input" or "Control Output": a table with the controller setting of each parameter, below a row
/// that sets a column for all of them. Every edit is written at once.
///
/// A row whose "Learn" is down waits for the next control change and takes its channel and controller, and those of
/// each that follows; the button stays down while it waits.
/// One row of a page learns at a time.
class CMIDICCSettingsPane final : public CSettingsPane
{
public:
    /// All must outlive the page, and fire their events on the GUI thread. The table goes as far as both lists do.
    /// `usesDefaults` is null where the global settings themselves are edited.
    CMIDICCSettingsPane(const IConstMIDICCMessage& lastMessage, const IConstParamList& params,
                        IMIDICCSettings& settings, Core::TIValue<bool>* usesDefaults, bool isOutput);

    bool HasSettings() const { return settings.GetCount() > 0; }

    bool OnCreate(const GUI::IWindowCreateEvent& event) override;

private:
    void BuildContent(CSettingsForm& form, Layout::CGroupLayoutCell& column) override;
    CSettingParams MakeRowParams(CSettingsForm& form, IMIDICCSetting& setting,
                                 const DataModel::Objects::IConstParamInfo& info) const;

    const IConstMIDICCMessage& lastMessage;
    const IConstParamList& params;
    IMIDICCSettings& settings;
    bool isOutput;
};

} // namespace Nuvrel::Audio::Plugin
