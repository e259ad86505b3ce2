#pragma once

#include "dsp/frame/Filter.h"

#include <cstdint>
#include <tuple>

namespace Nuvrel::Audio::DSP
{
/// All of a filter that does not depend on what it does to the signal.
///
/// It keeps the descriptors, and after the input has fallen silent it feeds the filter silence for the length of its
/// tail and then lets it idle. A concrete filter declares its descriptors in its constructor, adds `Clone`,
/// `GetProductInfo` and `GetProcessInfo`, and overrides the hooks that it needs. If it has outputs it also overrides
/// their values and flags, which are empty here; if it has inputs other than parameters, `SetProperties`.
class CBaseCoreDSPFilter : public virtual IFilter
{
public:
    /// Calls `OnInitialize`, sets the defaults if asked to, and calls `OnReset`.
    void Initialize(double rate, const FilterSetup& setup) override;
    void Uninitialize() override {}

    const IParamsInfo& GetInputParamsInfo() const override;
    const IStringsInfo& GetInputStringsInfo() const override;
    const ICurvesInfo& GetInputCurvesInfo() const override;
    const ISurfacesInfo& GetInputSurfacesInfo() const override;
    const ICustomPropertiesInfo& GetInputCustomPropertiesInfo() const override;

    /// Calls `SetParams` if any parameter is flagged as changed.
    void SetProperties(const IConstFilterProperties& properties) override;

    /// The alternative that `Initialize` chose, or the default if there is no such alternative.
    const IIOConfiguration* GetIOConfiguration() const override;
    int GetTailLength() const override { return tailLength; }
    int GetLatency() const override { return latency; }
    void Process(const FilterBlock& block) override;
    bool ProcessSilence(const FilterBlock& block) override;
    void Reset() override { OnReset(); }

    IOutputDataSync* GetOutputDataSync() override { return nullptr; }
    void ComputeOutputs() override;
    void UpdateOutputData() override {}

    const IParamsInfo& GetOutputParamsInfo() const override;
    const IConstParamsValues& GetOutputParamsValues() const override;
    const IParamsInfo& GetPrivateOutputParamsInfo() const override;
    const IConstParamsValues& GetPrivateOutputParamsValues() const override;
    const IStringsInfo& GetOutputStringsInfo() const override;
    const TIOutputValues<DataModel::StringValue>& GetOutputStringsValues() const override;
    IChangeFlags& GetOutputStringsChanges() override;
    const ICurvesInfo& GetOutputCurvesInfo() const override;
    const TIOutputValues<DataModel::CurveValue>& GetOutputCurvesValues() const override;
    IChangeFlags& GetOutputCurvesChanges() override;
    const ISurfacesInfo& GetOutputSurfacesInfo() const override;
    const TIOutputValues<DataModel::SurfaceValue>& GetOutputSurfacesValues() const override;
    IChangeFlags& GetOutputSurfacesChanges() override;
    const ICustomPropertiesInfo& GetOutputCustomPropertiesInfo() const override;
    const TIOutputValues<DataModel::CustomPropertyValue>& GetOutputCustomPropertiesValues() const override;
    IChangeFlags& GetOutputCustomPropertiesChanges() override;

    const ILegacyPresets& GetLegacyPresets() const override;

protected:
    // The hooks

    /// Sizes whatever depends on the sample rate, which is already set.
    virtual void OnInitialize(const FilterSetup& /*setup*/) {}

    /// Forgets the signal so far.
    virtual void OnReset() {}

    /// Takes the values of all parameters, at least one of which has changed.
    virtual void SetParams(const IConstParamsValues& /*values*/) {}

    /// Processes a block, also a silent one during the tail. Applying the variations, which may be null, is part of it.
    virtual void ProcessBlock(const IConstAudioStreams& /*inputs*/, IAudioStreams& /*outputs*/, int /*count*/,
                              const IConstFilterPropertiesVariations* /*variations*/)
    {
    }

    /// Follows `ProcessBlock`. `Process` calls it even for a block that lacks inputs or outputs.
    virtual void PostProcess(const FilterBlock& /*block*/) {}

    /// Lets time go by in place of `ProcessBlock`, once the tail has ended.
    virtual void Skip(int /*count*/) {}

    /// True keeps the filter from ever idling.
    virtual bool IsAlwaysActive() const { return false; }

    /// The two halves of `ComputeOutputs`, in this order.
    virtual void ComputeOutputParams() {}
    virtual void ComputeOutputData() {}

    // For constructors. Each keeps copies of the descriptors.

    void SetInputParamsInfo(const IParamsInfo& list) { Inputs<DataModel::ParamValue>().Assign(list); }
    void SetOutputParamsInfo(const IParamsInfo& list) { Outputs<DataModel::ParamValue>().Assign(list); }
    void SetOutputStringsInfo(const IStringsInfo& list) { Outputs<DataModel::StringValue>().Assign(list); }
    void SetOutputCurvesInfo(const ICurvesInfo& list) { Outputs<DataModel::CurveValue>().Assign(list); }
    void SetOutputSurfacesInfo(const ISurfacesInfo& list) { Outputs<DataModel::SurfaceValue>().Assign(list); }

    /// The descriptors of the inputs, or of the outputs, of any kind.
    template <class T>
    TInfoList<T>& Inputs()
    {
        return std::get<TInfoList<T>>(inputsInfo);
    }

    template <class T>
    TInfoList<T>& Outputs()
    {
        return std::get<TInfoList<T>>(outputsInfo);
    }

    /// In Hz; 0 until the first `Initialize`.
    double GetSampleRate() const { return sampleRate; }

    void SetTailLength(int samples) { tailLength = samples; }
    void SetLatency(int samples) { latency = samples; }

private:
    void ProcessTail(const FilterBlock& block);
    void Idle(const FilterBlock& block);
    void CountSilence(int count);

    TKindTuple<TInfoList> inputsInfo;
    TKindTuple<TInfoList> outputsInfo;
    double sampleRate = 0;
    int tailLength = 0;
    int latency = 0;
    int ioConfigurationIndex = DefaultConfiguration;
    std::int64_t silenceCounter = 0; // Samples since the last block that was not silent.
};
} // namespace Nuvrel::Audio::DSP
