#pragma once

#include "dsp/streams/AudioStream.h"

#include <array>

namespace Nuvrel::Audio::DSP
{
/// Turns left and right into two other signals and back, by a mode that may glide during a block.
///
/// At the mode `LeftRight` the channels stay as they are. At `MidSide` they become (L + R) / 2 and (R - L) / 2.
/// At these and all other modes, decoding undoes encoding. Both work on channels 0 and 1, and may work in place.
class CMidSideBlend
{
public:
    static constexpr double LeftRight = -1;
    static constexpr double MidSide = 0;

    /// The highest order of a ramp.
    static constexpr int MaxOrder = 3;

    /// Order 0 is the mode at the start of a block. After each sample every order is added to the one below it.
    void SetTerm(int order, double value) { terms[order] = value; }

    /// Sets every order but 0 to zero.
    void StopRamp();

    /// Whether encoding and decoding would change nothing.
    bool IsIdentity() const { return terms[0] == LeftRight && IsSteady(); }

    /// Each follows the ramp from its start, and leaves it as it is.
    void EncodeInputs(const IConstAudioStreams& inputs, IAudioStreams& encoded, int count) const;
    void DecodeOutputs(const IConstAudioStreams& encoded, IAudioStreams& outputs, int count) const;

private:
    bool IsSteady() const;

    template <class Mix>
    void Apply(const IConstAudioStreams& sources, IAudioStreams& destinations, int count, Mix mix) const;

    std::array<double, MaxOrder + 1> terms{LeftRight};
};
} // namespace Nuvrel::Audio::DSP
