#pragma once

#include "dsp/algorithms/CrossFader.h"
#include "dsp/frame/BaseCoreDSPFilter.h"
#include "dsp/frame/FilterBypassManager.h"
#include "dsp/multiband/BandSplitter.h"
#include "dsp/multiband/MultibandResponses.h"
#include "dsp/multiband/MultibandSettings.h"
#include "dsp/properties/FilterPropertiesVariationsAdapter.h"

namespace Nuvrel::Audio::DSP
{

/// Splits its input into bands, runs a clone of one filter on each, and sums the results.
///
/// Each band can be bypassed, muted or soloed without a click; mute holds over solo, and a solo counts even on a band
/// that is not in use. `CCrossoverParamsBuilder` describes the parameters. The output parameters and strings are those
/// of the bands, one band after the other. Only a block that is longer than all before it allocates.
class CBaseMultibandFilter : public CBaseCoreDSPFilter
{
public:
    const IConstFilterProductInfo& GetProductInfo() const override { return GetBandFilter(0).GetProductInfo(); }
    const IProcessInfo* GetProcessInfo() const override { return GetBandFilter(0).GetProcessInfo(); }
    const IIOConfiguration* GetIOConfiguration() const override { return GetBandFilter(0).GetIOConfiguration(); }
    IOutputDataSync* GetOutputDataSync() override { return GetBandFilter(0).GetOutputDataSync(); }

    void Initialize(double rate, const FilterSetup& setup) override;
    void Uninitialize() override;
    void SetProperties(const IConstFilterProperties& properties) override;

    /// The largest among the bands.
    int GetTailLength() const override;
    int GetLatency() const override;

    void Process(const FilterBlock& block) override;
    bool ProcessSilence(const FilterBlock& block) override;
    void Reset() override;
    void ComputeOutputs() override;
    void UpdateOutputData() override;

    const IConstParamsValues& GetOutputParamsValues() const override { return outputParams; }
    const IParamsInfo& GetPrivateOutputParamsInfo() const override { return privateParamsInfo; }
    const IConstParamsValues& GetPrivateOutputParamsValues() const override { return privateParams; }
    const TIOutputValues<DataModel::StringValue>& GetOutputStringsValues() const override { return outputStrings; }

protected:
    CBaseMultibandFilter(const IFilter& bandFilter, const CMultibandSettings& initialSettings);
    CBaseMultibandFilter(const CBaseMultibandFilter& other);

    int GetBandCount() const { return settings.bandCount; }
    IFilter& GetBandFilter(int band) const { return *bands[band].filter; }

    /// Whether the band's filter is in the path of its signal, and whether that signal reaches the output.
    bool IsBandProcessed(int band) const { return !bands[band].bypassed; }
    bool IsBandAudible(int band) const { return band < splitter.GetActiveBands() && !bands[band].fader.GetTarget(); }

    /// Whether any parameter has changed since the responses were built, which `UpdateOutputData` does.
    bool HaveFrequenciesChanged() const { return frequenciesChanged; }
    const CMultibandResponses& GetResponses() const { return responses; }

private:
    struct CBand
    {
        explicit CBand(const IFilter& prototype) : filter(prototype.Clone()) {}
        CBand(const CBand& other);

        std::unique_ptr<IFilter> filter;
        CFilterBypassManager bypass;
        CCrossFader fader; // From the output of the band to silence.
        bool bypassed = false;
    };

    /// The output strings of all bands in a row, which stay theirs.
    class CBandStrings final : public virtual TIOutputValues<DataModel::StringValue>
    {
    public:
        explicit CBandStrings(const std::vector<CBand>& allBands) : bands(allBands) {}

        int GetCount() const override;
        const char* GetValue(int index) const override;

    private:
        const std::vector<CBand>& bands;
    };

    /// The indexes of the parameters of one band, and of the crossover above it.
    struct CBandParams
    {
        int bypass, mute, solo, first, frequency, slope;
    };

    CBandParams GetBandParams(int band) const;
    template <class Window>
    void ShowBand(Window& window, int band) const;

    void BuildParamsInfo();
    void Setup();
    void ApplyCrossoverParams(const IConstFilterProperties& properties);
    void SetBandProperties(int band, const IConstFilterProperties& properties);
    FilterBlock GetBandBlock(const FilterBlock& block, int band);
    CFrequencyRamp GetRamp(const FilterBlock& block, int crossover) const;
    bool RunBands(const FilterBlock& block, const IConstAudioStreams& inputs, bool inputIsSilent);
    void IdleBands(const FilterBlock& block);
    void GatherParams();

    CMultibandSettings settings;
    ChannelCounts channels;
    std::vector<CBand> bands;
    CBandSplitter splitter;
    bool producing = false;

    CMultibandResponses responses;
    bool frequenciesChanged = true;

    CDynamicAudioStreams remainder;
    CDynamicAudioStreams bandInput;
    CDynamicAudioStreams bandOutput;
    CFilterPropertiesVariationsAdapter bandVariations;

    TInfoList<DataModel::ParamValue> privateParamsInfo;
    CDynamicParamsValues outputParams;
    CDynamicParamsValues privateParams;
    CBandStrings outputStrings{bands};
};

/// A multiband filter whose bands each start as a default `TBandFilter`. A derived class adds `Clone`.
template <class TBandFilter>
class TMultibandFromFilterBase : public CBaseMultibandFilter
{
public:
    explicit TMultibandFromFilterBase(const CMultibandSettings& initialSettings)
        : CBaseMultibandFilter(TBandFilter(), initialSettings)
    {
    }
};

} // namespace Nuvrel::Audio::DSP
