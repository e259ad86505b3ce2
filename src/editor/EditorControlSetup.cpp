/*
 * Builds and takes apart the command behind the MIDI and automation menu of one control. The
 * constructor keeps references to what its caller owns and subscribes two listeners to the setting
 * and to the defaults flag, if there is one. The destructor ends this in a fixed order.
 */
#include "editor/AudioPluginSkinGUI.h"
#include "editor/settings/GUIControlSetupDialog.h"

namespace Nuvrel::Audio::Plugin
{

CAudioPluginSkinGUI::CMIDIAutomSetupCommand::CMIDIAutomSetupCommand(
    GUI::IWidget& owner, IMIDICCSetting& setting, const IConstMIDICCMessage& lastMessage,
    const DataModel::Objects::IConstParamInfo& paramInfo, Core::ICapture& capture, Core::TIValue<bool>* usesDefaults,
    Core::INotify& modelChanged, Core::INotify& stateChanged, bool output)
    : owner(owner), setting(setting), lastMessage(lastMessage), paramInfo(paramInfo), capture(capture),
      usesDefaults(usesDefaults), output(output)
{
    // Whatever is changed here, the skin hears of it as of its own changes.
    subscriptions.push_back(setting.GetChangedEvents().Subscribe(modelChanged));
    subscriptions.push_back(setting.GetChangedEvents().Subscribe(stateChanged));
    if (usesDefaults)
    {
        subscriptions.push_back(usesDefaults->GetValueChangedEventProvider().Subscribe(modelChanged));
        subscriptions.push_back(usesDefaults->GetValueChangedEventProvider().Subscribe(stateChanged));
    }
}

// The learner and the dialog both work on the setting, so they go first; a change that they made
// to it while closing would still reach the subscribers.
CAudioPluginSkinGUI::CMIDIAutomSetupCommand::~CMIDIAutomSetupCommand()
{
    learner.reset();
    dialog.reset();
    subscriptions.clear();
}

} // namespace Nuvrel::Audio::Plugin
