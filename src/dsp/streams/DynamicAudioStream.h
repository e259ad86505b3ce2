#pragma once

#include "dsp/streams/AudioStream.h"
#include "foundation/containers/DynamicCollection.h"
#include "foundation/containers/DynamicVector.h"

namespace Nuvrel::Audio::DSP
{
/// A stream that owns its samples, which lie next to each other. It starts out empty.
class CDynamicAudioStream final : public IAudioStream
{
public:
    float* GetData() override { return samples.GetData(); }
    const float* GetConstData() const override { return samples.GetData(); }
    int GetLength() const override { return samples.GetCount(); }
    int GetStride() const override { return 1; }

    /// Keeps the leading samples; any further ones are for the caller to write. Unless shrinking is allowed, only a
    /// length beyond all earlier ones allocates.
    void SetLength(int length, bool allowShrink = false) { samples.SetCount(length, allowShrink); }

    /// Takes the length and the samples of `other`.
    void Assign(const CDynamicAudioStream& other) { samples = other.samples; }

private:
    Core::TDynamicVector<float, Core::CExpGrowthStrategy, Core::TMemoryCopier<float>> samples;
};

/// The scratch channels of a filter. Once they have had their largest size, resizing them suits the audio thread.
class CDynamicAudioStreams final : public CoreUtilities::TDynamicCollection<CDynamicAudioStream, IAudioStream>
{
public:
    using TDynamicCollection::TDynamicCollection;

    /// Keeps the storage of the streams that it drops.
    void SetCount(int count) override { GetVector().SetCount(count, false); }

    /// Sets the length of every stream.
    void SetLength(int length, bool allowShrink = false);
};
} // namespace Nuvrel::Audio::DSP
