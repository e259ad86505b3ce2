/*
 * Carries a block from the stream's samples to floats and back. ConvertInput picks the buffers;
 * once the filter has filled the float output, ConvertOutput turns it into samples. The integer
 * depths share two scratch buffers, so their pointers hold only until the next ConvertInput or
 * Free.
 */
#include "dxplugin/processing/SampleConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace NuvrelExt::DXPlugin
{
namespace
{

// The single-precision values of 1/32767 and 1/127.
constexpr float fromInt16 = 3.0518509447574615e-05f;
constexpr float fromUInt8 = 0.007874015718698502f;

constexpr std::uint8_t uint8Centre = 128;

template <class Sample>
Sample Load(const std::byte* samples, int index)
{
    Sample sample;
    std::memcpy(&sample, samples + index * sizeof(Sample), sizeof(Sample));
    return sample;
}

template <class Sample>
void Store(std::byte* samples, int index, Sample sample)
{
    std::memcpy(samples + index * sizeof(Sample), &sample, sizeof(Sample));
}

float TakeClamped(float& value)
{
    // Writes the limited value back, so ConvertOutput leaves the float block itself clamped.
    value = std::clamp(value, -1.0f, 1.0f);
    return value;
}

} // namespace

float* CSampleConverter::Reserve(std::vector<float>& buffer, int count)
{
    if (std::ssize(buffer) < count)
        buffer.resize(count);
    return buffer.data();
}

FloatBlock CSampleConverter::ConvertInput(const std::byte* input, std::byte* output, int bits, int inputCount,
                                          int outputCount, bool inPlace)
{
    switch (bits)
    {
    case 32:
        return {reinterpret_cast<const float*>(input), reinterpret_cast<float*>(output)};
    case 16:
    case 8:
        break;
    default:
        return {};
    }

    const bool hasInput = input && inputCount > 0;
    // In place and without input, this one buffer serves as the output, so outputCount sets its
    // size.
    float* floatInput = Reserve(inputBuffer, hasInput || !inPlace ? inputCount : outputCount);
    float* floatOutput = inPlace ? floatInput : Reserve(outputBuffer, outputCount);
    if (!hasInput)
        return {nullptr, floatOutput};

    if (bits == 16)
    {
        for (int index = 0; index < inputCount; ++index)
            floatInput[index] = Load<std::int16_t>(input, index) * fromInt16;
    }
    else
    {
        // Byte 0 gives -128/127, just below -1. Passed on unchanged, it is clamped in
        // ConvertOutput and comes back as 1.
        for (int index = 0; index < inputCount; ++index)
            floatInput[index] = (static_cast<int>(Load<std::uint8_t>(input, index)) - uint8Centre) * fromUInt8;
    }
    return {floatInput, floatOutput};
}

void CSampleConverter::ConvertOutput(float* floats, std::byte* output, int bits, int count)
{
    if (bits == 16)
    {
        for (int index = 0; index < count; ++index)
            Store(output, index, static_cast<std::int16_t>(TakeClamped(floats[index]) * 32767));
    }
    else if (bits == 8)
    {
        // The cast comes before the centre is added, so that truncation goes towards 128: -0.5
        // gives -63 and stores 65, where casting the sum 64.5 would store 64.
        for (int index = 0; index < count; ++index)
            Store(output, index,
                  static_cast<std::uint8_t>(uint8Centre + static_cast<int>(TakeClamped(floats[index]) * 127)));
    }
}

void CSampleConverter::Free()
{
    // Pointers from an earlier ConvertInput into these buffers end here; the next integer block
    // sizes them anew.
    inputBuffer = {};
    outputBuffer = {};
}

} // namespace NuvrelExt::DXPlugin
