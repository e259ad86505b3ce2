/*
 * Adds, copies, clears, tests and fades audio through strided views, so that the sample loops make
 * no virtual calls. The list functions pair channels by index and hand them to single-stream ones.
 * Silence is a stream of one float with a stride of 0, which lets clearing and fading run through
 * the same loops as real audio.
 */
#include "dsp/streams/StreamOperations.h"

#include "dsp/streams/EmptyStreams.h"

#include <algorithm>
#include <cmath>

namespace Nuvrel::Audio::DSP
{
namespace
{
/// The samples of a stream, or silence for one without data.
TSamples<const float> SamplesOrSilence(const IAudioStream& stream)
{
    // The temporary stream dies here, but its data pointer refers to a static zero, so the view
    // stays valid for any count.
    return stream.GetConstData() ? SamplesToRead(stream) : SamplesToRead(CEmptyStream(0));
}

using StreamOperation = void (*)(const IAudioStream& source, IAudioStream& destination, int count);

void ForEachChannel(StreamOperation operation, const IConstAudioStreams& sources, IAudioStreams& destinations,
                    int count)
{
    const int channels = std::min(sources.GetCount(), destinations.GetCount());
    for (int channel = 0; channel < channels; ++channel)
    {
        operation(*sources.GetItem(channel), *destinations.GetItem(channel), count);
    }
}

/// Blends one channel, and returns the position that it has reached.
float CrossFadeStream(const IAudioStream& first, const IAudioStream& second, IAudioStream& output, int count,
                      float position, float increment)
{
    const auto from = SamplesOrSilence(first);
    const auto to = SamplesOrSilence(second);
    const auto blended = SamplesToWrite(output);
    for (int index = 0; index < count; ++index)
    {
        // Without an output the position still advances, so this channel reports the same end as
        // the others.
        if (blended)
        {
            // From 0.2 to 0.6 at position 0.25 this gives 0.2 + 0.4 * 0.25 = 0.3.
            blended[index] = from[index] + (to[index] - from[index]) * position;
        }
        // Holding each step lands the ramp on exactly 0 or 1: 0.9 plus 0.25 becomes 1, not 1.15.
        position = std::clamp(position + increment, 0.0f, 1.0f);
    }
    return position;
}
} // namespace

void AddStream(const IAudioStream& source, IAudioStream& destination, int count)
{
    const auto from = SamplesToRead(source);
    const auto to = SamplesToWrite(destination);
    if (!from || !to)
    {
        return;
    }
    for (int index = 0; index < count; ++index)
    {
        to[index] += from[index];
    }
}

void AddStreams(const IConstAudioStreams& sources, IAudioStreams& destinations, int count)
{
    ForEachChannel(AddStream, sources, destinations, count);
}

void CopyStream(const IAudioStream& source, IAudioStream& destination, int count)
{
    const auto from = SamplesOrSilence(source);
    const auto to = SamplesToWrite(destination);
    // The stride counts too: the same first float with another stride is a different row of
    // samples.
    if (!to || (from.data == to.data && from.stride == to.stride))
    {
        return;
    }
    for (int index = 0; index < count; ++index)
    {
        to[index] = from[index];
    }
}

void CopyStreams(const IConstAudioStreams& sources, IAudioStreams& destinations, int count)
{
    ForEachChannel(CopyStream, sources, destinations, count);
}

void ClearStream(IAudioStream& stream)
{
    CopyStream(CEmptyStream(stream.GetLength()), stream, stream.GetLength());
}

void ClearStreams(IAudioStreams& streams)
{
    for (int channel = 0; channel < streams.GetCount(); ++channel)
    {
        ClearStream(*streams.GetItem(channel));
    }
}

bool IsStreamSilent(const IAudioStream& stream, float threshold)
{
    const auto samples = SamplesOrSilence(stream);
    const int length = stream.GetLength();
    for (int index = 0; index < length; ++index)
    {
        // A sample equal to the threshold is still silent, so a threshold of 0 accepts only zeros
        // as silence among ordinary numbers.
        if (std::abs(samples[index]) > threshold)
        {
            return false;
        }
    }
    return true;
}

bool AreStreamsSilent(const IConstAudioStreams& streams, float threshold)
{
    for (int channel = 0; channel < streams.GetCount(); ++channel)
    {
        if (!IsStreamSilent(*streams.GetItem(channel), threshold))
        {
            return false;
        }
    }
    return true;
}

bool CrossFadeStreams(const IConstAudioStreams& first, const IConstAudioStreams& second, IAudioStreams& outputs,
                      int count, float& position, float increment)
{
    // Each channel must begin here; passing on the updated position would start the second channel
    // where the first one ended.
    const float start = position;
    const int channels = std::min({first.GetCount(), second.GetCount(), outputs.GetCount()});
    for (int channel = 0; channel < channels; ++channel)
    {
        position = CrossFadeStream(*first.GetItem(channel), *second.GetItem(channel), *outputs.GetItem(channel), count,
                                   start, increment);
    }
    // The exact comparison works because the clamp yields exactly 0 or 1 at the ends.
    return position != 0 && position != 1;
}

bool FadeStreams(const IConstAudioStreams& inputs, IAudioStreams& outputs, int count, float& gain, float increment)
{
    // Blending from silence gives 0 + (x - 0) * gain, which is x * gain.
    return CrossFadeStreams(CEmptyStreams(inputs.GetCount(), count), inputs, outputs, count, gain, increment);
}
} // namespace Nuvrel::Audio::DSP
