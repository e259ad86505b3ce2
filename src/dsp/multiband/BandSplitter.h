#pragma once

#include "dsp/algorithms/CrossoverBank.h"
#include "dsp/properties/FilterPropertiesVariations.h"
#include "dsp/streams/AudioStream.h"

#include <array>

namespace Nuvrel::Audio::DSP
{

/// The frequency of one crossover during a block: its value in Hz, then the differences of it from frame to frame.
class CFrequencyRamp
{
public:
    /// At rest.
    CFrequencyRamp() = default;

    /// The way of one parameter through a block.
    CFrequencyRamp(const IConstFilterPropertiesVariations& variations, int param);

    bool IsMoving() const { return order > 0; }
    double GetFrequency() const { return rows[0]; }

    /// Steps to the next frame.
    void Advance();

private:
    std::array<double, 1 + DefaultVariationOrders> rows{};
    int order = 0;
};

/// Splits several channels into bands and sums the bands again, so that untouched bands add up to an all-pass.
///
/// The bands are peeled off from the lowest up. Only the constructors allocate.
class CBandSplitter
{
public:
    CBandSplitter(int channelCount, int maxOrder, int bandCount);

    /// Designs every crossover again for the new rate, at the frequency and order it was last given.
    void SetSampleRate(double rate);

    void SetActiveBands(int bandCount);
    int GetActiveBands() const { return GetDesign().activePoints + 1; }

    /// The frequency is kept within what the sample rate allows, since beyond that a design is unstable.
    void Design(int crossover, double frequency, int order);

    /// Moves what lies below a crossover from `remainder` into `low`. A moving frequency is followed every other frame.
    void SplitAtCrossover(int crossover, IAudioStreams& remainder, IAudioStreams& low, int count, CFrequencyRamp ramp);

    /// Adds the band above a crossover to the sum of those below, which first gets the phase shift of the next split.
    void MergeBand(int crossover, IAudioStreams& sum, const IConstAudioStreams& band, int count, CFrequencyRamp ramp);

    void Reset();

    /// The bank of the first channel, whose design the others share.
    const Algorithm::CCrossoverBank& GetDesign() const { return banks.front(); }

private:
    double ToAngle(double frequency) const;
    void DesignPoint(int crossover, double frequency);
    void DesignExtraCascade(int cascade, double frequency);

    /// What each crossover was last asked for; one that never was stays as it is.
    struct CDesign
    {
        double frequency = 0;
        int order = 0;
        bool designed = false;
    };

    std::vector<Algorithm::CCrossoverBank> banks;
    std::vector<CDesign> designs;
    double angularFactor = 0;
};

} // namespace Nuvrel::Audio::DSP
