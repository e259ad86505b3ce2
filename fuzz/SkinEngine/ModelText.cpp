#include "SkinEngine/factory/SkinModelFactory.h"
#include "SkinEngine/model/ForEachObject.h"
#include "SkinEngine/model/SkinModel.h"
#include "foundation/log/MemMessageLog.h"
#include "support/foundation/ManualInvoker.h"
#include "support/foundation/ManualTimerProvider.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace
{
using namespace Nuvrel;
using namespace Nuvrel::AppEngine;

/// Does to an object what a user could. Actions are left alone, since they would reach the shell.
void Play(Runtime::IDynamicObject& object)
{
    if (auto* const param = object.GetInterface<ICaptureParam>())
    {
        param->BeginCapture();
        param->SetValue(param->GetValue() == 1 ? 2 : 1);
        param->EndCapture();
        param->GetInfo().GetValueToText().ValueToText(param->GetValue());
    }
    else if (auto* const string = object.GetInterface<ICaptureString>())
    {
        string->SetValue("a;b");
    }
    else if (const auto* const curve = object.GetInterface<IConstCaptureCurve>())
    {
        curve->GetValue().GetValue(0);
    }
}
} // namespace

/// Whatever a model file builds can be played with, saved, restored and destroyed, whether or not its load succeeded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Testing::CManualTimerProvider timers;
    Testing::CManualInvoker invoker;
    CoreUtilities::CMemMessageLog log;
    CSkinModel model(timers, invoker, &log);

    CSkinParser parser(log);
    parser.GetPublicState().rootFolder = R"(Z:\no such folder\)";
    const bool usedOnly = size % 4 == 0;
    CSkinModelFactory(log, parser, model)
        .ParseMemory(std::string_view(reinterpret_cast<const char*>(data), size), usedOnly);

    CSkinModel::CState state;
    model.GetState(state);
    ForEachObject(model.GetObjects(), [](const char*, Runtime::IDynamicObject& object) { Play(object); });
    timers.Tick();
    invoker.RunPending();
    model.SetState(state, false);
    return 0;
}
