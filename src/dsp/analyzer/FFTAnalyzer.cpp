#include "dsp/analyzer/FFTAnalyzer.h"

#include "dsp/algorithms/Denormals.h"
#include "foundation/numeric/Saturate.h"

#include <algorithm>
#include <numbers>

namespace Nuvrel::Audio::DSP::Algorithm
{
namespace
{

double ToPower(double decibels)
{
    return std::pow(10.0, decibels / 10);
}

double ToDecibels(double power)
{
    return 10 * std::log10(power);
}

/// What remains of a step after one hop, if 20 dB less remains after `time` samples.
float GetSmoothing(double hop, double time)
{
    return time != 0 ? static_cast<float>(ToPower(-20 * hop / time)) : 0;
}

/// The transform packs its two real bins, the first and the last, into the place of the first.
double GetBinPower(const std::vector<double>& packed, std::size_t bin)
{
    if (bin == 0)
        return packed[0] * packed[0];
    if (bin == packed.size() / 2)
        return packed[1] * packed[1];
    return packed[2 * bin] * packed[2 * bin] + packed[2 * bin + 1] * packed[2 * bin + 1];
}

} // namespace

template <class Sample>
void TFFTAnalyzer<Sample>::Setup(double sampleRate, int newFrameLength, double attack, double release, int streamCount,
                                 double highestFrequency)
{
    streamCount = std::max(streamCount, 1);
    const bool lengthChanged = std::exchange(frameLength, newFrameLength) != newFrameLength;
    if (lengthChanged || streamCount != std::ssize(streams))
        ResizeFrames(streamCount);

    const int binCount = Core::RoundToInt(frameLength / sampleRate * highestFrequency) + 1;
    if (binCount != current.GetCount())
        ResizeSpectra(binCount, sampleRate * binCount / (frameLength - 1));

    const double hop = static_cast<double>(frameLength) / streamCount;
    attackCoefficient = GetSmoothing(hop, attack);
    releaseCoefficient = GetSmoothing(hop, release);
    releaseTime = release;

    if (lengthChanged)
    {
        Reset();
        ResetPeaks();
    }
}

template <class Sample>
void TFFTAnalyzer<Sample>::Reset()
{
    std::ranges::fill(smoothedPower, 0.0f);
    StaggerStreams(Core::SaturateToInt(frameLength * startFraction));
    samplesSinceComputation = 0;
    changed = true;
}

template <class Sample>
void TFFTAnalyzer<Sample>::ResetPeaks()
{
    maximum = current;
    changed = true;
}

template <class Sample>
bool TFFTAnalyzer<Sample>::ComputeOutput()
{
    if (!std::exchange(changed, false))
        return false;

    const double threshold = GetThreshold();
    const double fall = peakFallRate * static_cast<double>(std::exchange(samplesSinceComputation, 0));
    for (int bin = 0; bin < current.GetCount(); ++bin)
    {
        const double power = smoothedPower[bin];
        const double level = power >= threshold ? ToDecibels(power) : floor;
        current.table[bin] = level;
        maximum.table[bin] = std::max(level, maximum.table[bin] - fall);
    }
    current.table.UpdateGuards();
    maximum.table.UpdateGuards();
    return true;
}

template <class Sample>
int TFFTAnalyzer<Sample>::GetTailLength() const
{
    constexpr double slowestFallRate = 1e-5;
    const double depth = std::abs(floor);
    const double peakFallTime = peakFallRate > slowestFallRate ? depth / peakFallRate : 0;
    return Core::SaturateToInt(std::max(releaseTime * depth / 20, peakFallTime) + 2.0 * frameLength);
}

template <class Sample>
void TFFTAnalyzer<Sample>::ResizeFrames(int streamCount)
{
    streams.resize(streamCount);
    for (CFFTLocalData& stream : streams)
        stream.frame.resize(frameLength);
    StaggerStreams(0);
    transform.SetCount(frameLength);

    window.resize(frameLength);
    for (int index = 0; index < frameLength; ++index)
        window[index] = 0.5 - 0.5 * std::cos(index * 2 * std::numbers::pi / (frameLength - 1));
    changed = true;
}

template <class Sample>
void TFFTAnalyzer<Sample>::ResizeSpectra(int binCount, double topFrequency)
{
    current.SetCount(binCount);
    current.table.SetMax(topFrequency);
    std::ranges::fill(current.table.GetSamples(), floor);
    current.table.UpdateGuards();
    smoothedPower.assign(binCount, 0);
    ResetPeaks();
}

template <class Sample>
void TFFTAnalyzer<Sample>::StaggerStreams(int delay)
{
    const auto streamCount = std::ssize(streams);
    for (std::ptrdiff_t index = 0; index < streamCount; ++index)
        streams[index].position = -static_cast<int>(frameLength * index / streamCount + delay);
}

template <class Sample>
void TFFTAnalyzer<Sample>::Analyze(CFFTLocalData& stream)
{
    stream.position = 0;
    transform.TransformReal(stream.frame.data());

    const double scale = 4 / (static_cast<double>(frameLength) * frameLength);
    const std::size_t binCount = std::min(stream.frame.size() / 2 + 1, smoothedPower.size());
    for (std::size_t bin = 0; bin < binCount; ++bin)
    {
        const double power = GetBinPower(stream.frame, bin) * scale;
        float& smoothed = smoothedPower[bin];
        const float coefficient = smoothed > power ? releaseCoefficient : attackCoefficient;
        smoothed = FlushDenormal(static_cast<float>((smoothed - power) * coefficient + power));
    }
    changed = true;
}

template <class Sample>
double TFFTAnalyzer<Sample>::GetThreshold() const
{
    const double floorPower = ToPower(floor);
    const double threshold = std::max(floorPower, absoluteThreshold.value_or(0));
    if (!relativeThreshold || smoothedPower.empty())
        return threshold;

    const double loudest = ToDecibels(std::max<double>(floorPower, std::ranges::max(smoothedPower)));
    return std::max(threshold, ToPower(floor + (loudest - floor) * *relativeThreshold));
}

template class TFFTAnalyzer<float>;

} // namespace Nuvrel::Audio::DSP::Algorithm
