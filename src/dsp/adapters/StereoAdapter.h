#pragma once

#include "dsp/adapters/MonoToStereoInfo.h"
#include "dsp/frame/Filter.h"
#include "dsp/frame/OutputDataSyncMux.h"
#include "foundation/containers/VectorMux.h"

namespace Nuvrel::Audio::DSP
{
/// Presents two mono filters of one class as a stereo filter: the left one has channel 0, the right one channel 1.
///
/// Both get the same input values. Each list of outputs holds those of the left filter, with " (L)" after their
/// names, and then those of the right one, with " (R)". The tail and the latency are the longer of the two.
///
/// A block must have as many channels as the adapter declares. No sample is copied, and no block allocates.
class CStereoAdapter : public virtual IFilter
{
public:
    CStereoAdapter(const CStereoAdapter&) = delete;
    CStereoAdapter& operator=(const CStereoAdapter&) = delete;

    const IConstFilterProductInfo& GetProductInfo() const override { return left.GetProductInfo(); }
    void Initialize(double sampleRate, const FilterSetup& setup) override;
    void Uninitialize() override;

    const IParamsInfo& GetInputParamsInfo() const override { return left.GetInputParamsInfo(); }
    const IStringsInfo& GetInputStringsInfo() const override { return left.GetInputStringsInfo(); }
    const ICurvesInfo& GetInputCurvesInfo() const override { return left.GetInputCurvesInfo(); }
    const ISurfacesInfo& GetInputSurfacesInfo() const override { return left.GetInputSurfacesInfo(); }
    const ICustomPropertiesInfo& GetInputCustomPropertiesInfo() const override
    {
        return left.GetInputCustomPropertiesInfo();
    }
    void SetProperties(const IConstFilterProperties& properties) override;

    const IProcessInfo* GetProcessInfo() const override { return &processInfo; }
    const IIOConfiguration* GetIOConfiguration() const override { return &processInfo; }
    int GetTailLength() const override;
    int GetLatency() const override;
    void Process(const FilterBlock& block) override;

    /// True while either filter is still at work.
    bool ProcessSilence(const FilterBlock& block) override;
    void Reset() override;

    /// One counter for both filters; null if neither has one.
    IOutputDataSync* GetOutputDataSync() override { return outputSync.HasCounter() ? &outputSync : nullptr; }
    void ComputeOutputs() override;

    /// The two filters may replace their lists of values during this call, but never their lists of flags.
    void UpdateOutputData() override;

    const IParamsInfo& GetOutputParamsInfo() const override;
    const IConstParamsValues& GetOutputParamsValues() const override;
    const IParamsInfo& GetPrivateOutputParamsInfo() const override { return privateParams.descriptors; }
    const IConstParamsValues& GetPrivateOutputParamsValues() const override { return privateParams.values; }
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

    const ILegacyPresets& GetLegacyPresets() const override { return left.GetLegacyPresets(); }

protected:
    /// Both filters must be fully constructed, and outlive the adapter.
    CStereoAdapter(IFilter& left, IFilter& right);

private:
    /// The outputs of one kind, of both filters.
    template <class T>
    struct TOutputs
    {
        TMonoToStereoInfo<T> descriptors;
        Containers::TConstValueVectorMux<T> values;
    };

    void ProcessChannel(IFilter& mono, int channel, FilterBlock block) const;
    bool ProcessSilentChannel(IFilter& mono, int channel, FilterBlock block) const;
    void JoinOutputValues();

    IFilter& left;
    IFilter& right;
    const CProcessInfo processInfo;
    const ChannelCounts channels;
    COutputDataSyncMux outputSync;
    TKindTuple<TOutputs> outputs;
    TOutputs<DataModel::ParamValue> privateParams;
    TPerKind<Containers::TVectorMux<Core::IDirty>> outputChanges; // That of the parameters is not used.
};
} // namespace Nuvrel::Audio::DSP
