/*
 * Fills a bag from any other bag by asking each of its getters once, so the source may be of any
 * class that implements the interface.
 */
#include "plugin/internals/GUIConnections.h"

namespace Nuvrel::Audio::Plugin
{

// Copies pointers, not the objects behind them, which must therefore outlive this bag as well.
// Later changes to the source do not show here. A field added to `PluginObjects` needs a line in
// this list too, or it is silently null in each copy made this way.
CGUIConnections::CGUIConnections(const IPluginGUIConnections* source)
{
    if (!source)
    {
        return;
    }
    objects = {
        .productInfo = source->GetProductInfo(),
        .ioConfiguration = source->GetIOConfiguration(),
        .sampleRate = source->GetSampleRate(),
        .inputParams = source->GetInputParams(),
        .inputStrings = source->GetInputStrings(),
        .inputCurves = source->GetInputCurves(),
        .inputSurfaces = source->GetInputSurfaces(),
        .inputCustomProperties = source->GetInputCustomProperties(),
        .outputParams = source->GetOutputParams(),
        .outputStrings = source->GetOutputStrings(),
        .outputCurves = source->GetOutputCurves(),
        .outputSurfaces = source->GetOutputSurfaces(),
        .outputCustomProperties = source->GetOutputCustomProperties(),
        .privateOutputParams = source->GetPrivateOutputParams(),
        .model = source->GetModel(),
        .stateSerializer = source->GetStateSerializer(),
        .presetsManager = source->GetPresetsManager(),
        .historyManager = source->GetHistoryManager(),
        .midiController = source->GetMIDIController(),
        .midiInputDefault = source->GetMIDIInputDefault(),
        .midiOutputDefault = source->GetMIDIOutputDefault(),
        .defaultSettings = source->GetDefaultSettings(),
        .dataPath = source->GetDataPath(),
        .flags = source->GetFlags(),
    };
}

} // namespace Nuvrel::Audio::Plugin
