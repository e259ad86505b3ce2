/*
 * Runs the bands of one signal in turn through a few shared scratch streams. A block takes its
 * parameters first: `ApplyCrossoverParams` turns switches and crossover values into state for the
 * bands and the splitter. `RunBands` then takes band after band out of the remainder, filters it,
 * fades it and merges it into the output. `producing` links the blocks: it tells whether the last
 * run left a band sounding, and while it is false, silent blocks skip the splitting and go through
 * `IdleBands`. `GetBandParams` holds the layout of the parameter list, which must match what
 * `BuildParamsInfo` declares.
 */
#include "dsp/multiband/MultibandFilter.h"

#include "dsp/multiband/CrossoverParamsBuilder.h"
#include "dsp/streams/EmptyStreams.h"
#include "dsp/streams/StreamOperations.h"
#include "foundation/numeric/Saturate.h"

#include <algorithm>

namespace Nuvrel::Audio::DSP
{
namespace
{

constexpr int bandsParam = 0;
constexpr double fadeMilliseconds = 10;

/// Once the input is silent, a band whose crossovers ring no louder than this counts as silent too.
constexpr float ringingThreshold = 0.01f;

/// Copies one band's values to their place in the row of all bands.
void CopyToRow(const IConstParamsValues& values, int band, IParamsValues& row)
{
    // With 3 values per band, band 2 fills places 6 to 8. The row must already have room for all
    // bands, which `Setup` sees to.
    for (int index = 0; index < values.GetCount(); ++index)
        row.SetValue(band * values.GetCount() + index, values.GetValue(index));
}

} // namespace

CBaseMultibandFilter::CBand::CBand(const CBand& other)
    : filter(other.filter->Clone()), bypass(other.bypass), fader(other.fader), bypassed(other.bypassed)
{
    // The copied bypass must work on this band's own clone, not on the filter of `other`.
    bypass.SetFilter(*filter);
}

int CBaseMultibandFilter::CBandStrings::GetCount() const
{
    // Counts on every band, as a clone of one filter, having as many strings as the first.
    return static_cast<int>(bands.size()) * bands.front().filter->GetOutputStringsValues().GetCount();
}

const char* CBaseMultibandFilter::CBandStrings::GetValue(int index) const
{
    // With 3 strings per band, index 7 is string 1 of band 2. The index must be below
    // `GetCount()`, which also rules out a division by zero when the bands have no strings.
    const int perBand = bands.front().filter->GetOutputStringsValues().GetCount();
    return bands[index / perBand].filter->GetOutputStringsValues().GetValue(index % perBand);
}

CBaseMultibandFilter::CBaseMultibandFilter(const IFilter& bandFilter, const CMultibandSettings& initialSettings)
    : settings(initialSettings), channels(CountChannels(bandFilter.GetProcessInfo())),
      bands(settings.bandCount, CBand(bandFilter)), splitter(channels.inputs, settings.slopeCount, settings.bandCount)
{
    // The descriptors come first, since `Setup` sizes the value lists by their counts.
    BuildParamsInfo();
    Setup();
}

CBaseMultibandFilter::CBaseMultibandFilter(const CBaseMultibandFilter& other)
    : IFilter(other), CBaseCoreDSPFilter(other), settings(other.settings), channels(other.channels), bands(other.bands),
      splitter(other.splitter), producing(other.producing), privateParamsInfo(other.privateParamsInfo)
{
    // The descriptors are copied, so `BuildParamsInfo` must not run here: it would append the
    // private ones a second time. The responses cannot be copied and are built anew from the
    // copied splitter.
    Setup();
}

void CBaseMultibandFilter::Initialize(double rate, const FilterSetup& setup)
{
    producing = false;
    splitter.SetSampleRate(rate);
    // The curves depend on the sample rate, so the next `UpdateOutputData` has to build them
    // again.
    frequenciesChanged = true;
    for (CBand& band : bands)
    {
        band.filter->Initialize(rate, setup);
        band.bypass.Initialize(*band.filter, rate, setup.maxBlockSize);
        band.bypass.SetFadeTime(fadeMilliseconds);
        band.fader.SetSampleRate(rate);
        band.fader.SetFadeTime(fadeMilliseconds);
    }
    CBaseCoreDSPFilter::Initialize(rate, setup);
}

void CBaseMultibandFilter::Uninitialize()
{
    for (CDynamicAudioStreams* scratch : {&remainder, &bandInput, &bandOutput})
        scratch->SetLength(0, true);
    for (const CBand& band : bands)
        band.filter->Uninitialize();
}

void CBaseMultibandFilter::SetProperties(const IConstFilterProperties& properties)
{
    for (int band = 0; band < GetBandCount(); ++band)
        SetBandProperties(band, properties);
    ApplyCrossoverParams(properties);
}

// The bands work side by side on the same block, so their tails overlap and do not add up.
int CBaseMultibandFilter::GetTailLength() const
{
    int longest = 0;
    for (const CBand& band : bands)
        longest = std::max(longest, band.filter->GetTailLength());
    return longest;
}

int CBaseMultibandFilter::GetLatency() const
{
    int longest = 0;
    for (const CBand& band : bands)
        longest = std::max(longest, band.filter->GetLatency());
    return longest;
}

void CBaseMultibandFilter::Process(const FilterBlock& block)
{
    // A block with missing or too few streams is dropped before anything is touched: the outputs,
    // the parameters and `producing` stay as they are.
    if (!block.inputs || !block.outputs || block.inputs->GetCount() < channels.inputs ||
        block.outputs->GetCount() < channels.outputs)
        return;

    if (block.variations)
        ApplyCrossoverParams(block.variations->GetStartProperties());
    // The block runs on the switches and slopes of its start, while the frequencies follow their
    // ramps. The end values are applied afterwards and count from the next block on.
    producing = RunBands(block, *block.inputs, false);
    if (block.variations)
        ApplyCrossoverParams(block.variations->GetEndProperties());
}

bool CBaseMultibandFilter::ProcessSilence(const FilterBlock& block)
{
    if (block.variations)
        ApplyCrossoverParams(block.variations->GetStartProperties());
    if (!block.outputs || (producing && block.outputs->GetCount() < channels.outputs))
        return false;

    // After the input stops, the bands keep running on silence until none of them is active. The
    // block that finds this out returns false, and later silent ones go to `IdleBands` until
    // `Process` sets `producing` again.
    if (producing)
        producing = RunBands(block, CEmptyStreams(channels.inputs, block.count), true);
    else
        IdleBands(block);

    if (block.variations)
        ApplyCrossoverParams(block.variations->GetEndProperties());
    return producing;
}

void CBaseMultibandFilter::Reset()
{
    for (CBand& band : bands)
    {
        band.filter->Reset();
        band.bypass.ResetFade();
        band.fader.Reset();
    }
    splitter.Reset();
}

void CBaseMultibandFilter::ComputeOutputs()
{
    for (const CBand& band : bands)
        band.filter->ComputeOutputs();
    // Must follow the loop, or the rows would hold the values from before this call.
    GatherParams();
}

void CBaseMultibandFilter::UpdateOutputData()
{
    // Clears the flag as it reads it, so the curves are built once however many blocks changed the
    // design. Code that needs `HaveFrequenciesChanged` must ask before this call.
    if (std::exchange(frequenciesChanged, false))
        responses.Build(splitter.GetDesign(), GetSampleRate());
    for (const CBand& band : bands)
        band.filter->UpdateOutputData();
}

CBaseMultibandFilter::CBandParams CBaseMultibandFilter::GetBandParams(int band) const
{
    const int own = GetBandFilter(0).GetInputParamsInfo().GetCount();
    // Each band takes 5 places besides the filter's own: bypass, mute and solo ahead, frequency
    // and slope behind. With 10 own parameters, band 2 starts at 1 + 2 * 15 = 31, its filter has
    // 34 to 43, and frequency and slope are 44 and 45. The last band has no crossover above it, so
    // its last two indexes lie past its parameters and must not be read.
    const int start = bandsParam + 1 + band * (own + 5);
    return {start, start + 1, start + 2, start + 3, start + 3 + own, start + 4 + own};
}

template <class Window>
void CBaseMultibandFilter::ShowBand(Window& window, int band) const
{
    // The bands' inputs of other kinds are not declared, so there are none to share out.
    const CBandParams params = GetBandParams(band);
    // The difference is the number of the filter's own parameters. That holds for the last band
    // too, though it has no frequency.
    window.SetRange(EPropertyKind::Params, params.first, params.frequency - params.first);
}

void CBaseMultibandFilter::BuildParamsInfo()
{
    // The builder's three switches stay on by default, and `GetBandParams` counts on their places.
    const CCrossoverParamsBuilder builder{.minFrequency = settings.minFrequency,
                                          .maxFrequency = settings.maxFrequency,
                                          .slopeCount = settings.slopeCount,
                                          .defaultSlope = settings.defaultSlope};
    const IFilter& band = GetBandFilter(0);
    builder.AddParams(Inputs<DataModel::ParamValue>(), band.GetInputParamsInfo(), GetBandCount());
    builder.AddBandCopies(Outputs<DataModel::ParamValue>(), band.GetOutputParamsInfo(), GetBandCount());
    builder.AddBandCopies(privateParamsInfo, band.GetPrivateOutputParamsInfo(), GetBandCount());
}

void CBaseMultibandFilter::Setup()
{
    remainder.SetCount(channels.inputs);
    bandInput.SetCount(channels.inputs);
    bandOutput.SetCount(channels.outputs);
    responses.Build(splitter.GetDesign(), GetSampleRate());

    outputParams.SetCount(GetOutputParamsInfo().GetCount());
    privateParams.SetCount(privateParamsInfo.GetCount());
    // Fills the rows at once, so that they can be read before the first `ComputeOutputs`.
    GatherParams();
}

void CBaseMultibandFilter::ApplyCrossoverParams(const IConstFilterProperties& properties)
{
    // Without a changed parameter the present design is kept. A single change is enough to work
    // out all bands and the crossovers in use again.
    if (!HasPropertyChanges(properties, EPropertyKind::Params))
        return;

    const IConstParamsValues& values = properties.GetParamsValues();
    const auto isOn = [&](int param) { return values.GetValue(param) > 0.5; };

    // Solo needs a pass of its own, because a band can be silenced by the solo of a later one.
    // With solo on band 1 alone, bands 0 and 2 fall silent; if band 1 is also muted, nothing is
    // heard.
    bool anySolo = false;
    for (int band = 0; band < GetBandCount(); ++band)
        anySolo |= isOn(GetBandParams(band).solo);

    for (int index = 0; index < GetBandCount(); ++index)
    {
        const CBandParams params = GetBandParams(index);
        const bool silenced = isOn(params.mute) || (anySolo && !isOn(params.solo));
        CBand& band = bands[index];
        band.bypassed = silenced || isOn(params.bypass);
        band.bypass.SetBypass(band.bypassed);
        band.fader.SetTarget(silenced);
    }

    // At least one band stays in use, since with none `RunBands` would never write the output.
    splitter.SetActiveBands(std::max(Core::SaturateToInt(values.GetValue(bandsParam)), 1));
    for (int crossover = 0; crossover < splitter.GetActiveBands() - 1; ++crossover)
    {
        const CBandParams params = GetBandParams(crossover);
        // The slope is held between 0 and `slopeCount`: with 10 slopes, 12 becomes 10 and -1
        // becomes 0.
        const int order = std::min(Core::RoundToInt(values.GetValue(params.slope)), settings.slopeCount);
        splitter.Design(crossover, values.GetValue(params.frequency), std::max(order, 0));
    }
    frequenciesChanged = true;
}

void CBaseMultibandFilter::SetBandProperties(int band, const IConstFilterProperties& properties)
{
    CFilterPropertiesAdapter window(properties);
    ShowBand(window, band);
    GetBandFilter(band).SetProperties(window);
}

FilterBlock CBaseMultibandFilter::GetBandBlock(const FilterBlock& block, int band)
{
    FilterBlock bandBlock = block;
    if (block.variations)
    {
        // All bands share this one adapter, so the variations of a returned block hold only until
        // the next call. Callers must finish one band before they ask for the next.
        bandVariations.SetSource(*block.variations);
        ShowBand(bandVariations, band);
        bandBlock.variations = &bandVariations;
    }
    return bandBlock;
}

CFrequencyRamp CBaseMultibandFilter::GetRamp(const FilterBlock& block, int crossover) const
{
    // Crossover n lies above band n, so its frequency is among the parameters of that band.
    return block.variations ? CFrequencyRamp(*block.variations, GetBandParams(crossover).frequency) : CFrequencyRamp();
}

bool CBaseMultibandFilter::RunBands(const FilterBlock& block, const IConstAudioStreams& inputs, bool inputIsSilent)
{
    for (CDynamicAudioStreams* scratch : {&remainder, &bandInput, &bandOutput})
        scratch->SetLength(block.count);
    // The splits work on a copy, as each takes a band out of the remainder. The input is not read
    // after this, so the output may share its memory.
    CopyStreams(inputs, remainder, block.count);

    const int activeBands = splitter.GetActiveBands();
    bool active = false;
    // With three bands in use, band 0 is split off at crossover 0, band 1 at crossover 1, and band
    // 2 gets what is left.
    for (int index = 0; index < activeBands; ++index)
    {
        if (index < activeBands - 1)
            splitter.SplitAtCrossover(index, remainder, bandInput, block.count, GetRamp(block, index));
        else
            CopyStreams(remainder, bandInput, block.count);

        CBand& band = bands[index];
        FilterBlock bandBlock = GetBandBlock(block, index);
        bandBlock.inputs = &bandInput;
        bandBlock.outputs = &bandOutput;
        // The splitter can ring on after the input has stopped, so silence is judged by what
        // reaches the band.
        if (inputIsSilent && AreStreamsSilent(bandInput, ringingThreshold))
        {
            // `|=` still calls the band when an earlier one is active, where `||` would skip it.
            active |= band.bypass.ProcessSilence(bandBlock);
        }
        else
        {
            band.bypass.Process(bandBlock);
            active = true;
        }
        band.fader.Process(bandOutput, CEmptyStreams(channels.outputs, block.count), bandOutput, block.count);

        // The first band overwrites the output, so nothing has to be cleared beforehand. Each
        // later one joins at the crossover below it, with the same ramp as the split there.
        if (index == 0)
            CopyStreams(bandOutput, *block.outputs, block.count);
        else
            splitter.MergeBand(index - 1, *block.outputs, bandOutput, block.count, GetRamp(block, index - 1));
    }

    // A band that is not in use must still have its settings when it comes back.
    for (int index = activeBands; block.variations && index < GetBandCount(); ++index)
    {
        // The end values come last, so the filter is left with them.
        SetBandProperties(index, block.variations->GetStartProperties());
        SetBandProperties(index, block.variations->GetEndProperties());
    }
    return active;
}

void CBaseMultibandFilter::IdleBands(const FilterBlock& block)
{
    // Covers the bands out of use too, so parameter changes also reach them during silence.
    for (int index = 0; index < GetBandCount(); ++index)
    {
        FilterBlock bandBlock = GetBandBlock(block, index);
        bandBlock.inputs = nullptr;
        bands[index].bypass.ProcessSilence(bandBlock);
    }
    // The bands were given the block's own outputs, so the clearing comes last to remove whatever
    // they may have written.
    ClearStreams(*block.outputs);
}

void CBaseMultibandFilter::GatherParams()
{
    for (int band = 0; band < GetBandCount(); ++band)
    {
        CopyToRow(GetBandFilter(band).GetOutputParamsValues(), band, outputParams);
        CopyToRow(GetBandFilter(band).GetPrivateOutputParamsValues(), band, privateParams);
    }
}

} // namespace Nuvrel::Audio::DSP
