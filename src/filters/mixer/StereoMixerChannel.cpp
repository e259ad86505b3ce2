/*
 * Mixes stereo frames with a gain, a spread and a pan, and meters the result. The settings are
 * kept as linear factors in row 0 of `mixRows`, and the rows above it hold the changes per frame
 * while a block ramps. Whatever alters row 0 must refresh `combinedGain` before the next frame is
 * mixed. The meters are read in dB from two envelope followers that run on the output, and the
 * response curves come from row 0 alone.
 */
#include "filters/mixer/StereoMixerChannel.h"

#include "datamodel/text/ParamValueToText.h"
#include "dsp/descriptors/Maker.h"
#include "math/library/FunctionsLibrary.h"
#include "math/tables/LookupTable.h"

namespace PluginsFilters
{
namespace
{

using namespace Nuvrel;
using namespace Nuvrel::DataModel::Objects;
using Math::FunctionsLibrary::FromdB;
using Math::FunctionsLibrary::TodB;

constexpr double gainRange = 60;
constexpr double meterFloor = -60;
constexpr double meterCeiling = 10;
constexpr double meterReleaseSeconds = 0.6;
constexpr double holdSeconds = 1.5;
constexpr double holdReleaseSeconds = 0.8;

CParamInfo Signed(const char* name, double minimum, double maximum, const char* unit)
{
    return {EParamType::Real, minimum, maximum, 0, name, unit, "", std::make_unique<CParamValueToText>("%+.1f")};
}

CCurveInfo Response(const char* name)
{
    return {name, "", CParamInfo(EParamType::Real, 20, 22000, 20, "Frequency", "Hz"),
            CParamInfo(EParamType::Real, FromdB(-gainRange), FromdB(gainRange), 1, "Gain", "dB")};
}

/// The readings of the meters, which stop at the ends of their scales.
struct CDecibelTables
{
    static constexpr int size = 2048;

    // The tables meet at a magnitude of 1, which is 0 dB. The low one starts at 0.001 for -60 dB,
    // and the high one ends near 3.16 for +10 dB.
    Core::TLinearTable<double> low{size, TodB, FromdB(meterFloor), 1};
    Core::TLinearTable<double> high{size, TodB, 1, FromdB(meterCeiling)};
};

const CDecibelTables& GetDecibelTables()
{
    // One set serves all channels. The first call fills it, and later calls only read it.
    static const CDecibelTables tables;
    return tables;
}

// A magnitude of 2 still reads 0 dB here, because this table ends at 1.
double TodBLow(double magnitude)
{
    return GetDecibelTables().low.GetValue(magnitude);
}

double TodBHigh(double magnitude)
{
    return GetDecibelTables().high.GetValue(magnitude);
}

// Counts one release time for each 20 dB, so a fall of 70 dB takes the hold and 3.5 release times.
// With the times above, that is 0.6 * 3.5 = 2.1 s for the peak and 1.5 + 0.8 * 3.5 = 4.3 s for the
// held peak.
int GetFallTime(const DSP::Algorithm::TPeakEnvelopeFollower<float>& follower)
{
    constexpr double releaseTimes = 70.0 / 20;
    return Core::SaturateToInt(follower.GetHoldSamples() + follower.GetReleaseSamples() * releaseTimes);
}

} // namespace

CStereoMixerChannel::CStereoMixerChannel()
{
    // In the order of `EParam`, which indexes the incoming values.
    Inputs<DataModel::ParamValue>() = DSP::MakeInfoList<DataModel::ParamValue>({
        Signed("Gain", -gainRange, gainRange, "dB"),
        Signed("Spread", -100, 100, "%"),
        Signed("Pan", -100, 100, "%"),
        {EParamType::Momentary, 0, 1, 0, "Reset Max"},
    });
    // `ComputeOutputParams` fills these by position, so the two must keep the same order.
    Outputs<DataModel::ParamValue>() = DSP::MakeInfoList<DataModel::ParamValue>({
        Signed("Peak(L)", meterFloor, 0, "dB"),
        Signed("Peak Hold(L)", meterFloor, 0, "dB"),
        Signed("Max Peak(L)", meterFloor, meterCeiling, "dB"),
        Signed("Peak(R)", meterFloor, 0, "dB"),
        Signed("Peak Hold(R)", meterFloor, 0, "dB"),
        Signed("Max Peak(R)", meterFloor, meterCeiling, "dB"),
    });
    Outputs<DataModel::CurveValue>() = DSP::MakeInfoList<DataModel::CurveValue>({
        Response("Frequency Response (Gain)"),
        Response("Frequency Response (Gain) 1"),
        Response("Frequency Response (Gain) 2"),
    });
    GetDecibelTables(); // Built now, and not on the audio thread.
}

const DSP::IConstFilterProductInfo& CStereoMixerChannel::GetProductInfo() const
{
    static const DSP::CFilterProductInfo info(DSP::MakerName, "Mixer Channel", "1", DSP::MakerCopyright, "");
    return info;
}

const DSP::IProcessInfo* CStereoMixerChannel::GetProcessInfo() const
{
    static const DSP::CProcessInfo stereo(channelCount, channelCount);
    return &stereo;
}

int CStereoMixerChannel::GetTailLength() const
{
    return std::max(GetFallTime(meterFollower), GetFallTime(holdFollower));
}

void CStereoMixerChannel::UpdateOutputData()
{
    const auto [gain, spread, pan] = mixRows[0];
    // The louder side keeps the full gain. With a gain of 1 and a pan of 0.5 this is 0.667, which
    // gives 0.333 on the left and 1 on the right. Spread has no part in the curves.
    const double panned = gain / (std::abs(pan) + 1);
    const std::array<double, CurveCount> gains{gain, (1 - pan) * panned, (1 + pan) * panned};
    for (int curve = 0; curve < CurveCount; ++curve)
    {
        if (curves[curve].GetValue() != gains[curve])
        {
            curves[curve].SetValue(gains[curve]);
            curves.MarkChanged(curve);
        }
    }
}

void CStereoMixerChannel::OnInitialize(const DSP::FilterSetup& /*setup*/)
{
    // The followers count in samples: at 48 kHz the hold lasts 72000 of them.
    const double rate = GetSampleRate();
    meterFollower.SetTimes(0, 0, meterReleaseSeconds * rate);
    holdFollower.SetTimes(0, Core::RoundToInt(holdSeconds * rate), holdReleaseSeconds * rate);
}

void CStereoMixerChannel::OnReset()
{
    meterFollower.Reset();
    holdFollower.Reset();
}

void CStereoMixerChannel::SetParams(const DSP::IConstParamsValues& values)
{
    if (GetSampleRate() == 0 || values.GetCount() != ParamCount)
        return;

    SetMixRow(values, 0);
    UpdateCombinedGain();

    const bool resetMax = values.GetValue(ResetMax) > 0.5;
    // The exchange stores the new state and yields the old one, so a value that stays at 1 over
    // several calls clears the maxima just once.
    if (std::exchange(resetMaxState, resetMax) != resetMax)
        meterFollower.ClearMemory();
}

void CStereoMixerChannel::ProcessBlock(const DSP::IConstAudioStreams& inputs, DSP::IAudioStreams& outputs, int count,
                                       const DSP::IConstFilterPropertiesVariations* variations)
{
    if (inputs.GetCount() < channelCount || outputs.GetCount() < channelCount)
        return;

    const int orders = variations ? BeginRamp(*variations) : 0;
    const auto leftIn = SamplesToRead(*inputs.GetItem(0));
    const auto rightIn = SamplesToRead(*inputs.GetItem(1));
    const auto leftOut = SamplesToWrite(*outputs.GetItem(0));
    const auto rightOut = SamplesToWrite(*outputs.GetItem(1));
    for (int frame = 0; frame < count; ++frame)
    {
        // Both inputs are read before either output is written, so a stream may be processed in
        // place.
        const auto [left, right] = ProcessFrame({leftIn[frame], rightIn[frame]});
        leftOut[frame] = left;
        rightOut[frame] = right;
        // Advancing after the frame lets the first one use the start settings.
        if (orders > 0)
            AdvanceRamp(orders);
    }

    // The exact end settings replace what the ramp has added up, so rounding errors do not carry
    // over into the next block.
    if (variations)
        SetProperties(variations->GetEndProperties());
}

void CStereoMixerChannel::ComputeOutputParams()
{
    int meter = 0;
    for (int channel = 0; channel < channelCount; ++channel)
    {
        const double maximum = meterFollower.GetPeakMemory(channel);
        meters.SetValue(meter++, TodBLow(meterFollower.GetEnvelope(channel)));
        meters.SetValue(meter++, TodBLow(holdFollower.GetEnvelope(channel)));
        // The maximum alone can read above 0 dB: 2 goes to the high table for about +6 dB, and 0.5
        // to the low one for about -6 dB.
        meters.SetValue(meter++, maximum > 1 ? TodBHigh(maximum) : TodBLow(maximum));
    }
}

// Serves settings and ramp changes alike. A change that adds in dB becomes a factor, so +6 dB
// turns into about 1.995, while 50 % becomes 0.5.
void CStereoMixerChannel::SetMixRow(const DSP::IConstParamsValues& values, int row)
{
    if (values.GetCount() == ParamCount)
        mixRows[row] = {FromdB(values.GetValue(Gain)), values.GetValue(Spread) * 0.01, values.GetValue(Pan) * 0.01};
}

int CStereoMixerChannel::BeginRamp(const DSP::IConstFilterPropertiesVariations& variations)
{
    SetProperties(variations.GetStartProperties());

    const DSP::IConstVariationList& list = variations.GetVariations(DSP::EPropertyKind::Params);
    // `mixRows` has no room for higher orders, so those are dropped.
    const int orders = std::min(list.GetCount(), DSP::DefaultVariationOrders);
    for (int order = 0; order < orders; ++order)
        SetMixRow(*list.GetItem(order), order + 1);
    return orders;
}

void CStereoMixerChannel::AdvanceRamp(int orders)
{
    // Runs from the highest order down, so that each row takes in a change which is already up to
    // date. From a spread of 0 with changes of 0.1 and 0.02, the first call gives a change of 0.12
    // and a spread of 0.12, and the second 0.14 and 0.26.
    for (int row = orders; row > 0; --row)
    {
        mixRows[row - 1].gain *= mixRows[row].gain;
        mixRows[row - 1].spread += mixRows[row].spread;
        mixRows[row - 1].pan += mixRows[row].pan;
    }
    UpdateCombinedGain();
}

void CStereoMixerChannel::UpdateCombinedGain()
{
    const auto [gain, spread, pan] = mixRows[0];
    // The divisors are the most that pan and spread can add. With a gain of 1 and both at 0.5 this
    // is 1 / 2.25 = 0.444, and inputs of 1 and -1 then give 1.5 * 0.444 * -1.5 = -1 on the right,
    // no louder than the input.
    combinedGain = static_cast<float>(gain / ((std::abs(pan) + 1) * (std::abs(spread) + 1)));
}

CStereoMixerChannel::Frame CStereoMixerChannel::ProcessFrame(const Frame& input)
{
    const auto [left, right] = input;
    const auto spread = static_cast<float>(mixRows[0].spread);
    const auto pan = static_cast<float>(mixRows[0].pan);
    const Frame output{(1 - pan) * combinedGain * (left - right * spread),
                       (1 + pan) * combinedGain * (right - left * spread)};

    meterFollower.Process(output.data());
    meterFollower.UpdateMemory();
    const Frame peaks{meterFollower.GetEnvelope(0), meterFollower.GetEnvelope(1)};
    // The held peak follows the envelopes that the first follower has just produced, not the
    // samples, so that follower must run first.
    holdFollower.Process(peaks.data());
    return output;
}

} // namespace PluginsFilters
