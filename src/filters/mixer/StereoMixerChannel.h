#pragma once

#include "dsp/algorithms/PeakEnvelopeFollower.h"
#include "dsp/frame/BaseCoreDSPFilter.h"
#include "dsp/frame/OutputCurves.h"
#include "math/functions/ConstantFunction.h"

#include <array>

namespace PluginsFilters
{

namespace DSP = Nuvrel::Audio::DSP;

/// A stereo channel strip: spread, pan and gain, with a peak, a held peak and a maximum metered on each side.
///
/// Positive spread subtracts the other channel and negative spread adds it. Neither spread nor pan raises the level.
/// Parameters that are set before `Initialize` are ignored.
class CStereoMixerChannel final : public DSP::CBaseCoreDSPFilter
{
public:
    enum EParam
    {
        Gain,
        Spread,
        Pan,
        ResetMax, ///< Every change clears the maxima, which `Reset` does not.
        ParamCount
    };

    /// Flat curves of linear gain.
    enum ECurve
    {
        GainCurve,
        LeftGainCurve,
        RightGainCurve,
        CurveCount
    };

    CStereoMixerChannel();

    std::unique_ptr<IFilter> Clone() const override { return std::make_unique<CStereoMixerChannel>(*this); }
    const DSP::IConstFilterProductInfo& GetProductInfo() const override;
    const DSP::IProcessInfo* GetProcessInfo() const override;

    /// Until both meters have fallen by 70 dB.
    int GetTailLength() const override;

    void UpdateOutputData() override;
    const DSP::IConstParamsValues& GetOutputParamsValues() const override { return meters; }
    const DSP::TIOutputValues<Nuvrel::DataModel::CurveValue>& GetOutputCurvesValues() const override { return curves; }
    DSP::IChangeFlags& GetOutputCurvesChanges() override { return curves.GetChanges(); }

private:
    static constexpr int channelCount = 2;
    static constexpr int metersPerChannel = 3;

    using Frame = std::array<float, channelCount>;

    /// The settings, or their change from one frame to the next. The gain is a factor in both cases.
    struct CMixRow
    {
        double gain = 1;
        double spread = 0;
        double pan = 0;
    };

    void OnInitialize(const DSP::FilterSetup& setup) override;
    void OnReset() override;
    void SetParams(const DSP::IConstParamsValues& values) override;
    void ProcessBlock(const DSP::IConstAudioStreams& inputs, DSP::IAudioStreams& outputs, int count,
                      const DSP::IConstFilterPropertiesVariations* variations) override;
    void ComputeOutputParams() override;

    void SetMixRow(const DSP::IConstParamsValues& values, int row);
    int BeginRamp(const DSP::IConstFilterPropertiesVariations& variations);
    void AdvanceRamp(int orders);
    void UpdateCombinedGain();
    Frame ProcessFrame(const Frame& input);

    std::array<CMixRow, 1 + DSP::DefaultVariationOrders> mixRows;
    float combinedGain = 1;

    DSP::Algorithm::TMemPeakEnvelopeFollower<float> meterFollower{channelCount};
    DSP::Algorithm::TPeakEnvelopeFollower<float> holdFollower{channelCount};
    bool resetMaxState = false;

    DSP::CParamsValues meters{channelCount * metersPerChannel};
    DSP::TOutputCurves<Nuvrel::Math::CConstantFunction> curves{CurveCount};
};

} // namespace PluginsFilters
