#pragma once

#include "foundation/events/MTEventProvider.h"
#include "foundation/system/FilePath.h"
#include "plugin/internals/GUIConnections.h"
#include "plugin/model/ModelHost.h"

#include <vector>

namespace Nuvrel::Audio::Plugin
{

/// The behaviour that a plug-in's model files add around its filter, with or without an editor: a model for the
/// instance, and one through which all instances of the process can exchange data.
///
/// Both belong to the thread of the message loop, and that is where the events fire. A listener must not wait for
/// another thread, which may be waiting for the loop. Enabling acts on the instance's model; without one, the answer
/// is always "enabled".
class IAudioPluginModel : public virtual Core::IEnable
{
public:
    /// Each is null if its file is missing or has an error, and stays valid for as long as the plug-in is connected.
    virtual AppEngine::ISkinModel* GetModel() = 0;
    virtual const AppEngine::ISkinModel* GetModel() const = 0;
    virtual AppEngine::ISkinModel* GetSharedModel() = 0;
    virtual const AppEngine::ISkinModel* GetSharedModel() const = 0;

    /// Fired when a persistent object of either model changes, or an input or MIDI setting that the instance's uses.
    virtual Core::IEventProvider& GetChangeEventProvider() const = 0;

    /// The same for the changes that are worth a step of undo: not those of momentary parameters.
    virtual Core::IEventProvider& GetFilteredChangeEventProvider() const = 0;
};

/// Loads, stores and unloads the models of one instance.
///
/// Any thread may call it, though none while another connects it. Whatever touches a model is done on the message loop
/// while the caller waits. A plug-in without model files never starts that thread.
class CAudioPluginModel : public virtual IAudioPluginModel, public virtual Serialization::ISerializable
{
public:
    ~CAudioPluginModel() override;

    /// Loads the shared model, unless it is held already, and the instance's model afresh. Null unloads both.
    /// The bag is copied; its objects must live until the next call. A file with an error is left out silently.
    void Connect(const IPluginGUIConnections* newConnections);

    AppEngine::ISkinModel* GetModel() override { return instanceModel.get(); }
    const AppEngine::ISkinModel* GetModel() const override { return instanceModel.get(); }
    AppEngine::ISkinModel* GetSharedModel() override { return sharedModel; }
    const AppEngine::ISkinModel* GetSharedModel() const override { return sharedModel; }

    Core::IEventProvider& GetChangeEventProvider() const override { return changed; }
    Core::IEventProvider& GetFilteredChangeEventProvider() const override { return filteredChanged; }

    bool IsEnabled() const override;
    void SetEnabled(bool enable) override;
    Core::IEventProvider& GetEnableChangedEventProvider() const override { return enableChanged; }

    /// The state is that of the instance's model, as one object that is named after it. A complete stream without that
    /// object resets the model to its defaults. Both always succeed.
    bool Serialize(Serialization::IWriteDataStream& stream) const override;
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

protected:
    /// Empty for a model that the plug-in does not have.
    virtual Core::CFilePath GetModelFilePath() const;
    virtual Core::CFilePath GetSharedModelFilePath() const;

private:
    using Subscriptions = std::vector<Core::CCallbackHelper>;

    void LoadSharedModel();
    void LoadInstanceModel();
    void UnloadInstanceModel();
    void ReleaseSharedModel();

    Subscriptions RelayChanges(const AppEngine::ISkinModel& model);
    const char* GetStateKey() const;
    CModelHost& GetHost() const { return host.Acquire(); }

    CGUIConnections connections;
    mutable CSharedModelHost host;

    mutable System::CMTEventProvider changed;
    mutable System::CMTEventProvider filteredChanged;
    mutable System::CMTEventProvider enableChanged;

    Core::CFilePath sharedModelPath;
    AppEngine::CSkinModel* sharedModel = nullptr; // The host's, which counts this object as a user.
    Subscriptions sharedSubscriptions;

    std::unique_ptr<AppEngine::CSkinModel> instanceModel;
    Subscriptions instanceSubscriptions;
};

} // namespace Nuvrel::Audio::Plugin
