#pragma once

#include "dsp/streams/AudioStream.h"

#include <utility>

namespace Nuvrel::Audio::DSP
{
/// Presents an array of streams as the channels of a block. It is cheap enough to be made for every block.
class CAudioStreams final : public virtual IAudioStreams
{
public:
    /// No channels.
    CAudioStreams() = default;

    /// An array that is not owned must outlive this object. A null array gives no channels.
    CAudioStreams(int count, CAudioStream* array, bool owned = false) : streams(array, owned), count(array ? count : 0)
    {
    }

    int GetCount() const override { return count; }
    const IAudioStream* GetItem(int index) const override { return streams.Get() + index; }
    IAudioStream* GetItem(int index) override { return streams.Get() + index; }

private:
    Core::TOwnership<CAudioStream[]> streams;
    int count = 0;
};

/// Presents a single stream, owned or borrowed, as a block of one channel; null gives a block of none.
class CAudioStreamToStreams final : public virtual IAudioStreams
{
public:
    explicit CAudioStreamToStreams(Core::TOwnership<IAudioStream> single) : stream(std::move(single)) {}

    int GetCount() const override { return stream ? 1 : 0; }
    const IAudioStream* GetItem(int /*index*/) const override { return stream.Get(); }
    IAudioStream* GetItem(int /*index*/) override { return stream.Get(); }

private:
    Core::TOwnership<IAudioStream> stream;
};
} // namespace Nuvrel::Audio::DSP
