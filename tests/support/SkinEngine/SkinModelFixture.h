#pragma once

#include "SkinEngine/connections/BuildContext.h"
#include "SkinEngine/model/SkinModel.h"
#include "foundation/log/MemMessageLog.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/ManualInvoker.h"
#include "support/foundation/ManualTimerProvider.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Nuvrel::Testing
{
/// An empty skin model with a log, and the context in which to fill it by hand.
class CSkinModelFixture : public testing::Test
{
protected:
    /// Gives a model a new object, under `id` alone.
    template <class Interface, class Object, class... Args>
    static Object& AddTo(AppEngine::ISkinModel& target, const char* id, Args&&... args)
    {
        auto object = std::make_unique<Object>(std::forward<Args>(args)...);
        Object& added = *object;
        EXPECT_TRUE(target.Add<Interface>(id, std::move(object)));
        return added;
    }

    /// Gives the model a parameter from 0 to 10.
    DataModel::Objects::CCaptureParam& AddParam(const char* id, double defaultValue = 0)
    {
        return AddTo<AppEngine::ICaptureParam, DataModel::Objects::CCaptureParam>(model, id,
                                                                                  RealInfo(0, 10, defaultValue));
    }

    /// The texts that have been logged at one level.
    std::vector<std::string> GetMessages(Core::MessageLevel level) const
    {
        std::vector<std::string> messages;
        for (const auto& entry : log.GetEntries())
        {
            if (entry.level == level)
                messages.emplace_back(entry.text.GetView());
        }
        return messages;
    }

    /// The errors that were logged since the last call.
    std::vector<std::string> TakeErrors()
    {
        std::vector<std::string> errors = GetMessages(Core::MessageLevel::Error);
        log.Clear();
        return errors;
    }

    CManualTimerProvider timers;
    CManualInvoker invoker;
    CoreUtilities::CMemMessageLog log;
    AppEngine::CSkinModel model{timers, invoker, &log};
    AppEngine::CBuildContext context{&log, model};
};
} // namespace Nuvrel::Testing
