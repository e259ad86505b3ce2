#pragma once

#include "foundation/containers/Vector.h"
#include "foundation/ownership/Ownership.h"

#include <cstddef>
#include <cstdint>

namespace Nuvrel::Audio::DSP
{
/// One channel of audio. Sample i lies at `data + i * stride`, so an interleaved buffer needs no copying.
class IAudioStream
{
public:
    virtual ~IAudioStream() = default;

    /// Null for a stream that cannot be written.
    virtual float* GetData() = 0;
    virtual const float* GetConstData() const = 0;

    /// In samples.
    virtual int GetLength() const = 0;

    /// In floats. With a stride of 0, all samples are the same float.
    virtual int GetStride() const = 0;
};

/// The channels of a block, to be read or to be written.
using IConstAudioStreams = Containers::IConstVector<IAudioStream>;
using IAudioStreams = Containers::IVector<IAudioStream>;

/// The samples of a stream as an array, for loops that must not make a virtual call for each of them.
template <class Sample>
struct TSamples
{
    Sample* data;
    std::ptrdiff_t stride;

    Sample& operator[](int index) const { return data[index * stride]; }
    explicit operator bool() const { return data != nullptr; }
};

inline TSamples<const float> SamplesToRead(const IAudioStream& stream)
{
    return {stream.GetConstData(), stream.GetStride()};
}

inline TSamples<float> SamplesToWrite(IAudioStream& stream)
{
    return {stream.GetData(), stream.GetStride()};
}

/// One channel of a buffer, which is usually somebody else's.
class CAudioStream final : public IAudioStream
{
public:
    /// No data.
    CAudioStream() = default;

    /// Borrows a buffer of `totalLength` floats. For interleaved audio, `offset` is the number of the channel and
    /// `stride` the count of channels.
    CAudioStream(float* buffer, int offset, int totalLength, int stride = 1, std::int64_t position = 0);

    /// The same with a buffer that may be owned.
    CAudioStream(Core::TOwnership<float[]> samples, int offset, int totalLength, int stride = 1,
                 std::int64_t position = 0);

    float* GetData() override { return first; }
    const float* GetConstData() const override { return first; }
    int GetLength() const override { return stride != 0 ? totalLength / stride : totalLength; }
    int GetStride() const override { return stride; }

    /// Where the first sample lies on the timeline of the host, in samples.
    std::int64_t GetPosition() const { return position; }

private:
    Core::TOwnership<float[]> buffer;
    float* first = nullptr;
    int totalLength = 0;
    int stride = 1;
    std::int64_t position = 0;
};
} // namespace Nuvrel::Audio::DSP
