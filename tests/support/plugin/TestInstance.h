#pragma once

#include "datamodel/capture/BaseCaptureObject.h"
#include "plugin/internals/AudioPluginInternals.h"
#include "support/dsp/ProbeFilter.h"
#include "support/plugin/PluginSandbox.h"
#include "support/plugin/StubEditor.h"

namespace Nuvrel::Testing
{

/// A parameter as a host binding supplies it. It takes any number, so that it hides no missing limit.
class CHostParam final : public DataModel::TBaseCaptureObject<DataModel::ParamValue, System::CMTEventProvider>
{
public:
    explicit CHostParam(const DataModel::Objects::IConstParamInfo& source)
        : TCapturable(source), value(source.GetDefault())
    {
    }

    double GetValue() const override { return value; }
    void SetValue(double newValue) override;

private:
    std::atomic<double> value;
};

/// One `CHostParam` for each descriptor.
template <class Interface>
class THostParams final : public Audio::Plugin::TFactoryCollection<CHostParam, Interface>
{
public:
    explicit THostParams(const DSP::IParamsInfo& infos)
    {
        for (int index = 0; index < infos.GetCount(); ++index)
        {
            this->elements.emplace_back(*infos.GetItem(index));
        }
    }
};

/// A `CProbeFilter` with a `CStubEditor`. Replace either, or set further fields, before an instance is made of it.
Audio::Plugin::PluginDefinition MakeTestDefinition(ProbeOptions options = {});

/// A connected plug-in instance, with the little of a host binding that it takes to run one.
class CTestInstance
{
public:
    /// The input parameters over a `CProbeFilter`.
    enum EParam
    {
        Bypass,
        Gain,
        Mode
    };

    static constexpr double SampleRate = 48000;

    explicit CTestInstance(CPluginSandbox& sandbox, Audio::Plugin::PluginDefinition definition = MakeTestDefinition());
    ~CTestInstance();

    /// These two throw if the definition had another filter, or another editor.
    CProbeFilter& GetProbe() { return dynamic_cast<CProbeFilter&>(internals.GetFilter()); }
    CStubEditor& GetEditor() { return dynamic_cast<CStubEditor&>(internals.GetEditor()); }

    const Audio::Plugin::IPluginGUIConnections& GetBag() const { return internals.GetConnections(); }

    // The first input of each kind, which are "Label", "Shape", "Field" and "Extra" over a `CProbeFilter`.
    DataModel::Objects::ICaptureStringFactory& GetLabel() { return *GetBag().GetInputStrings()->GetItem(0); }
    DataModel::Objects::ICaptureCurveFactory& GetShape() { return *GetBag().GetInputCurves()->GetItem(0); }
    DataModel::Objects::ICaptureSurfaceFactory& GetField() { return *GetBag().GetInputSurfaces()->GetItem(0); }
    DataModel::Objects::ICaptureCustomPropertyFactory& GetExtra()
    {
        return *GetBag().GetInputCustomProperties()->GetItem(0);
    }

    void Start() { internals.StartStreaming(SampleRate, {}); }

    /// Runs one block in place, and publishes the outputs when that is due or still pending.
    void Process(CAudioBuffer& buffer);

    Audio::Plugin::CAudioPluginInternals internals;
    THostParams<DataModel::Objects::ICaptureParam> params{internals.GetInputParamsInfo()};
    THostParams<DataModel::Objects::IConstCaptureParam> outputParams{internals.GetOutputParamsInfo()};

private:
    void ComputeOutputs();

    bool publishingPending = false;
};

} // namespace Nuvrel::Testing
