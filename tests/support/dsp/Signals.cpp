/*
 * Builds test signals by evaluating a function of the sample index, and lays channels out as one
 * interleaved block. The generators and Interleave go through MakeSignal, which computes in double
 * and narrows to float once per sample. CAudioBuffer owns the block and hands out streams made
 * from pointers into it, while GetChannel picks one channel back out.
 */
#include "support/dsp/Signals.h"

#include <cmath>
#include <numbers>
#include <random>

namespace Nuvrel::Testing
{
Signal MakeSignal(int count, const std::function<double(int)>& sampleAt)
{
    Signal signal(count);
    for (int index = 0; index < count; ++index)
    {
        signal[index] = static_cast<float>(sampleAt(index));
    }
    return signal;
}

Signal Sine(int count, double period, double amplitude, double phase)
{
    const double step = 2 * std::numbers::pi / period;
    return MakeSignal(count, [=](int index) { return amplitude * std::sin((index + phase) * step); });
}

Signal Ramp(int count, double first, double step)
{
    return MakeSignal(count, [=](int index) { return first + index * step; });
}

Signal Noise(int count, unsigned seed)
{
    std::mt19937 random(seed);
    // The factor 2.0 makes this double arithmetic. A draw of 0 gives -1 and the engine's maximum
    // gives 1.
    return MakeSignal(count, [&](int) { return 2.0 * random() / std::mt19937::max() - 1; });
}

Signal Delayed(const Signal& signal, int delay)
{
    Signal delayed(delay, 0);
    delayed.insert(delayed.end(), signal.begin(), signal.end());
    // Cuts off what the zeros pushed past the end: {1, 2, 3} delayed by 2 is {0, 0, 1, 2, 3} here
    // and {0, 0, 1} afterwards.
    delayed.resize(signal.size());
    return delayed;
}

Signal Interleave(const std::vector<Signal>& channels)
{
    const int width = static_cast<int>(channels.size());
    const int frames = width > 0 ? static_cast<int>(channels[0].size()) : 0;
    // With two channels, index 5 is frame 2 of channel 1. If a later channel is shorter than the
    // first, at() throws. Without channels the count is 0, so nothing is divided by a zero width.
    return MakeSignal(width * frames, [&](int index) { return channels[index % width].at(index / width); });
}

// The list is built on the address of the streams' elements, so streams must be declared before
// list and must not change its size later.
CAudioBuffer::CAudioBuffer(const std::vector<Signal>& channels)
    : samples(Interleave(channels)), frameCount(channels.empty() ? 0 : static_cast<int>(channels[0].size())),
      streams(channels.size()), list(static_cast<int>(streams.size()), streams.data())
{
}

CAudioBuffer::CAudioBuffer(int channelCount, int frames, float value)
    : CAudioBuffer(std::vector<Signal>(channelCount, Signal(frames, value)))
{
}

Signal CAudioBuffer::GetChannel(int channel) const
{
    return MakeSignal(frameCount, [&](int frame) { return samples.at(frame * streams.size() + channel); });
}

Audio::DSP::IAudioStreams& CAudioBuffer::GetStreams(int first, int count)
{
    const int width = list.GetCount();
    for (int channel = 0; channel < width; ++channel)
    {
        // With two channels, first 3 and count 4, the pointer starts 6 samples into the block and
        // count * width is 8 samples. Assigning in place keeps the list's pointer to the elements
        // valid.
        streams[channel] =
            Audio::DSP::CAudioStream(samples.data() + first * width, channel, count * width, width, first);
    }
    return list;
}
} // namespace Nuvrel::Testing
