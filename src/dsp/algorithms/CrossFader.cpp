/*
 * Blends two streams with a gain that travels between 0 and 1, and copies the target stream alone
 * while no fade runs.
 */
#include "dsp/algorithms/CrossFader.h"

#include "dsp/streams/StreamOperations.h"

namespace Nuvrel::Audio::DSP
{

void CCrossFader::SetSampleRate(double rate)
{
    sampleRate = rate;
    Reset();
}

void CCrossFader::SetFadeTime(double milliseconds)
{
    // At 48000 Hz a fade of 10 ms spans 480 samples, so the step is 1/480.
    const float step = sampleRate != 0 ? static_cast<float>(1 / (sampleRate * milliseconds * 0.001f)) : 0;
    increment = targetIsSecond ? step : -step;
}

void CCrossFader::SetTarget(bool second)
{
    if (second == targetIsSecond)
        return;

    targetIsSecond = second;
    // The gain stays put, so a fade turned round at 0.3 goes back from 0.3 without a jump.
    increment = -increment;
    fading = true;
}

void CCrossFader::Process(const IConstAudioStreams& first, const IConstAudioStreams& second, IAudioStreams& output,
                          int count)
{
    if (fading)
        fading = CrossFadeStreams(first, second, output, count, gain, increment);
    else
        CopyStreams(targetIsSecond ? second : first, output, count);
}

void CCrossFader::Reset()
{
    fading = false;
    gain = targetIsSecond ? 1 : 0;
}

} // namespace Nuvrel::Audio::DSP
