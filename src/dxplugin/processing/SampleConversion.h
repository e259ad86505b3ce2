#pragma once

#include <cstddef>
#include <vector>

namespace NuvrelExt::DXPlugin
{

/// Where the filter reads and writes a block as floats: the host's own buffers for 32-bit streams, else scratch memory.
struct FloatBlock
{
    /// Null without input.
    const float* input = nullptr;
    float* output = nullptr;
};

/// Turns the integer samples of a stream into floats for the filter, and the filter's floats back into samples.
///
/// Integers are scaled so that full scale is ±1: 16-bit samples by 1/32767, 8-bit samples, which are unsigned and
/// centred on 128, by 1/127. Floats pass untouched. The scratch buffers only grow, so a steady stream does not
/// allocate; only `Free` gives them back. One thread at a time, the streaming thread, uses a converter.
class CSampleConverter
{
public:
    /// Gives the filter its view of a block. `input` may be null; counts are samples of all channels together.
    ///
    /// `inPlace` says that input and output are one buffer of one format, so that the filter may work in one float
    /// buffer too. Depths other than 8, 16 and 32 bits are not converted, and give no output buffer.
    FloatBlock ConvertInput(const std::byte* input, std::byte* output, int bits, int inputCount, int outputCount,
                            bool inPlace);

    /// Writes the filter's output in the stream's format: floats are clamped to ±1 and truncated towards zero.
    /// For 32 bits the output already is the stream's buffer.
    static void ConvertOutput(float* floats, std::byte* output, int bits, int count);

    void Free();

private:
    static float* Reserve(std::vector<float>& buffer, int count);

    std::vector<float> inputBuffer;
    std::vector<float> outputBuffer;
};

} // namespace NuvrelExt::DXPlugin
