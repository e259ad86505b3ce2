/*
 * Derives the output curves of a multiband mixer, in dB, from the curves of its band filters.
 * `ListSources` decides which band curve and which bands feed each output, and `WireCurves` links
 * the functions: a term for each band, their sum, then the conversion to dB. `UpdateOutputData`
 * lets the base class update, wires again and marks the outputs affected. `sources`, `gains` and
 * `curves` run in parallel, with one entry for each output curve.
 */
#include "filters/mixer/CorvelMixerCore.h"

#include "dsp/descriptors/Maker.h"

namespace PluginsFilters
{

using namespace Nuvrel;
using namespace Nuvrel::DataModel::Objects;

// `gains` and `curves` take their size from `sources`, which must therefore be initialised before
// them.
CBaseMixerCore::CBaseMixerCore(const IFilter& bandFilter, const CMixerCoreSettings& coreSettings)
    : CBaseMultibandFilter(bandFilter, coreSettings.multiband), sources(ListSources(coreSettings)),
      gains(sources.size()), curves(static_cast<int>(sources.size()))
{
    WireCurves();
    SetCurvesInfo(coreSettings.summedCurves.size());
}

// `gains` is made anew rather than copied, and wiring then links the curves to the band filters of
// this object instead of those of `other`.
CBaseMixerCore::CBaseMixerCore(const CBaseMixerCore& other)
    : IFilter(other), CBaseMultibandFilter(other), sources(other.sources), gains(sources.size()), curves(other.curves)
{
    WireCurves();
}

const DSP::IConstFilterProductInfo& CBaseMixerCore::GetProductInfo() const
{
    static const DSP::CFilterProductInfo info(DSP::MakerName, "Corvel Mixer Core", "1.0", DSP::MakerCopyright, "");
    return info;
}

void CBaseMixerCore::UpdateOutputData()
{
    // Asked before the base class updates, so that the answer concerns the change now being
    // handled.
    const bool designChanged = HaveFrequenciesChanged();
    CBaseMultibandFilter::UpdateOutputData();
    // Whether a band is processed or audible decides which functions are linked, so the links are
    // renewed at each update.
    WireCurves();

    for (int curve = 0; curve < curves.GetCount(); ++curve)
    {
        if (designChanged || HasBandCurveChanged(sources[curve]))
            curves.MarkChanged(curve);
    }
    // Cleared only after all outputs have been checked, since a summed curve and a curve of one
    // band may depend on the same flag.
    for (int band = 0; band < GetBandCount(); ++band)
        DSP::ClearAllFlags(GetBandFilter(band).GetOutputCurvesChanges());
}

// Summed curves come first, one entry each over all bands; then each per-band curve gets one entry
// for every band. With three bands, summed curve 0 and per-band curve 1, the list is {0, 0, 3},
// {1, 0, 1}, {1, 1, 1}, {1, 2, 1}.
std::vector<CBaseMixerCore::CCurveSource> CBaseMixerCore::ListSources(const CMixerCoreSettings& coreSettings)
{
    const int bandCount = coreSettings.multiband.bandCount;
    std::vector<CCurveSource> list;
    for (const int bandCurve : coreSettings.summedCurves)
        list.push_back({bandCurve, 0, bandCount});
    for (const int bandCurve : coreSettings.perBandCurves)
    {
        for (int band = 0; band < bandCount; ++band)
            list.push_back({bandCurve, band, 1});
    }
    return list;
}

void CBaseMixerCore::SetCurvesInfo(std::size_t summedCount)
{
    constexpr double gainRange = 60;
    const CParamInfo frequency(EParamType::Real, 20, 22000, 20, "Frequency", "Hz");
    for (std::size_t curve = 0; curve < sources.size(); ++curve)
    {
        // Relies on the order of `ListSources`: the first `summedCount` curves default to 0 dB,
        // the curves of single bands to -60 dB.
        const CParamInfo gain(EParamType::Real, -gainRange, gainRange, curve < summedCount ? 0 : -gainRange, "Gain",
                              "dB");
        Outputs<DataModel::CurveValue>().Append({"", "", frequency, gain});
    }
}

void CBaseMixerCore::WireCurves()
{
    for (int curve = 0; curve < curves.GetCount(); ++curve)
    {
        const auto [bandCurve, firstBand, bandCount] = sources[curve];
        auto& [terms, sum] = gains[curve];
        // Sized before the loop, so that the terms stay where they are while they are linked into
        // `sum`.
        terms.resize(bandCount);
        sum.SetCount(bandCount);
        for (int term = 0; term < bandCount; ++term)
        {
            const int band = firstBand + term;
            const Math::IFunction& own = GetBandFilter(band).GetOutputCurvesValues().GetValue(bandCurve);
            terms[term].SetCount(2);
            // A band that is not processed counts with a gain of one, which leaves just its band
            // response. One that is not audible gets the zero response below and adds nothing to
            // the sum.
            terms[term].SetFunction(0, IsBandProcessed(band) ? own : DSP::GetUnitResponse());
            terms[term].SetFunction(1, IsBandAudible(band) ? *GetResponses().GetBandResponse(band)
                                                           : DSP::GetZeroResponse());
            sum.SetFunction(term, terms[term]);
        }

        curves[curve].SetCount(2);
        // The order matters: the sum is taken first and its result is converted to dB.
        curves[curve].SetFunction(0, sum);
        curves[curve].SetFunction(1, dBFunction);
    }
}

bool CBaseMixerCore::HasBandCurveChanged(const CCurveSource& source) const
{
    // Looks only at the bands that feed this output: {0, 0, 3} checks curve 0 of bands 0, 1 and 2,
    // while {1, 2, 1} checks curve 1 of band 2 alone.
    for (int band = source.firstBand; band < source.firstBand + source.bandCount; ++band)
    {
        if (GetBandFilter(band).GetOutputCurvesChanges().GetItem(source.bandCurve)->IsDirty())
            return true;
    }
    return false;
}

} // namespace PluginsFilters
