#pragma once

#include "dsp/streams/AudioStream.h"

/// \file
/// What filters do to whole blocks. Nothing here allocates, and everything may be done in place.
///
/// `count` is in samples per channel. An operation on several lists covers the channels that all of them have.

namespace Nuvrel::Audio::DSP
{
/// The number of channels in a list that may be absent.
inline int CountStreams(const IConstAudioStreams* streams)
{
    return streams ? streams->GetCount() : 0;
}

/// Does nothing when either side has no data.
void AddStream(const IAudioStream& source, IAudioStream& destination, int count);
void AddStreams(const IConstAudioStreams& sources, IAudioStreams& destinations, int count);

/// A source without data counts as silence. A destination without data, or that is the source, is left alone.
void CopyStream(const IAudioStream& source, IAudioStream& destination, int count);
void CopyStreams(const IConstAudioStreams& sources, IAudioStreams& destinations, int count);

/// Writes zeros over the whole length.
void ClearStream(IAudioStream& stream);
void ClearStreams(IAudioStreams& streams);

/// Whether no sample has a magnitude above `threshold`.
bool IsStreamSilent(const IAudioStream& stream, float threshold);
bool AreStreamsSilent(const IConstAudioStreams& streams, float threshold);

/// Blends from `first`, at position 0, to `second`, at position 1, along the same ramp in every channel.
///
/// After each sample the position moves by `increment` and is held to [0, 1]; `position` receives where it ends.
/// Returns whether the fade is still under way, which it is anywhere but at 0 and 1.
bool CrossFadeStreams(const IConstAudioStreams& first, const IConstAudioStreams& second, IAudioStreams& outputs,
                      int count, float& position, float increment);

/// Multiplies by a gain that moves as the position of `CrossFadeStreams` does, with the same result.
bool FadeStreams(const IConstAudioStreams& inputs, IAudioStreams& outputs, int count, float& gain, float increment);
} // namespace Nuvrel::Audio::DSP
