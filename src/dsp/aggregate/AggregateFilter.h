#pragma once

#include "dsp/aggregate/FilterItem.h"
#include "dsp/aggregate/MergedLists.h"
#include "dsp/frame/EmptyLists.h"

namespace Nuvrel::Audio::DSP
{

/// A filter that is made of other filters, and shows a chosen part of their parameters and outputs as its own.
///
/// It is built once, before it is initialised: add a sub-filter, map what it exposes, and go on to the next. Each
/// building operation acts on the sub-filter added last, and does nothing while there is none. The merged lists are in
/// the order of mapping. How the audio passes through the sub-filters is left to a derived class.
class CAggregateFilter : public virtual IFilter
{
public:
    /// `capacity` is the expected number of sub-filters.
    explicit CAggregateFilter(int capacity);

    /// A copy owns clones of all sub-filters, also of those that were borrowed.
    CAggregateFilter(const CAggregateFilter& other);

    virtual void SetProductInfo(const IConstFilterProductInfo& info) { productInfo.CopyFrom(info); }

    /// A borrowed sub-filter must outlive its use. Null is ignored.
    void AddFilter(Core::TOwnership<IFilter> filter);

    /// Adds a switch that reads "On" while the sub-filter runs. Returns its index, or `NoParam` if it has one already.
    int AddBypassParam(const char* name, bool onByDefault);

    /// Makes an existing merged parameter that switch.
    void UseParamAsBypass(int mergedIndex);

    /// The fade of all switches, at first 10 ms.
    void SetBypassFadeTime(double milliseconds);

    /// Gives a parameter that is not exposed another value than its default.
    void SetParamValue(int index, double value);

    /// Exposes one input or output, which must exist, under its own descriptor or a copy of the replacement.
    void MapInputParam(int index, const DataModel::Objects::IConstParamInfo* replacement = nullptr);
    void MapOutputParam(int index, const DataModel::Objects::IConstParamInfo* replacement = nullptr);
    void MapPrivateOutputParam(int index, const DataModel::Objects::IConstParamInfo* replacement = nullptr);
    void MapOutputString(int index, const DataModel::Objects::IConstStringInfo* replacement = nullptr);
    void MapOutputCurve(int index, const DataModel::Objects::IConstCurveInfo* replacement = nullptr);
    void MapOutputSurface(int index, const DataModel::Objects::IConstSurfaceInfo* replacement = nullptr);
    void MapOutputCustomProperty(int index, const DataModel::Objects::IConstCustomPropertyInfo* replacement = nullptr);

    /// Exposes all of a kind, with their names between a prefix and a suffix.
    void MapInputParams(const char* prefix = nullptr, const char* suffix = nullptr);
    void MapOutputParams(const char* prefix = nullptr, const char* suffix = nullptr);
    void MapPrivateOutputParams(const char* prefix = nullptr, const char* suffix = nullptr);
    void MapOutputStrings(const char* prefix = nullptr, const char* suffix = nullptr);
    void MapOutputCurves(const char* prefix = nullptr, const char* suffix = nullptr);
    void MapOutputSurfaces(const char* prefix = nullptr, const char* suffix = nullptr);
    void MapOutputCustomProperties(const char* prefix = nullptr, const char* suffix = nullptr);

    const IConstFilterProductInfo& GetProductInfo() const override { return productInfo; }

    /// Each sub-filter applies its own defaults, if asked to; those of the merged descriptors are not applied.
    void Initialize(double sampleRate, const FilterSetup& setup) override;
    void Uninitialize() override;
    void SetProperties(const IConstFilterProperties& properties) override;
    void Reset() override;
    void ComputeOutputs() override;
    void UpdateOutputData() override;

    /// As many inputs, and as many outputs, as any sub-filter has.
    const IProcessInfo* GetProcessInfo() const override { return &processInfo; }
    const IIOConfiguration* GetIOConfiguration() const override { return &processInfo; }

    IOutputDataSync* GetOutputDataSync() override { return nullptr; }
    const ILegacyPresets& GetLegacyPresets() const override { return NoLegacyPresets(); }

    const IParamsInfo& GetInputParamsInfo() const override { return inputParams.GetDescriptors(); }
    const IStringsInfo& GetInputStringsInfo() const override { return NoDescriptors<DataModel::StringValue>(); }
    const ICurvesInfo& GetInputCurvesInfo() const override { return NoDescriptors<DataModel::CurveValue>(); }
    const ISurfacesInfo& GetInputSurfacesInfo() const override { return NoDescriptors<DataModel::SurfaceValue>(); }
    const ICustomPropertiesInfo& GetInputCustomPropertiesInfo() const override
    {
        return NoDescriptors<DataModel::CustomPropertyValue>();
    }

    const IParamsInfo& GetOutputParamsInfo() const override { return outputParams.GetInfo().GetDescriptors(); }
    const IConstParamsValues& GetOutputParamsValues() const override { return outputParams; }
    const IParamsInfo& GetPrivateOutputParamsInfo() const override { return privateParams.GetInfo().GetDescriptors(); }
    const IConstParamsValues& GetPrivateOutputParamsValues() const override { return privateParams; }
    const IStringsInfo& GetOutputStringsInfo() const override { return strings.GetInfo().GetDescriptors(); }
    const TIOutputValues<DataModel::StringValue>& GetOutputStringsValues() const override { return strings; }
    IChangeFlags& GetOutputStringsChanges() override { return strings.GetChanges(); }
    const ICurvesInfo& GetOutputCurvesInfo() const override { return curves.GetInfo().GetDescriptors(); }
    const TIOutputValues<DataModel::CurveValue>& GetOutputCurvesValues() const override { return curves; }
    IChangeFlags& GetOutputCurvesChanges() override { return curves.GetChanges(); }
    const ISurfacesInfo& GetOutputSurfacesInfo() const override { return surfaces.GetInfo().GetDescriptors(); }
    const TIOutputValues<DataModel::SurfaceValue>& GetOutputSurfacesValues() const override { return surfaces; }
    IChangeFlags& GetOutputSurfacesChanges() override { return surfaces.GetChanges(); }
    const ICustomPropertiesInfo& GetOutputCustomPropertiesInfo() const override
    {
        return customProperties.GetInfo().GetDescriptors();
    }
    const TIOutputValues<DataModel::CustomPropertyValue>& GetOutputCustomPropertiesValues() const override
    {
        return customProperties;
    }
    IChangeFlags& GetOutputCustomPropertiesChanges() override { return customProperties.GetChanges(); }

protected:
    /// The block as one item gets it, with its share of the variations. That share is valid until the next call.
    FilterBlock GetItemBlock(CFilterItem& item, const FilterBlock& block);

    std::vector<CFilterItem> items;

private:
    template <class T>
    void MapOutput(TMergedOutputs<T>& outputs, int index, const DataModel::TIConstInfo<T>* replacement);

    template <class T>
    void MapOutputs(TMergedOutputs<T>& outputs, const char* prefix, const char* suffix);

    CFilterProductInfo productInfo;
    CProcessInfo processInfo;
    double bypassFadeTime = 10;

    // Handed to each sub-filter in turn, and large enough for any of them.
    CFilterProperties scratchProperties;
    CFilterPropertiesVariations scratchVariations;

    TMergedInfo<DataModel::ParamValue> inputParams{&IFilter::GetInputParamsInfo};
    TMergedOutputs<DataModel::ParamValue> outputParams;
    TMergedOutputs<DataModel::ParamValue> privateParams{&IFilter::GetPrivateOutputParamsInfo,
                                                        &IFilter::GetPrivateOutputParamsValues};
    TMergedOutputs<DataModel::StringValue> strings;
    TMergedOutputs<DataModel::CurveValue> curves;
    TMergedOutputs<DataModel::SurfaceValue> surfaces;
    TMergedOutputs<DataModel::CustomPropertyValue> customProperties;
};

} // namespace Nuvrel::Audio::DSP
