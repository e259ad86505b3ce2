#pragma once

#include "SkinEngine/model/SkinModel.h"
#include "foundation/log/MessageLog.h"
#include "foundation/threads/MessageLoopThread.h"

#include <functional>
#include <map>
#include <string>

namespace Nuvrel::Audio::Plugin
{

/// A model that several instances use.
struct SharedModelEntry
{
    /// Fired after each change of the count.
    mutable Core::CEventProvider userCountChanged;
    std::unique_ptr<AppEngine::CSkinModel> model;
    int userCount = 0;
};

/// Where the models of all plug-in instances live: the message loop that runs them, and the table of those that they
/// share. All but `Invoke` is for the loop's thread, and so needs no lock.
///
/// There is one in the process, held through `CSharedModelHost`. It ends with its last user, and the thread with it,
/// so that neither is left for the time when the library is unloaded.
class CModelHost
{
public:
    /// Fills a new model from its file.
    using Reader = std::function<void(AppEngine::ISkinModel& model, Core::IMessageLog& log)>;

    /// Runs a command on the loop and waits for it.
    void Invoke(Core::CAnyCommand command) { loop.Invoke(std::move(command)); }

    /// A model of the loop, to be destroyed there. Null if an error was logged; the messages are dropped either way.
    std::unique_ptr<AppEngine::CSkinModel> BuildModel(const Reader& read);

    /// Counts one more user of the model in a file, which is read if it has no user yet.
    /// Null, and nobody counted, if the file has an error: the next caller tries it again.
    AppEngine::CSkinModel* AcquireSharedModel(const char* path);

    /// Counts one user less, and deletes the model with the last.
    void ReleaseSharedModel(const char* path);

    /// Null while the model has no user. Paths are compared as they are spelt.
    const SharedModelEntry* FindSharedModel(const char* path) const;

private:
    System::CSharedMessageLoop loopShare;
    System::CMessageLoop& loop = loopShare.Acquire();
    std::map<std::string, SharedModelEntry> sharedModels;
};

/// A share in the host of the process.
using CSharedModelHost = Core::TSingletonInstance<CModelHost>;

} // namespace Nuvrel::Audio::Plugin
