/*
 * Builds a stream over a borrowed or owned buffer, the borrowing constructor delegating to the
 * other.
 */
#include "dsp/streams/AudioStream.h"

#include <utility>

namespace Nuvrel::Audio::DSP
{
CAudioStream::CAudioStream(float* buffer, int offset, int totalLength, int stride, std::int64_t position)
    : CAudioStream({buffer, false}, offset, totalLength, stride, position)
{
}

// `first` is derived from the `buffer` member, which is declared earlier and so already
// initialized.
CAudioStream::CAudioStream(Core::TOwnership<float[]> samples, int offset, int totalLength, int stride,
                           std::int64_t position)
    : buffer(std::move(samples)), first(buffer ? buffer.Get() + offset : nullptr), totalLength(totalLength),
      stride(stride), position(position)
{
}
} // namespace Nuvrel::Audio::DSP
