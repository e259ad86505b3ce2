#pragma once

#include "support/dsp/Signals.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <vector>

/// \file
/// The yardstick for the audio path: what an oscilloscope must do for each sample, with no framework around it.

namespace Nuvrel::Testing
{
/// The delay, the capture and the histogram of one channel. It has no parameters and publishes nothing.
class CBareChannel
{
public:
    explicit CBareChannel(unsigned sampleRate)
        : length(sampleRate), line(std::bit_ceil(sampleRate * 3 / 10 + 1)), capture(sampleRate),
          window(std::bit_ceil(sampleRate + 1), NoBin)
    {
        benchmark::DoNotOptimize(delay);
    }

    void Process(const float* samples, int count, int stride)
    {
        const auto lineMask = static_cast<unsigned>(line.size() - 1);
        const auto windowMask = static_cast<unsigned>(window.size() - 1);
        unsigned now = clock;
        unsigned write = nextWrite;
        for (int index = 0; index < count; ++index, ++now)
        {
            line[now & lineMask] = samples[index * stride];
            const float sample = line[(now - delay) & lineMask];

            capture[write] = sample;
            write = write + 1 == length ? 0 : write + 1;

            const float limited = sample > 1 ? 1 : (sample >= -1 ? sample : -1);
            const auto bin = static_cast<int>((limited + 1) * BinsPerUnit + 0.5f);
            bins[bin] += 1;
            if (const int expired = window[(now - length) & windowMask]; expired != NoBin)
            {
                bins[expired] -= 1;
            }
            window[(now + 1) & windowMask] = bin;
        }
        clock = now;
        nextWrite = write;
    }

private:
    static constexpr int BinsPerUnit = 75;
    static constexpr int NoBin = -1;

    const unsigned length;
    unsigned delay = 0;
    unsigned clock = 0;
    unsigned nextWrite = 0;
    std::vector<float> line;
    std::vector<float> capture;
    std::vector<int> window;
    std::array<float, 2 * BinsPerUnit + 1> bins{};
};

/// About a second of interleaved stereo, in whole blocks: a tone in each channel, with some noise.
inline Signal MakeProgramme(int sampleRate, int blockSize)
{
    const int frames = sampleRate / blockSize * blockSize;
    const Signal noise = Noise(2 * frames);
    Signal programme = Interleave({Sine(frames, sampleRate / 220.0, 0.6), Sine(frames, sampleRate / 331.0, 0.5)});
    std::ranges::transform(programme, noise, programme.begin(),
                           [](float tone, float hiss) { return tone + hiss / 20; });
    return programme;
}

/// Times `processBlock(float* interleavedStereo)` against the bare loop, on the same blocks.
///
/// The two take turns, a second of audio at a time, and the best second of each counts: so both meet the same
/// machine, and neither is charged for warming up. Reports nanoseconds for each stereo frame, and their ratio.
template <class ProcessBlock>
void CompareWithBareLoop(benchmark::State& state, int sampleRate, int blockSize, ProcessBlock processBlock)
{
    using Nanoseconds = std::chrono::duration<double, std::nano>;

    Signal programme = MakeProgramme(sampleRate, blockSize);
    const auto frames = static_cast<int>(programme.size() / 2);
    const auto timePerFrame = [&](auto&& process) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < frames; frame += blockSize)
        {
            process(&programme[2 * frame]);
            benchmark::ClobberMemory();
        }
        return Nanoseconds(std::chrono::steady_clock::now() - start) / frames;
    };

    CBareChannel left(sampleRate);
    CBareChannel right(sampleRate);
    benchmark::DoNotOptimize(&left);
    benchmark::DoNotOptimize(&right);
    const auto processBare = [&](const float* block) {
        left.Process(block, blockSize, 2);
        right.Process(block + 1, blockSize, 2);
    };

    Nanoseconds measured = Nanoseconds::max();
    Nanoseconds bare = Nanoseconds::max();
    for (auto _ : state)
    {
        measured = std::min(measured, timePerFrame(processBlock));
        bare = std::min(bare, timePerFrame(processBare));
    }
    state.counters["ns/frame"] = measured.count();
    state.counters["bare"] = bare.count();
    state.counters["ratio"] = measured / bare;
}
} // namespace Nuvrel::Testing
