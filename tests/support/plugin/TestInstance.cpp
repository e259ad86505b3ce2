/*
 * Runs a plug-in instance block by block, as a host would. The constructor initializes the filter
 * before it connects the parameters, and each block then passes through the bypass manager. When
 * the output sync falls due, the filter's outputs are copied to the host parameters and published.
 */
#include "support/plugin/TestInstance.h"

namespace Nuvrel::Testing
{
using namespace Audio::Plugin;

void CHostParam::SetValue(double newValue)
{
    // The exchange stores the value and gives the old one in a single step, so setting 0.5 twice
    // notifies once.
    if (value.exchange(newValue) != newValue)
    {
        NotifyValueChanged();
    }
}

PluginDefinition MakeTestDefinition(ProbeOptions options)
{
    PluginDefinition definition;
    definition.filter = std::make_unique<CProbeFilter>(std::move(options));
    definition.editor = std::make_unique<CStubEditor>();
    return definition;
}

CTestInstance::CTestInstance(CPluginSandbox& sandbox, PluginDefinition definition)
    : internals(std::move(definition), &sandbox.GetSettings())
{
    internals.GetFilter().Initialize(SampleRate, {.resetToDefaults = true});
    internals.ConnectHost(params, outputParams, nullptr);
}

CTestInstance::~CTestInstance()
{
    // The parameters are declared after the internals and are destroyed first, so they must be
    // disconnected while they still exist.
    internals.DisconnectHost();
}

void CTestInstance::Process(CAudioBuffer& buffer)
{
    const int count = buffer.GetFrameCount();
    DSP::IAudioStreams& streams = buffer.GetStreams();
    internals.GetBypassManager().SetBypass(params[Bypass].GetValue() >= 0.5);
    internals.GetBypassManager().Process({&streams, &streams, count, internals.PrepareVariations(count)});
    internals.AddProcessedSamples(count);
    internals.GetVariations().Advance();

    if (internals.GetOutputDataSync().IsDue())
    {
        internals.GetOutputDataSync().ResetCount();
        ComputeOutputs();
        publishingPending = true;
    }
    // A publication that does not succeed stays pending and is tried again after the next block,
    // even if no new outputs are due.
    publishingPending = publishingPending && !internals.PublishOutputs(false);
}

void CTestInstance::ComputeOutputs()
{
    DSP::IFilter& filter = internals.GetFilter();
    filter.ComputeOutputs();
    for (int index = 0; index < outputParams.GetCount(); ++index)
    {
        outputParams[index].SetValue(filter.GetOutputParamsValues().GetValue(index));
    }
}

} // namespace Nuvrel::Testing
