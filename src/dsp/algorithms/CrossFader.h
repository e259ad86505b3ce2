#pragma once

#include "dsp/streams/AudioStream.h"

namespace Nuvrel::Audio::DSP
{

/// Passes on one of two signals, at first the first, and blends linearly to the other when told to switch.
///
/// It belongs to the audio thread and allocates nothing.
class CCrossFader final
{
public:
    /// Ends any fade. Call `SetFadeTime` afterwards.
    void SetSampleRate(double rate);

    /// A fade that is under way goes on at the new pace.
    void SetFadeTime(double milliseconds);

    /// A switch during a fade turns that fade round.
    void SetTarget(bool second);
    bool GetTarget() const { return targetIsSecond; }

    /// The output may be one of the sources.
    void Process(const IConstAudioStreams& first, const IConstAudioStreams& second, IAudioStreams& output, int count);

    /// Jumps to the end of any fade.
    void Reset();

private:
    double sampleRate = 0;
    float gain = 0; // 0 is the first source and 1 the second.
    float increment = 0;
    bool fading = false;
    bool targetIsSecond = false;
};

} // namespace Nuvrel::Audio::DSP
