#pragma once

#include "dsp/frame/BaseCoreDSPFilter.h"
#include "support/dsp/Signals.h"

#include <deque>
#include <string>
#include <vector>

namespace Nuvrel::Testing
{
namespace DSP = Audio::DSP;

/// How a `CProbeFilter` is built: `CProbeFilter filter({.inputs = 2, .outputs = 0, .tail = 250});`
struct ProbeOptions
{
    int inputs = 1;
    int outputs = 1;
    int tail = 0;
    int latency = 0;
    bool alwaysActive = false;
    /// Whether it counts its samples for the refresh itself.
    bool ownSync = false;
    /// Off, it keeps no `log`, `received` or `ramps`, and so does not allocate while it processes without latency.
    bool recording = true;
    std::vector<DSP::LegacyPresetDefinition> presets = {};
};

/// A filter with every kind of input and output, which also records what is done to it.
///
/// - Parameters: "Gain" (0 to 2, default 1) and "Mode" ("A;B;C").
/// - The string "Label" ("none"), the curve "Shape" (flat at 0.25), the surface "Field" (flat at 0.5) and the custom
///   property "Extra" (a `CNumberPropertyValue` of 7). Each has an output such as "Label Echo".
/// - The output parameter "Peak" (0 to 2), of the input in the last block.
/// - The private output parameter "Samples": how many were processed or skipped since the last reset.
///
/// An echo takes the value of its input, and is flagged, at the first `UpdateOutputData` after a change.
/// Audio output i is input i, or silence, times "Gain" as it stands at the start of the block, after the latency.
class CProbeFilter : public DSP::CBaseCoreDSPFilter
{
public:
    enum EParam
    {
        Gain,
        Mode
    };

    explicit CProbeFilter(ProbeOptions options = {});

    /// Copies the options and the input values, and none of the records.
    CProbeFilter(const CProbeFilter& other);

    using CBaseCoreDSPFilter::GetSampleRate;
    using CBaseCoreDSPFilter::SetLatency;
    using CBaseCoreDSPFilter::SetTailLength;

    double GetParam(int index) const { return inputs.GetParamsValues().GetValue(index); }

    /// The input values that it was last given.
    const DSP::CFilterProperties& GetInputValues() const { return inputs; }

    /// The log, which then starts again.
    std::vector<std::string> TakeLog();

    std::unique_ptr<IFilter> Clone() const override { return std::make_unique<CProbeFilter>(*this); }
    const DSP::IConstFilterProductInfo& GetProductInfo() const override;
    const DSP::IProcessInfo* GetProcessInfo() const override { return &processInfo; }
    const DSP::ILegacyPresets& GetLegacyPresets() const override { return presets; }
    void SetProperties(const DSP::IConstFilterProperties& properties) override;
    DSP::IOutputDataSync* GetOutputDataSync() override { return options.ownSync ? &sync : nullptr; }
    void UpdateOutputData() override;

    const DSP::IConstParamsValues& GetOutputParamsValues() const override { return outputParams; }
    const DSP::IParamsInfo& GetPrivateOutputParamsInfo() const override { return privateParamsInfo; }
    const DSP::IConstParamsValues& GetPrivateOutputParamsValues() const override { return privateParams; }
    const DSP::TIOutputValues<DataModel::StringValue>& GetOutputStringsValues() const override { return label; }
    const DSP::TIOutputValues<DataModel::CurveValue>& GetOutputCurvesValues() const override { return shape; }
    const DSP::TIOutputValues<DataModel::SurfaceValue>& GetOutputSurfacesValues() const override { return field; }
    const DSP::TIOutputValues<DataModel::CustomPropertyValue>& GetOutputCustomPropertiesValues() const override
    {
        return extra;
    }
    DSP::IChangeFlags& GetOutputStringsChanges() override { return label.changes; }
    DSP::IChangeFlags& GetOutputCurvesChanges() override { return shape.changes; }
    DSP::IChangeFlags& GetOutputSurfacesChanges() override { return field.changes; }
    DSP::IChangeFlags& GetOutputCustomPropertiesChanges() override { return extra.changes; }

    /// May be replaced before the filter is initialised or wrapped.
    DSP::CProcessInfo processInfo;

    /// The hooks that were called: "OnInitialize", "OnReset", "SetParams", "ProcessBlock 64", "PostProcess", "Skip 64",
    /// "ComputeOutputParams", "ComputeOutputData", and also "UpdateOutputData".
    std::vector<std::string> log;

    /// For each input channel, all the samples that have reached `ProcessBlock`.
    std::vector<Signal> received;

    /// The variation vectors of the parameters in the last block that was processed: the slopes, then the curvatures.
    std::vector<std::vector<double>> ramps;

    /// That of the last `Initialize`.
    DSP::FilterSetup lastSetup;

protected:
    void OnInitialize(const DSP::FilterSetup& setup) override;
    void OnReset() override;
    void SetParams(const DSP::IConstParamsValues& values) override;
    void ProcessBlock(const DSP::IConstAudioStreams& inputStreams, DSP::IAudioStreams& outputStreams, int count,
                      const DSP::IConstFilterPropertiesVariations* variations) override;
    void PostProcess(const DSP::FilterBlock& /*block*/) override { Log("PostProcess"); }
    void Skip(int count) override;
    bool IsAlwaysActive() const override { return options.alwaysActive; }
    void ComputeOutputParams() override;
    void ComputeOutputData() override { Log("ComputeOutputData"); }

private:
    /// A list of one output, which shows the shared item of an input.
    template <class T>
    class TEcho final : public virtual DSP::TIOutputValues<T>
    {
    public:
        int GetCount() const override { return 1; }
        T GetValue(int /*index*/) const override { return shown->GetValue(); }

        void Show(Core::IRefCountItem<T>* item)
        {
            if (item != shown.Get())
            {
                shown = item;
                DSP::SetAllFlags(changes);
            }
        }

        DSP::CChangeFlags changes{1};

    private:
        Core::RefCountItemPtr<T> shown;
    };

    void Describe();
    void Echo();
    void Log(const char* hook, int count = -1);
    void RecordRamps(const DSP::IConstFilterPropertiesVariations* variations);
    float Pass(int channel, float sample);
    void CountSamples(int count);

    ProbeOptions options;
    DSP::CLegacyPresets presets;
    DSP::CFilterProperties inputs;
    DSP::COutputDataSync sync;
    std::vector<std::deque<float>> delayLines;
    float peak = 0;
    int samples = 0;

    DSP::TInfoList<DataModel::ParamValue> privateParamsInfo;
    DSP::CParamsValues outputParams{1};
    DSP::CParamsValues privateParams{1};
    TEcho<DataModel::StringValue> label;
    TEcho<DataModel::CurveValue> shape;
    TEcho<DataModel::SurfaceValue> field;
    TEcho<DataModel::CustomPropertyValue> extra;
};
} // namespace Nuvrel::Testing
