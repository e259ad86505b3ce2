/*
 * Shows one setting as a table of controls. The constructor wraps the setting in parameters and
 * stores them in the model by id; BuildContent looks them up again and gives them to the table.
 * Changes of the setting come back through OnSettingChanged, which passes them on as
 * settingChanged on the GUI thread. OnDestroy empties the content but leaves the model alone, so a
 * window created later finds the same parameters.
 */
#include "editor/settings/GUIControlSetupDialog.h"

#include "editor/settings/SettingsTable.h"

#include <utility>

namespace Nuvrel::Audio::Plugin
{
namespace
{

constexpr int margin = 10;

/// What the model calls the fields of the setting.
constexpr std::pair<ESettingField, const char*> fieldIds[]{{ESettingField::AutomationEnabled, "automationEnabled"},
                                                           {ESettingField::MIDIEnabled, "midiEnabled"},
                                                           {ESettingField::Channel, "channel"},
                                                           {ESettingField::Number, "number"},
                                                           {ESettingField::Curve, "curve"},
                                                           {ESettingField::Min, "min"},
                                                           {ESettingField::Max, "max"},
                                                           {ESettingField::Learn, "learn"}};

Core::CCharString ComposeTitle(const DataModel::Objects::IConstParamInfo& paramInfo)
{
    Core::CCharString title("\"");
    title += paramInfo.GetName();
    title += "\" - MIDI & Automation Setttings";
    return title;
}

} // namespace

CGUIControlSetupDialog::CGUIControlSetupDialog(IMIDICCSetting& setting, const IConstMIDICCMessage& lastMessage,
                                               const DataModel::Objects::IConstParamInfo& paramInfo,
                                               Core::ICapture& capture, bool isOutput)
    : CWidgetEventsTarget(CWindow::GetEventsTarget()), capture(capture), isOutput(isOutput),
      learner(lastMessage, setting, /*startEnabled=*/false), model(timerProvider, threadInvoker)
{
    SetDestroyOnEscape(true);
    SetTitle(ComposeTitle(paramInfo).GetCString());

    // The parameters listen to settingChanged and not to the setting's own event, which may fire
    // on another thread.
    COwnedSettingParams params = WrapSetting(setting, settingChanged, learner, paramInfo, isOutput);
    for (const auto& [field, id] : fieldIds)
    {
        // Which fields exist is up to WrapSetting. A field that it leaves out gets no id in the
        // model, so BuildContent finds nothing for it and passes none to the table.
        if (params.contains(field))
        {
            model.AddParam(id, std::move(params.at(field)), AppEngine::Usage::Unfiltered);
        }
    }
    settingSubscription = setting.GetChangedEvents().Subscribe([this] { OnSettingChanged(); });
}

CGUIControlSetupDialog::~CGUIControlSetupDialog()
{
    // The window has to go while the members still exist: learner, model and content are already
    // destroyed when the base class destructors run.
    DetachAndDestroy();
}

bool CGUIControlSetupDialog::OnCreate(const GUI::IWindowCreateEvent& event)
{
    CWidgetEventsTarget::OnCreate(event);
    if (!content.CreateInWindow(*this))
    {
        return false;
    }
    BuildContent();
    // Only now does the content have a size to fit to, since BuildContent has just arranged the
    // table.
    FitToContent();
    return true;
}

void CGUIControlSetupDialog::OnDestroy(const GUI::IEvent& event)
{
    CWidgetEventsTarget::OnDestroy(event);
    // The learner lives as long as the dialog, not the window, so learning would otherwise go on
    // after the window was closed.
    learner.SetEnabled(false);
    content.Empty();
}

void CGUIControlSetupDialog::BuildContent()
{
    CSettingParams params;
    for (const auto& [field, id] : fieldIds)
    {
        if (auto* const param = model.GetObjects().FindParam(id, /*report=*/false))
        {
            params[field] = param;
            RelayCapture(*param);
        }
    }

    CSettingsTable table(content, isOutput);
    table.SetHMargin(margin);
    table.SetVMargin(margin);
    table.AddRow();
    table.AddHeadings();
    table.AddRow();
    table.AddControls(params);
    content.Arrange(table);
}

/// The relay is older than the controls, and so still there when one of them is deleted in mid-gesture.
void CGUIControlSetupDialog::RelayCapture(const Core::IConstCapture& param)
{
    content.Make<Core::CCallbackHelper>(param.GetCaptureBeginEventProvider(), [this] { capture.BeginCapture(); });
    content.Make<Core::CCallbackHelper>(param.GetCaptureEndEventProvider(), [this] { capture.EndCapture(); });
}

/// The host changes the setting on a thread of its own when it loads a project.
void CGUIControlSetupDialog::OnSettingChanged()
{
    // guiThread is the thread that constructed the dialog, which therefore must be the GUI thread.
    // A change made there is passed on before this call returns; one from another thread is
    // queued, and its caller doesn't wait for the controls.
    if (std::this_thread::get_id() == guiThread)
    {
        settingChanged.Notify();
    }
    else
    {
        threadInvoker.InvokeAsync([this] { settingChanged.Notify(); });
    }
}

} // namespace Nuvrel::Audio::Plugin
