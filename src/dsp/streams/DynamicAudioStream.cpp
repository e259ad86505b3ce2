/*
 * Gives each scratch channel the same length by resizing them one after another.
 */
#include "dsp/streams/DynamicAudioStream.h"

namespace Nuvrel::Audio::DSP
{
void CDynamicAudioStreams::SetLength(int length, bool allowShrink)
{
    for (CDynamicAudioStream& stream : *this)
    {
        stream.SetLength(length, allowShrink);
    }
}
} // namespace Nuvrel::Audio::DSP
