#pragma once

#include "dsp/streams/AudioStream.h"

namespace Nuvrel::Audio::DSP
{
/// Silence of any length, at the cost of one float. It cannot be written.
class CEmptyStream final : public IAudioStream
{
public:
    explicit CEmptyStream(int length) : length(length) {}

    float* GetData() override { return nullptr; }
    const float* GetConstData() const override { return &zero; }
    int GetLength() const override { return length; }
    int GetStride() const override { return 0; }

private:
    static constexpr float zero = 0;

    int length;
};

/// A silent block of any number of channels. It allocates nothing.
class CEmptyStreams final : public virtual IAudioStreams
{
public:
    CEmptyStreams(int count, int length) : count(count), stream(length) {}

    int GetCount() const override { return count; }
    const IAudioStream* GetItem(int /*index*/) const override { return &stream; }
    IAudioStream* GetItem(int /*index*/) override { return &stream; }

private:
    int count;
    CEmptyStream stream;
};
} // namespace Nuvrel::Audio::DSP
