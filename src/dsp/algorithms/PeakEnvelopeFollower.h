#pragma once

#include "dsp/algorithms/Denormals.h"
#include "foundation/numeric/Saturate.h"

#include <algorithm>
#include <numbers>
#include <vector>

namespace Nuvrel::Audio::DSP::Algorithm
{

/// Follows the magnitude of each channel: rises with the signal, holds the peak, then falls back exponentially.
///
/// Until SetTimes is called the envelope is the magnitude itself. Only the constructors allocate.
template <class Sample>
class TPeakEnvelopeFollower
{
public:
    explicit TPeakEnvelopeFollower(int channelCount) : channels(channelCount) {}
    virtual ~TPeakEnvelopeFollower() = default;

    /// In an attack or release time the envelope closes its distance to the input by 20 dB; 0 is instant.
    void SetTimes(double attackFrames, int holdFrames, double releaseFrames)
    {
        attackCoefficient = GetCoefficient(attackFrames);
        releaseCoefficient = GetCoefficient(releaseFrames);
        holdSamples = holdFrames;
        releaseSamples = Core::SaturateToInt(releaseFrames);
    }

    /// Takes one sample for each channel.
    void Process(const Sample* frame)
    {
        for (Channel& channel : channels)
            Follow(channel, std::abs(*frame++));
    }

    /// Clears the envelopes and their hold.
    void Reset() { std::ranges::fill(channels, Channel{}); }

    int GetChannelCount() const { return static_cast<int>(channels.size()); }
    Sample GetEnvelope(int channel) const { return channels[channel].envelope; }
    int GetHoldSamples() const { return holdSamples; }
    int GetReleaseSamples() const { return releaseSamples; }

private:
    struct Channel
    {
        Sample envelope = 0;
        int holdCounter = 0;
    };

    static Sample GetCoefficient(double frames)
    {
        return frames != 0 ? static_cast<Sample>(std::exp(-std::numbers::ln10 / frames)) : 0;
    }

    void Follow(Channel& channel, Sample magnitude) const
    {
        Sample envelope = channel.envelope;
        if (envelope < magnitude)
        {
            channel.holdCounter = 0;
            envelope = (envelope - magnitude) * attackCoefficient + magnitude;
        }
        else if (channel.holdCounter < holdSamples)
        {
            ++channel.holdCounter;
        }
        else
        {
            envelope = (envelope - magnitude) * releaseCoefficient + magnitude;
        }
        channel.envelope = FlushDenormal(envelope);
    }

    std::vector<Channel> channels;
    Sample attackCoefficient = 0;
    Sample releaseCoefficient = 0;
    int holdSamples = 0;
    int releaseSamples = 0;
};

/// A follower that also remembers the highest envelope of each channel.
template <class Sample, class Follower = TPeakEnvelopeFollower<Sample>>
class TMemPeakEnvelopeFollower : public Follower
{
public:
    explicit TMemPeakEnvelopeFollower(int channelCount) : Follower(channelCount), peakMemory(channelCount) {}

    /// Raises the memory to the present envelopes. Call it after each frame.
    void UpdateMemory()
    {
        for (int channel = 0; channel < this->GetChannelCount(); ++channel)
            peakMemory[channel] = std::max(peakMemory[channel], this->GetEnvelope(channel));
    }

    void ClearMemory() { std::ranges::fill(peakMemory, Sample{0}); }
    Sample GetPeakMemory(int channel) const { return peakMemory[channel]; }

private:
    std::vector<Sample> peakMemory;
};

} // namespace Nuvrel::Audio::DSP::Algorithm
