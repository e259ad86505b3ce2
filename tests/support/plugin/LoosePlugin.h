#pragma once

#include "datamodel/capture/CaptureParam.h"
#include "foundation/containers/DynamicCollection.h"
#include "foundation/containers/NCDynamicVector.h"
#include "plugin/internals/GUIConnections.h"
#include "plugin/midi/MIDIController.h"
#include "support/datamodel/LockedFactory.h"

namespace Nuvrel::Testing
{

/// The objects of a plug-in with no filter or internals behind them, for a test to write as it likes on any thread.
///
/// The inputs are "Delay", from 0 to 300 ms, and the momentary "Fire". There is one output parameter, one private one,
/// and one input and one output object of every other kind.
class CLoosePlugin
{
    using CParamInfo = DataModel::Objects::CParamInfo;
    using EParamType = DataModel::Objects::EParamType;

public:
    template <class Interface>
    using TParams = CoreUtilities::TDynamicCollection<DataModel::Objects::CMTCaptureParam, Interface>;

    template <class T>
    struct TObjects
    {
        template <class Interface>
        using TList =
            CoreUtilities::TDynamicCollection<TLockedFactory<T>, Interface, Core::TNCDynamicVector<TLockedFactory<T>>>;

        TList<DataModel::TICaptureObjectFactory<T>> inputs{1};
        TList<DataModel::TIConstCaptureObjectFactory<T>> outputs{1};
    };

    CLoosePlugin()
    {
        using DataModel::Objects::CMTCaptureParam;
        inputs.Append(CMTCaptureParam(CParamInfo(EParamType::Real, 0, 300, 20, "Delay", "ms")));
        inputs.Append(CMTCaptureParam(CParamInfo(EParamType::Momentary, 0, 1, 0, "Fire")));
        outputs.Append(CMTCaptureParam(CParamInfo(EParamType::Real, -60, 0, -60, "Level", "dB")));
        privateOutputs.Append(CMTCaptureParam(CParamInfo(EParamType::Real, 0, 1, 0.5, "Phase")));
    }

    Audio::Plugin::CGUIConnections GetConnections(const Audio::Plugin::IAudioPluginDataPath* dataPath = nullptr)
    {
        return Audio::Plugin::CGUIConnections({
            .sampleRate = &sampleRate,
            .inputParams = &inputs,
            .inputStrings = &strings.inputs,
            .inputCurves = &curves.inputs,
            .inputSurfaces = &surfaces.inputs,
            .inputCustomProperties = &properties.inputs,
            .outputParams = &outputs,
            .outputStrings = &strings.outputs,
            .outputCurves = &curves.outputs,
            .outputSurfaces = &surfaces.outputs,
            .outputCustomProperties = &properties.outputs,
            .privateOutputParams = &privateOutputs,
            .midiController = &controller,
            .dataPath = dataPath,
        });
    }

    Core::TValue<double, System::CMTEventProvider> sampleRate;
    TParams<DataModel::Objects::ICaptureParam> inputs;
    TParams<DataModel::Objects::IConstCaptureParam> outputs;
    TParams<DataModel::Objects::IConstCaptureParam> privateOutputs;
    TObjects<DataModel::StringValue> strings;
    TObjects<DataModel::CurveValue> curves;
    TObjects<DataModel::SurfaceValue> surfaces;
    TObjects<DataModel::CustomPropertyValue> properties;
    Audio::Plugin::CMIDIController controller{2, 1};
};

} // namespace Nuvrel::Testing
