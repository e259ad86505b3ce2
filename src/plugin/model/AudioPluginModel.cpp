/*
 * Loads, relays, stores and releases the models behind a plug-in's interface. `Connect` drives the
 * life cycle: it drops the instance's model, takes the new connections, and then either loads both
 * models or lets the shared one go. Work on a model runs inside the host's `Invoke`, and the
 * changes of both models are passed on through this object's own events. Without an instance model
 * the object still answers: it counts as enabled and has no state to store.
 */
#include "plugin/model/AudioPluginModel.h"

#include "foundation/serialization/xml/XmlScreening.h"
#include "foundation/system/Files.h"
#include "plugin/model/SkinModelFile.h"
#include "plugin/settings/DataPath.h"
#include "plugin/state/StateSections.h"

namespace Nuvrel::Audio::Plugin
{
using AppEngine::ISkinModel;

namespace
{

constexpr const char* namelessModelKey = "model";

bool IsPresent(const Core::CFilePath& file)
{
    return System::IsPlainFile(file);
}

} // namespace

CAudioPluginModel::~CAudioPluginModel()
{
    // The instance's model goes first here too, because it is bound to objects of the shared one.
    UnloadInstanceModel();
    ReleaseSharedModel();
}

void CAudioPluginModel::Connect(const IPluginGUIConnections* newConnections)
{
    // The instance's model is bound to objects of the shared one, so it goes first and comes last.
    UnloadInstanceModel();
    connections = CGUIConnections(newConnections);
    if (newConnections)
    {
        LoadSharedModel();
        LoadInstanceModel();
    }
    else
    {
        ReleaseSharedModel();
    }
}

Core::CFilePath CAudioPluginModel::GetModelFilePath() const
{
    const IAudioPluginDataPath* const paths = connections.GetDataPath();
    return Core::CFilePath(paths ? paths->GetModelFile() : "");
}

Core::CFilePath CAudioPluginModel::GetSharedModelFilePath() const
{
    const IAudioPluginDataPath* const paths = connections.GetDataPath();
    return Core::CFilePath(paths ? paths->GetSharedModelFile() : "");
}

void CAudioPluginModel::LoadSharedModel()
{
    // A shared model that is already held survives a reconnection, so each acquisition is matched
    // by one release.
    if (sharedModel)
    {
        return;
    }
    // The path is remembered because the release must name the same file, and by then `Connect`
    // has already replaced the connections that supplied it.
    sharedModelPath = GetSharedModelFilePath();
    if (!IsPresent(sharedModelPath))
    {
        return;
    }
    GetHost().Invoke([this] {
        sharedModel = GetHost().AcquireSharedModel(sharedModelPath.GetCString());
        if (sharedModel)
        {
            sharedSubscriptions = RelayChanges(*sharedModel);
        }
    });
}

void CAudioPluginModel::LoadInstanceModel()
{
    const Core::CFilePath path = GetModelFilePath();
    if (!IsPresent(path))
    {
        return;
    }
    const auto read = [&](ISkinModel& model, Core::IMessageLog& log) {
        const ExposureListeners listeners{.changed = &changed, .trackedChanged = &filteredChanged};
        // `sharedModel` may be null here, when its file is absent or the host returned none.
        LoadSkinModelFile(path, model, connections, log, listeners, sharedModel);
    };
    GetHost().Invoke([&] {
        instanceModel = GetHost().BuildModel(read);
        if (instanceModel)
        {
            instanceSubscriptions = RelayChanges(*instanceModel);
            instanceSubscriptions.push_back(instanceModel->GetEnableChangedEventProvider().Subscribe(enableChanged));
        }
    });
}

void CAudioPluginModel::UnloadInstanceModel()
{
    if (instanceModel)
    {
        GetHost().Invoke([this] {
            // The subscriptions belong to events of the model, so they end before it is destroyed.
            instanceSubscriptions.clear();
            instanceModel.reset();
        });
    }
}

void CAudioPluginModel::ReleaseSharedModel()
{
    if (sharedModel)
    {
        GetHost().Invoke([this] {
            sharedSubscriptions.clear();
            // The pointer is cleared before the host is told, since the model may not outlive the
            // release.
            sharedModel = nullptr;
            GetHost().ReleaseSharedModel(sharedModelPath.GetCString());
        });
    }
}

// The caller must keep the returned subscriptions next to the model they listen to and clear them
// before letting it go.
CAudioPluginModel::Subscriptions CAudioPluginModel::RelayChanges(const ISkinModel& model)
{
    Subscriptions subscriptions;
    subscriptions.push_back(model.GetPersistentChangedEventProvider().Subscribe(changed));
    subscriptions.push_back(model.GetTrackedChangedEventProvider().Subscribe(filteredChanged));
    return subscriptions;
}

bool CAudioPluginModel::IsEnabled() const
{
    bool enabled = true;
    if (instanceModel)
    {
        // The result is written through a reference to a local, which relies on `Invoke` finishing
        // the call before it returns.
        GetHost().Invoke([&] { enabled = instanceModel->IsEnabled(); });
    }
    return enabled;
}

void CAudioPluginModel::SetEnabled(bool enable)
{
    if (instanceModel)
    {
        GetHost().Invoke([&] { instanceModel->SetEnabled(enable); });
    }
}

// Needs an instance model. Writing and reading both take the key from here, so a state is found
// again only under the same name. A model called "My Skin" is stored as "model" because of the
// blank.
const char* CAudioPluginModel::GetStateKey() const
{
    // Under a name that no element can have, such as one with a blank, the state would never reach a file.
    const char* const name = instanceModel->GetName();
    return Serialization::IsXmlName(name) ? name : namelessModelKey;
}

bool CAudioPluginModel::Serialize(Serialization::IWriteDataStream& stream) const
{
    if (instanceModel)
    {
        GetHost().Invoke([&] { stream.WriteObject(GetStateKey(), *instanceModel); });
    }
    return true;
}

bool CAudioPluginModel::DeSerialize(const Serialization::IReadDataStream& stream)
{
    // Without a model the section is left unread, and that counts as success.
    if (instanceModel)
    {
        GetHost().Invoke([&] { ReadSection(stream, GetStateKey(), *instanceModel); });
    }
    return true;
}

} // namespace Nuvrel::Audio::Plugin
