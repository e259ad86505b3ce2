/*
 * Lays out the parameters of a multiband filter: the number of bands, then for each band its
 * enabled switches, its copies of the band parameters and, except after the last band, the
 * frequency and slope of the crossover above it. `AddParams` appends in that order and
 * `GetParamsCount` predicts the total, so a change to one needs the same change in the other.
 */
#include "dsp/multiband/CrossoverParamsBuilder.h"

#include "datamodel/mapping/Rounding.h"
#include "datamodel/text/EnumToText.h"
#include "datamodel/text/ParamValueToText.h"

#include <cmath>

namespace Nuvrel::Audio::DSP
{
namespace
{

using namespace DataModel::Objects;
using Core::CCharString;

// The frequency and the slope that `AddParams` appends between two bands. `GetParamsCount` relies
// on this number.
constexpr int paramsPerCrossover = 2;
constexpr int decibelsPerOrder = 6;

std::unique_ptr<IParamValueToText> WholeNumber()
{
    return std::make_unique<CParamValueToText>("%.0f");
}

void AppendForBand(CCrossoverParamsBuilder::CParamList& list, const IConstParamInfo& descriptor, int band)
{
    const CCharString name = CCharString::Formatted("B%d ", band + 1) + descriptor.GetName();
    // Only the appended copy is renamed: `Mute` for band 0 becomes `B1 Mute`.
    list.Append(CParamInfo(descriptor)).SetName(name.GetCString());
}

void AppendAllForBand(CCrossoverParamsBuilder::CParamList& list, const IParamsInfo& descriptors, int band)
{
    for (int index = 0; index < descriptors.GetCount(); ++index)
        AppendForBand(list, *descriptors.GetItem(index), band);
}

CParamInfo Switch(const char* name)
{
    return {EParamType::Boolean, 0, 1, 0, name, "", "", std::make_unique<CEnumToText>("Off;On")};
}

/// The frequency that lies a fraction of the way between two others, in octaves.
double Between(double from, double to, double fraction)
{
    // Needs positive frequencies. Halfway from 80 to 22000 is their geometric mean, about 1327.
    return std::pow(from, 1 - fraction) * std::pow(to, fraction);
}

/// The lower half of the crossovers strides through the audible range, and the upper half divides what is left.
double GetDefaultFrequency(int crossover, int bandCount, double maxFrequency)
{
    constexpr double lowestDefault = 80;
    constexpr double audibleLimit = 22000;
    // Four bands with a `maxFrequency` of 22000 get about 80, 1327 and 5402 Hz. The fraction in
    // the upper half stays below 1, so the defaults there stop short of `maxFrequency`.
    const double step = 2.0 / bandCount;
    const int lastLow = bandCount / 2 - 1;
    if (crossover <= lastLow)
        return Between(lowestDefault, audibleLimit, crossover * step);
    return Between(Between(lowestDefault, maxFrequency, lastLow * step), maxFrequency, (crossover - lastLow) * step);
}

CParamInfo Frequency(const CCrossoverParamsBuilder& builder, int crossover, int bandCount)
{
    const double frequency = GetDefaultFrequency(crossover, bandCount, builder.maxFrequency);
    return {EParamType::Real,
            builder.minFrequency,
            builder.maxFrequency,
            RoundToDigits(frequency, builder.frequencyDigits),
            CCharString::Formatted("Freq %d-%d", crossover + 1, crossover + 2).GetCString(),
            "Hz",
            "",
            WholeNumber(),
            std::make_unique<CLogPositionMapper>(EParamType::Real, builder.minFrequency, builder.maxFrequency)};
}

CParamInfo Slope(const CCrossoverParamsBuilder& builder, int crossover)
{
    CCharString slopes;
    // A `slopeCount` of 3 gives "6 dB/oct;12 dB/oct;18 dB/oct", one text for each order from 1 up.
    for (int order = 1; order <= builder.slopeCount; ++order)
        slopes += CCharString::Formatted("%s%d dB/oct", order > 1 ? ";" : "", order * decibelsPerOrder);

    CParamInfo slope(EParamType::Integer, 1, builder.slopeCount, builder.defaultSlope);
    slope.SetName(CCharString::Formatted("Slope %d-%d", crossover + 1, crossover + 2).GetCString());
    slope.SetValueToText(std::make_unique<CEnumToText>(slopes.GetCString(), 1));
    return slope;
}

} // namespace

int CCrossoverParamsBuilder::GetParamsCount(const IParamsInfo& bandParams, int bandCount) const
{
    // Each enabled switch counts as 1. Three bands with all switches and 4 band parameters give 1
    // + 3 * 7 + 2 * 2 = 26.
    return 1 + bandCount * (hasBypass + hasMute + hasSolo + bandParams.GetCount()) +
           (bandCount - 1) * paramsPerCrossover;
}

void CCrossoverParamsBuilder::AddParams(CParamList& list, const IParamsInfo& bandParams, int bandCount) const
{
    // Rounds up, so that a maximum of 5 bands starts with 3, and a maximum of 1 with 1.
    const int defaultBands = (bandCount + 1) / 2;
    list.Append(CParamInfo(EParamType::Integer, 1, bandCount, defaultBands, "Bands", "", "", WholeNumber()));
    for (int band = 0; band < bandCount; ++band)
    {
        if (hasBypass)
            AppendForBand(list, Switch("Bypass"), band);
        if (hasMute)
            AppendForBand(list, Switch("Mute"), band);
        if (hasSolo)
            AppendForBand(list, Switch("Solo"), band);
        AppendAllForBand(list, bandParams, band);
        if (band < bandCount - 1)
        {
            list.Append(Frequency(*this, band, bandCount));
            list.Append(Slope(*this, band));
        }
    }
}

// Appends the band parameters alone, without switches or crossovers, so a parameter lies at band *
// `bandParams.GetCount()` + index, counted from the first one appended here.
void CCrossoverParamsBuilder::AddBandCopies(CParamList& list, const IParamsInfo& bandParams, int bandCount)
{
    for (int band = 0; band < bandCount; ++band)
        AppendAllForBand(list, bandParams, band);
}

} // namespace Nuvrel::Audio::DSP
