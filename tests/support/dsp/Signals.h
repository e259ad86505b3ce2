#pragma once

#include "dsp/streams/AudioStreams.h"

#include <functional>
#include <vector>

namespace Nuvrel::Testing
{
/// The samples of one channel.
using Signal = std::vector<float>;

/// `count` samples, each computed from its index.
Signal MakeSignal(int count, const std::function<double(int)>& sampleAt);

/// A sine with a period in samples, which starts `phase` samples into its period.
Signal Sine(int count, double period, double amplitude = 1, double phase = 0);

/// `first`, `first + step` and so on.
Signal Ramp(int count, double first = 0, double step = 1);

/// White noise within [-1, 1]. A seed gives the same samples on every platform.
Signal Noise(int count, unsigned seed = 1);

/// The same count of samples, with `delay` zeros pushed in at the front.
Signal Delayed(const Signal& signal, int delay);

/// Frames from channels of one length, as a host delivers them.
Signal Interleave(const std::vector<Signal>& channels);

/// Interleaved audio with a stream for each channel, to serve as the inputs of a block, its outputs, or both.
class CAudioBuffer
{
public:
    /// The channels must be of one length.
    explicit CAudioBuffer(const std::vector<Signal>& channels);
    CAudioBuffer(int channelCount, int frames, float value = 0);
    CAudioBuffer(const CAudioBuffer&) = delete;
    CAudioBuffer& operator=(const CAudioBuffer&) = delete;

    int GetFrameCount() const { return frameCount; }
    Signal GetChannel(int channel) const;
    const Signal& GetInterleaved() const { return samples; }

    /// The streams over all frames, or over `count` of them from `first` on. Both re-point the same list.
    Audio::DSP::IAudioStreams& GetStreams() { return GetStreams(0, frameCount); }
    Audio::DSP::IAudioStreams& GetStreams(int first, int count);

private:
    Signal samples;
    int frameCount;
    std::vector<Audio::DSP::CAudioStream> streams;
    Audio::DSP::CAudioStreams list;
};
} // namespace Nuvrel::Testing
