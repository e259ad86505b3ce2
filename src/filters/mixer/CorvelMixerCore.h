#pragma once

#include "dsp/frame/OutputCurves.h"
#include "dsp/multiband/MultibandFilter.h"
#include "dsp/responses/TodBFunction.h"
#include "math/functions/FunctionsComposition.h"

namespace PluginsFilters
{

namespace DSP = Nuvrel::Audio::DSP;

/// The shape of a mixer core, and which output curves of its band filter it shows. Those are linear gains.
struct CMixerCoreSettings
{
    std::vector<int> perBandCurves; ///< Shown once for each band.
    std::vector<int> summedCurves;  ///< Shown once, summed over the bands.
    DSP::CMultibandSettings multiband;
};

/// Adds to a multiband filter its frequency responses in dB: each band's own gain times that of its crossovers.
///
/// The summed curves come first, then each per-band curve for all bands in turn. A bypassed band shows its crossovers
/// alone, and one that is silenced or not in use shows -200 dB.
class CBaseMixerCore : public DSP::CBaseMultibandFilter
{
public:
    const DSP::IConstFilterProductInfo& GetProductInfo() const override;
    void UpdateOutputData() override;
    const DSP::TIOutputValues<Nuvrel::DataModel::CurveValue>& GetOutputCurvesValues() const override { return curves; }
    DSP::IChangeFlags& GetOutputCurvesChanges() override { return curves.GetChanges(); }

protected:
    CBaseMixerCore(const IFilter& bandFilter, const CMixerCoreSettings& coreSettings);
    CBaseMixerCore(const CBaseMixerCore& other);

private:
    using CProduct = Nuvrel::Math::TFunctionsOperation<Nuvrel::Math::FunctionsLibrary::Product>;
    using CSum = Nuvrel::Math::TFunctionsOperation<Nuvrel::Math::FunctionsLibrary::Sum>;

    /// What one published curve is made of: one curve of the band filter, summed over a run of bands.
    struct CCurveSource
    {
        int bandCurve;
        int firstBand;
        int bandCount;
    };

    /// The linear gain of one published curve, with a term for each band.
    struct CGain
    {
        std::vector<CProduct> terms;
        CSum sum;
    };

    static std::vector<CCurveSource> ListSources(const CMixerCoreSettings& coreSettings);
    void SetCurvesInfo(std::size_t summedCount);
    void WireCurves();
    bool HasBandCurveChanged(const CCurveSource& source) const;

    std::vector<CCurveSource> sources;
    std::vector<CGain> gains;
    DSP::Algorithm::CTodBFunction dBFunction;
    DSP::TOutputCurves<Nuvrel::Math::CFunctionsComposition> curves;
};

/// The core of a multiband mixer whose bands are each a `TBandFilter`.
template <class TBandFilter>
class TCorvelMixerCore final : public CBaseMixerCore
{
public:
    explicit TCorvelMixerCore(const CMixerCoreSettings& coreSettings) : CBaseMixerCore(TBandFilter(), coreSettings) {}

    std::unique_ptr<IFilter> Clone() const override { return std::make_unique<TCorvelMixerCore>(*this); }
};

} // namespace PluginsFilters
