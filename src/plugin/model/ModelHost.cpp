/*
 * Builds models for the message loop and counts the users of those shared by path. Each build has
 * a log of its own, which decides between the model and null. An entry joins the table only after
 * a successful build and is erased when its count falls to zero, so each successful acquire needs
 * one release with the same path.
 */
#include "plugin/model/ModelHost.h"

#include "SkinEngine/factory/ModelFile.h"
#include "foundation/log/MemMessageLog.h"

namespace Nuvrel::Audio::Plugin
{
using AppEngine::CSkinModel;

std::unique_ptr<CSkinModel> CModelHost::BuildModel(const Reader& read)
{
    CoreUtilities::CMemMessageLog log;
    auto model = std::make_unique<CSkinModel>(loop.GetTimerSerializer(), loop, &log);
    read(*model, log);
    // The log is a local variable, so the model must let go of it before the function returns.
    model->SetMessageLog(nullptr);

    // Timers of one period then tick together, in all models, and a value passes down a chain of them in one round.
    loop.GetTimerSerializer().ResetCounters();

    if (log.GetMessagesCount(Core::MessageLevel::Error) > 0)
    {
        return nullptr;
    }
    return model;
}

CSkinModel* CModelHost::AcquireSharedModel(const char* path)
{
    if (!sharedModels.contains(path))
    {
        auto model = BuildModel([path](AppEngine::ISkinModel& target, Core::IMessageLog& log) {
            AppEngine::ParseModelFile(path, target, log);
        });
        if (!model)
        {
            return nullptr;
        }
        sharedModels[path].model = std::move(model);
    }

    SharedModelEntry& entry = sharedModels[path];
    ++entry.userCount;
    entry.userCountChanged.Notify();
    return entry.model.get();
}

void CModelHost::ReleaseSharedModel(const char* path)
{
    const auto found = sharedModels.find(path);
    if (found == sharedModels.end())
    {
        return;
    }

    SharedModelEntry& entry = found->second;
    --entry.userCount;
    // Listeners still find the entry here, even with a count of zero; the model is deleted after
    // they have run.
    entry.userCountChanged.Notify();
    if (entry.userCount == 0)
    {
        sharedModels.erase(found);
    }
}

const SharedModelEntry* CModelHost::FindSharedModel(const char* path) const
{
    const auto found = sharedModels.find(path);
    return found == sharedModels.end() ? nullptr : &found->second;
}

} // namespace Nuvrel::Audio::Plugin
