/*
 * Mixes two channels sample by sample with weights that depend on a single mode. Encoding and
 * decoding share `Apply`, which takes the mix as a callable and moves the mode along a ramp. The
 * ramp runs on a copy of `terms`, so that encoding and then decoding a block meet the same mode at
 * each sample.
 */
#include "dsp/adapters/MidSideBlend.h"

#include "dsp/algorithms/Denormals.h"

#include <algorithm>
#include <utility>

namespace Nuvrel::Audio::DSP
{
void CMidSideBlend::StopRamp()
{
    terms = {terms[0]};
}

bool CMidSideBlend::IsSteady() const
{
    return std::all_of(terms.begin() + 1, terms.end(), [](double term) { return term == 0; });
}

/// Replaces each pair of samples with `mix(first, second, mode)`.
template <class Mix>
void CMidSideBlend::Apply(const IConstAudioStreams& sources, IAudioStreams& destinations, int count, Mix mix) const
{
    const auto firstIn = SamplesToRead(*sources.GetItem(0));
    const auto secondIn = SamplesToRead(*sources.GetItem(1));
    const auto firstOut = SamplesToWrite(*destinations.GetItem(0));
    const auto secondOut = SamplesToWrite(*destinations.GetItem(1));
    const auto mixSamples = [&](int begin, int end, double exactMode) {
        const float mode = Algorithm::FlushDenormal(static_cast<float>(exactMode));
        for (int index = begin; index < end; ++index)
        {
            // Both results are ready before either is written, which is what lets a destination be
            // its own source.
            const auto [first, second] = mix(firstIn[index], secondIn[index], mode);
            firstOut[index] = first;
            secondOut[index] = second;
        }
    };

    if (IsSteady())
    {
        mixSamples(0, count, terms[0]);
        return;
    }
    auto ramp = terms;
    for (int index = 0; index < count; ++index)
    {
        mixSamples(index, index + 1, ramp[0]);
        // Going down from the highest order, each addition uses a term that is already updated:
        // {0, 0, 1, 0} gives the modes 0, 1, 3.
        for (int order = MaxOrder; order > 0; --order)
        {
            ramp[order - 1] += ramp[order];
        }
    }
}

void CMidSideBlend::EncodeInputs(const IConstAudioStreams& inputs, IAudioStreams& encoded, int count) const
{
    Apply(inputs, encoded, count, [](float left, float right, float mode) {
        const float straight = 1 - mode;
        const float crossed = 1 + mode;
        return std::pair(0.5f * (crossed * right + straight * left), 0.5f * (straight * right - crossed * left));
    });
}

void CMidSideBlend::DecodeOutputs(const IConstAudioStreams& encoded, IAudioStreams& outputs, int count) const
{
    Apply(encoded, outputs, count, [](float first, float second, float mode) {
        const float straight = 1 - mode;
        const float crossed = 1 + mode;
        // The squares of `straight` and `crossed` add up to 2 * (mode * mode + 1). With the half
        // taken in encoding, this gain brings the round trip to 1.
        const float gain = 1 / (mode * mode + 1);
        return std::pair(gain * (straight * first - crossed * second), gain * (straight * second + crossed * first));
    });
}
} // namespace Nuvrel::Audio::DSP
