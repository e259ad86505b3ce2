#include "dsp/analyzer/SpectrumAnalyzer.h"

#include "dsp/algorithms/PowerOfTwo.h"
#include "dsp/descriptors/Maker.h"
#include "foundation/numeric/RandomGenerator.h"
#include "foundation/numeric/Saturate.h"

#include <cmath>

namespace Nuvrel::Audio::DSP::Filters
{
namespace
{

using namespace DataModel::Objects;

constexpr int curvesPerChannel = 2;
constexpr int minPrecision = 1;
constexpr int maxPrecision = 10;
constexpr double highestFrequency = 22000;
constexpr double floorDecibels = -200;

const IParamsInfo& GetParams()
{
    static const auto params = MakeInfoList<DataModel::ParamValue>({
        {EParamType::Integer, minPrecision, maxPrecision, 7, "Precision", "",
         "Precision of the audio to frequencies transform."},
        {EParamType::Real, 0, 200, 100, "Speed", "%"},
        {EParamType::Real, 0, 5000, 0, "Attack", "ms"},
        {EParamType::Real, 0, 5000, 300, "Release", "ms"},
        {EParamType::Real, 0, 60, 0, "Peak Reset", "dB/s"},
        {EParamType::Real, -120, 0, -120, "Abs Threshold", "dB"},
        {EParamType::Real, 0, 100, 0, "Rel Threshold", "%"},
    });
    return params;
}

/// 32 to 16384 samples at 44100 Hz, and about as long a time at any other rate.
int GetFrameLength(double precision, double sampleRate)
{
    constexpr double referenceRate = 44100;
    constexpr int shortest = 2;
    constexpr int longest = 1 << 24;
    const int baseLength = 16 << std::clamp(Core::SaturateToInt(precision), minPrecision, maxPrecision);
    const int length = Core::RoundToInt(baseLength * sampleRate / referenceRate);
    return Algorithm::NearestPowerOfTwo(std::clamp(length, shortest, longest));
}

} // namespace

CSpectrumAnalyzer::CSpectrumAnalyzer(const SpectrumAnalyzerSetup& setup)
    : processInfo(setup.channels, 0), channels(setup.channels), curves(curvesPerChannel * setup.channels)
{
    SetInputParamsInfo(GetParams());
    DescribeCurves(setup);
    for (CChannel& channel : channels)
        channel.analyzer.SetFloor(floorDecibels);
    ChooseStartFraction();
}

CSpectrumAnalyzer::CSpectrumAnalyzer(const CSpectrumAnalyzer& other)
    : IFilter(other), CBaseCoreDSPFilter(other), processInfo(other.processInfo), channels(other.channels),
      curves(other.curves)
{
    ChooseStartFraction();
}

const IConstFilterProductInfo& CSpectrumAnalyzer::GetProductInfo() const
{
    static const CFilterProductInfo info(MakerName, "Spectrum Analyzer", "1.0", MakerCopyright, "Spectrum Analyzer");
    return info;
}

int CSpectrumAnalyzer::GetTailLength() const
{
    return channels.empty() ? 0 : channels.front().analyzer.GetTailLength();
}

void CSpectrumAnalyzer::UpdateOutputData()
{
    int index = 0;
    for (auto& [analyzer, ready] : channels)
    {
        if (std::exchange(ready, false))
        {
            curves[index] = analyzer.GetSpectrum();
            curves[index + 1] = analyzer.GetMaxSpectrum();
            curves.MarkChanged(index);
            curves.MarkChanged(index + 1);
        }
        index += curvesPerChannel;
    }
}

void CSpectrumAnalyzer::SetParams(const IConstParamsValues& values)
{
    const double rate = GetSampleRate();
    if (rate == 0)
        return;

    const int frameLength = GetFrameLength(values.GetValue(Precision), rate);
    const double attack = values.GetValue(Attack) * rate * 0.001;
    const double release = values.GetValue(Release) * rate * 0.001;
    const double framesPerSecond = 1 + values.GetValue(Speed) * 0.095; // From 1 to 20.
    const int streamCount = Core::RoundToInt(frameLength * framesPerSecond / rate);

    for (CChannel& channel : channels)
    {
        channel.analyzer.Setup(rate, frameLength, attack, release, streamCount, highestFrequency);
        channel.analyzer.SetAbsoluteThreshold(std::pow(10.0, values.GetValue(AbsThreshold) / 10));
        channel.analyzer.SetRelativeThreshold(values.GetValue(RelThreshold) * 0.01);
        channel.analyzer.SetPeakFallRate(values.GetValue(PeakReset) / rate);
    }
}

void CSpectrumAnalyzer::OnReset()
{
    for (CChannel& channel : channels)
        channel.analyzer.Reset();
}

void CSpectrumAnalyzer::ProcessBlock(const IConstAudioStreams& inputs, IAudioStreams& /*outputs*/, int count,
                                     const IConstFilterPropertiesVariations* variations)
{
    if (inputs.GetCount() < std::ssize(channels))
        return;

    if (variations)
        SetProperties(variations->GetStartProperties());

    int index = 0;
    for (CChannel& channel : channels)
    {
        const auto samples = SamplesToRead(*inputs.GetItem(index++));
        for (int frame = 0; frame < count; ++frame)
            channel.analyzer.ProcessSample(samples[frame]);
    }

    if (variations)
        SetProperties(variations->GetEndProperties());
}

void CSpectrumAnalyzer::ComputeOutputData()
{
    for (CChannel& channel : channels)
        channel.ready |= channel.analyzer.ComputeOutput();
}

void CSpectrumAnalyzer::DescribeCurves(const SpectrumAnalyzerSetup& setup)
{
    const auto frequencies = [](double lowest, double highest) {
        return CParamInfo(EParamType::Real, lowest, highest, lowest, "Frequency", "Hz");
    };
    const CParamInfo gain(EParamType::Real, setup.minGain, 0, setup.minGain, "Gain", "dB");

    auto& list = Outputs<DataModel::CurveValue>();
    for (int channel = 0; channel < setup.channels; ++channel)
    {
        const auto name = [&](const char* stem) {
            return setup.channels > 1 ? Core::CCharString::Formatted("%s(%d)", stem, channel) : Core::CCharString(stem);
        };
        list.Append(
            {name("Instant Spectrum").GetCString(), "", frequencies(setup.minFrequency, setup.maxFrequency), gain});
        list.Append({name("Max Spectrum").GetCString(), "", frequencies(10, highestFrequency), gain});
    }
}

void CSpectrumAnalyzer::ChooseStartFraction()
{
    Core::SeedRandom();
    const double fraction = Core::CRandomGenerator::GetFloat(0, 1);
    for (CChannel& channel : channels)
        channel.analyzer.SetStartFraction(fraction);
}

} // namespace Nuvrel::Audio::DSP::Filters
