#pragma once

#include "dsp/adapters/MidSideBlend.h"
#include "dsp/adapters/StereoToMidSideInfo.h"
#include "dsp/frame/Filter.h"
#include "dsp/properties/FilterPropertiesVariationsAdapter.h"
#include "dsp/streams/DynamicAudioStream.h"
#include "foundation/containers/VectorMux.h"

namespace Nuvrel::Audio::DSP
{
/// Runs an inner stereo filter between the encoding and the decoding of a `CMidSideBlend`.
///
/// It adds one parameter, before or after those of the inner filter, from which a derived class takes the mode of
/// the blend. It also relabels the "(L)" and "(R)" in the names of all descriptors. Everything else is the inner
/// filter's, which must have two inputs or none, and two outputs or none.
///
/// The mode starts at left and right. Only a block that is longer than all before it allocates.
class CMidSideAdapter : public virtual IFilter
{
public:
    CMidSideAdapter(const CMidSideAdapter&) = delete;
    CMidSideAdapter& operator=(const CMidSideAdapter&) = delete;

    const IConstFilterProductInfo& GetProductInfo() const override { return inner.GetProductInfo(); }
    void Initialize(double sampleRate, const FilterSetup& setup) override;
    void Uninitialize() override;

    const IParamsInfo& GetInputParamsInfo() const override { return mergedParams; }
    const IStringsInfo& GetInputStringsInfo() const override;
    const ICurvesInfo& GetInputCurvesInfo() const override;
    const ISurfacesInfo& GetInputSurfacesInfo() const override;
    const ICustomPropertiesInfo& GetInputCustomPropertiesInfo() const override;

    /// Takes the mode whether or not its parameter is flagged as changed.
    void SetProperties(const IConstFilterProperties& properties) override;

    const IProcessInfo* GetProcessInfo() const override { return inner.GetProcessInfo(); }
    const IIOConfiguration* GetIOConfiguration() const override { return inner.GetIOConfiguration(); }
    int GetTailLength() const override { return inner.GetTailLength(); }
    int GetLatency() const override { return inner.GetLatency(); }

    /// Both leave the audio of a block alone if it has fewer channels than the inner filter needs.
    /// In any case they leave the mode where the variations of the block end.
    void Process(const FilterBlock& block) override;
    bool ProcessSilence(const FilterBlock& block) override;
    void Reset() override { inner.Reset(); }

    IOutputDataSync* GetOutputDataSync() override { return inner.GetOutputDataSync(); }
    void ComputeOutputs() override { inner.ComputeOutputs(); }
    void UpdateOutputData() override { inner.UpdateOutputData(); }

    const IParamsInfo& GetOutputParamsInfo() const override;
    const IConstParamsValues& GetOutputParamsValues() const override;
    const IParamsInfo& GetPrivateOutputParamsInfo() const override { return privateParamsInfo; }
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

    const ILegacyPresets& GetLegacyPresets() const override { return inner.GetLegacyPresets(); }

protected:
    /// The inner filter must be fully constructed, and outlive the adapter. The texts replace "(L)" and "(R)".
    CMidSideAdapter(IFilter& inner, const char* firstText, const char* secondText, bool ownParamLast);

    /// A copy of `original`, around a copy of its inner filter.
    CMidSideAdapter(IFilter& inner, const CMidSideAdapter& original);

    /// Calls `SetModeTerm` with what the own parameter means for the blend. For order 0, `values` are those of all
    /// parameters; for a higher one, their variation vector of that order.
    virtual void SetAdapterParams(const IConstParamsValues& values, int order) = 0;

    void SetOwnParamInfo(const DataModel::Objects::IConstParamInfo& info) { ownParam[0] = info; }
    int GetOwnParamIndex() const { return ownParamLast ? mergedParams.GetCount() - 1 : 0; }
    void SetModeTerm(int order, double value) { blend.SetTerm(order, value); }

private:
    void MergeParams();
    int GetFirstInnerParam() const { return ownParamLast ? 0 : 1; }
    void BeginModeRamp(const IConstFilterPropertiesVariations* variations);
    void EndModeRamp(const IConstFilterPropertiesVariations* variations);
    FilterBlock AdaptVariations(FilterBlock block);
    const IConstAudioStreams* Encode(const FilterBlock& block);
    void Decode(const FilterBlock& block) const;

    IFilter& inner;
    const ChannelCounts channels;
    const bool ownParamLast;
    TKindTuple<TStereoToMidSideInfo> inputsInfo;
    TKindTuple<TStereoToMidSideInfo> outputsInfo;
    TStereoToMidSideInfo<DataModel::ParamValue> privateParamsInfo;
    TInfoList<DataModel::ParamValue> ownParam{1};
    Containers::TConstVectorMux<DataModel::Objects::IConstParamInfo> mergedParams;

    CMidSideBlend blend;
    CDynamicAudioStreams scratch{2};
    CFilterPropertiesVariationsAdapter innerVariations;
};
} // namespace Nuvrel::Audio::DSP
