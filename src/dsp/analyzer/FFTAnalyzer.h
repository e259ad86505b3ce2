#pragma once

#include "dsp/algorithms/FFT.h"
#include "math/tables/LUTFunction.h"

#include <optional>
#include <vector>

namespace Nuvrel::Audio::DSP::Algorithm
{

/// Measures the spectrum of one channel with Hann-windowed transforms of overlapping frames.
///
/// The power of each bin is smoothed from frame to frame. A full-scale sine reads -6 dB, the gain of the window.
/// Only `Setup` allocates, and only when the sizes grow.
template <class Sample>
class TFFTAnalyzer
{
public:
    /// Decibels over the frequency in Hz.
    using Spectrum = Math::TLUTFunction<Core::TSplineTable<double>>;

    /// The frame length is a power of two, and a new one restarts the measurement. `streamCount` frames overlap.
    /// In the attack and release times, in samples, the power settles to within 20 dB of a step.
    void Setup(double sampleRate, int newFrameLength, double attack, double release, int streamCount,
               double highestFrequency);

    /// Delays the first frame after a reset, so that analysers which start together do not transform together.
    void SetStartFraction(double fraction) { startFraction = fraction; }

    /// The level in dB that is shown for bins under the thresholds.
    void SetFloor(double decibels) { Change(floor, decibels); }

    void SetAbsoluteThreshold(double powerRatio) { Change(absoluteThreshold, powerRatio); }

    /// Lies this fraction of the way, in dB, from the floor up to the loudest bin.
    void SetRelativeThreshold(double fraction) { Change(relativeThreshold, fraction); }

    /// With 0 the maxima hold for ever.
    void SetPeakFallRate(double decibelsPerSample) { peakFallRate = decibelsPerSample; }

    void ProcessSample(Sample sample)
    {
        ++samplesSinceComputation;
        for (CFFTLocalData& stream : streams)
        {
            if (stream.position >= 0)
                stream.frame[stream.position] = sample * window[stream.position];
            if (++stream.position == frameLength)
                Analyze(stream);
        }
    }

    /// Forgets the signal, but not the maxima.
    void Reset();

    /// Lowers the maxima to the current spectrum.
    void ResetPeaks();

    /// Brings both spectra up to date. False if nothing has happened since the last time.
    bool ComputeOutput();

    /// The samples of silence after which both spectra have reached the floor.
    int GetTailLength() const;

    const Spectrum& GetSpectrum() const { return current; }
    const Spectrum& GetMaxSpectrum() const { return maximum; }

private:
    /// One of the overlapping streams of frames.
    struct CFFTLocalData
    {
        std::vector<double> frame;
        int position = 0; // Negative while the stream waits for its turn.
    };

    template <class Setting>
    void Change(Setting& setting, double value)
    {
        changed |= setting != value;
        setting = value;
    }

    void ResizeFrames(int streamCount);
    void ResizeSpectra(int binCount, double topFrequency);
    void StaggerStreams(int delay);
    void Analyze(CFFTLocalData& stream);
    double GetThreshold() const;

    int frameLength = 0;
    double startFraction = 0;
    std::vector<CFFTLocalData> streams;
    std::vector<double> window;
    TFFT<double> transform;

    float attackCoefficient = 0;
    float releaseCoefficient = 0;
    double releaseTime = 0;
    std::vector<float> smoothedPower;

    double floor = -120;
    std::optional<double> absoluteThreshold;
    std::optional<double> relativeThreshold;
    double peakFallRate = 0;

    bool changed = true;
    std::int64_t samplesSinceComputation = 0;
    Spectrum current;
    Spectrum maximum;
};

extern template class TFFTAnalyzer<float>;

} // namespace Nuvrel::Audio::DSP::Algorithm
