#pragma once

#include "editor/settings/GeneralSettingsPane.h"
#include "editor/settings/MIDICCSettingsPane.h"
#include "foundation/serialization/Serializable.h"
#include "gui/controls/Button.h"
#include "gui/controls/TabWidget.h"
#include "gui/toplevel/Window.h"

namespace Nuvrel::Audio::Plugin
{

/// What the settings dialog edits. All of it must outlive the dialog, and fire its events on the GUI thread.
struct CSettingsDialogInputs
{
    const IConstMIDICCMessage& lastMessage;
    DataModel::ICaptureText& skinFile;
    const IConstParamList& inputParams;
    IMIDICCSettings& inputSettings;
    const IConstParamList& outputParams;
    IMIDICCSettings& outputSettings;

    /// For the global settings only; in Hz.
    Core::TIValue<double>* outputRefreshRate = nullptr;

    /// These three are for the settings of a preset only.
    Core::TIValue<bool>* useGlobalSkin = nullptr;
    Core::TIValue<bool>* inputUsesDefaults = nullptr;
    Core::TIValue<bool>* outputUsesDefaults = nullptr;
};

/// The modal dialog for the settings of a preset or the global ones: the page "General", and a page of controller
/// settings for each side that has any.
///
/// It edits its inputs in place and undoes nothing: hand it copies, and apply those if `ShowModal` says so. Hide it,
/// create it, give it its title and place, restore its state and show it before that. Its state is the selected tab,
/// which can still be saved once the window is gone.
class CPluginSettingsDialog final : public GUI::CWindow,
                                    public GUI::CWidgetEventsTarget,
                                    public virtual Serialization::ISerializable
{
public:
    explicit CPluginSettingsDialog(const CSettingsDialogInputs& inputs);
    ~CPluginSettingsDialog() override;

    bool Create(HWND owner) override { return CreateDialogWindow(owner); }

    /// Runs, with the owner disabled, until the window is closed. True only if that was by "Ok".
    bool ShowModal();

    bool Serialize(Serialization::IWriteDataStream& stream) const override;
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

    GUI::IWidgetEventsTarget& GetEventsTarget() override { return *this; }
    bool OnCreate(const GUI::IWindowCreateEvent& event) override;
    void OnDestroy(const GUI::IEvent& event) override;

private:
    void CreateTabs(GUI::IWidget& content);
    void AddPage(CSettingsPane& page, const char* title);
    void LayOut(GUI::IWidget& content);
    void Close(bool accept);

    GUI::Widgets::CTabWidget tabs;
    CGeneralSettingsPane generalPane;
    CMIDICCSettingsPane inputPane;
    CMIDICCSettingsPane outputPane;
    GUI::Widgets::CButton okButton;
    GUI::Widgets::CButton cancelButton;
    bool accepted = false;
    Core::CCallbackHelper okSubscription;
    Core::CCallbackHelper cancelSubscription;
};

} // namespace Nuvrel::Audio::Plugin
