#pragma once

#include "dsp/analyzer/FFTAnalyzer.h"
#include "dsp/frame/BaseCoreDSPFilter.h"
#include "dsp/frame/OutputCurves.h"

namespace Nuvrel::Audio::DSP::Filters
{

/// How many channels an analyser measures, and the axes of its curves in Hz and dB.
struct SpectrumAnalyzerSetup
{
    int channels = 0;
    double minFrequency = 0;
    double maxFrequency = 0;
    double minGain = 0;
};

/// A filter without audio outputs that publishes two curves for each input: its spectrum, then the maxima of that.
///
/// It adapts to a new sample rate when it is next given its parameters. That allocates if the transform grows.
class CSpectrumAnalyzer final : public CBaseCoreDSPFilter
{
public:
    enum EParam
    {
        Precision,
        Speed,
        Attack,
        Release,
        PeakReset,
        AbsThreshold,
        RelThreshold
    };

    explicit CSpectrumAnalyzer(const SpectrumAnalyzerSetup& setup);
    CSpectrumAnalyzer(const CSpectrumAnalyzer& other);

    std::unique_ptr<IFilter> Clone() const override { return std::make_unique<CSpectrumAnalyzer>(*this); }
    const IConstFilterProductInfo& GetProductInfo() const override;
    const IProcessInfo* GetProcessInfo() const override { return &processInfo; }
    int GetTailLength() const override;
    void UpdateOutputData() override;
    const TIOutputValues<DataModel::CurveValue>& GetOutputCurvesValues() const override { return curves; }
    IChangeFlags& GetOutputCurvesChanges() override { return curves.GetChanges(); }

private:
    using CAnalyzer = Algorithm::TFFTAnalyzer<float>;

    struct CChannel
    {
        CAnalyzer analyzer;
        bool ready = false; // Computed, but not yet published.
    };

    void SetParams(const IConstParamsValues& values) override;
    void OnReset() override;
    void ProcessBlock(const IConstAudioStreams& inputs, IAudioStreams& outputs, int count,
                      const IConstFilterPropertiesVariations* variations) override;
    void ComputeOutputData() override;

    void DescribeCurves(const SpectrumAnalyzerSetup& setup);
    void ChooseStartFraction();

    CProcessInfo processInfo;
    std::vector<CChannel> channels;
    TOutputCurves<CAnalyzer::Spectrum> curves;
};

} // namespace Nuvrel::Audio::DSP::Filters
