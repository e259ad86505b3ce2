#pragma once

#include "SkinEngine/model/SkinModel.h"
#include "editor/settings/SettingsForm.h"
#include "gui/toplevel/Window.h"
#include "plugin/midi/MIDILearner.h"

#include <thread>

namespace Nuvrel::Audio::Plugin
{

/// The small modeless window with the MIDI and automation setting of one parameter. Every edit applies at once.
///
/// It gives itself its title and its size, and can be created again after it was closed. Closing it ends learning.
/// It belongs to the GUI thread, and follows changes of the setting from any thread.
class CGUIControlSetupDialog final : public GUI::CWindow, public GUI::CWidgetEventsTarget
{
public:
    /// All must outlive the dialog, and the message must fire on the GUI thread. `capture` is held during each of the
    /// user's gestures in the window.
    CGUIControlSetupDialog(IMIDICCSetting& setting, const IConstMIDICCMessage& lastMessage,
                           const DataModel::Objects::IConstParamInfo& paramInfo, Core::ICapture& capture,
                           bool isOutput);
    ~CGUIControlSetupDialog() override;

    bool Create(HWND owner) override { return CreateToolWindow(owner); }

    GUI::IWidgetEventsTarget& GetEventsTarget() override { return *this; }
    bool OnCreate(const GUI::IWindowCreateEvent& event) override;
    void OnDestroy(const GUI::IEvent& event) override;

private:
    void BuildContent();
    void RelayCapture(const Core::IConstCapture& param);
    void OnSettingChanged();

    Core::ICapture& capture;
    bool isOutput;
    const std::thread::id guiThread = std::this_thread::get_id();
    Core::CEventProvider settingChanged; // The setting's own event, brought to the GUI thread.
    CMIDILearner learner;
    AppEngine::CSkinModel model;
    CSettingsForm content;
    Core::CCallbackHelper settingSubscription;
};

} // namespace Nuvrel::Audio::Plugin
