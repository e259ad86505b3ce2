/*
 * Checks the conversion between the host's sample formats and the float blocks used for
 * processing. Integer input is scaled into buffers that the converter owns and keeps between
 * calls, while 32-bit float input is handed through as the host's own memory. ConvertInput yields
 * the input and output pointers for a block, and ConvertOutput turns the processed floats back
 * into integers.
 */
#include "dxplugin/processing/SampleConversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace NuvrelExt::DXPlugin
{
namespace
{

template <class Sample>
std::vector<std::byte> AsBytes(const std::vector<Sample>& samples)
{
    std::vector<std::byte> bytes(samples.size() * sizeof(Sample));
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

// The byte count must be a multiple of the sample size, since the copy takes every byte while the
// vector's size is rounded down.
template <class Sample>
std::vector<Sample> FromBytes(const std::vector<std::byte>& bytes)
{
    std::vector<Sample> samples(bytes.size() / sizeof(Sample));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

TEST(SampleConversionTest, IntegersScaleToFullRangeAndComeBackClampedAndTruncated)
{
    const std::vector<std::int16_t> words = {0, 32767, -32767, -32768, 16384};
    std::vector<std::byte> wordBytes = AsBytes(words);
    CSampleConverter converter;
    // 16-bit samples are divided by 32767, so -32768 lands just below -1 and is not clamped on the
    // way in. The results are read before the next ConvertInput, which reuses the buffers.
    const FloatBlock fromWords = converter.ConvertInput(wordBytes.data(), wordBytes.data(), 16, 5, 5, false);
    EXPECT_EQ(fromWords.input[1], 1.0f);
    EXPECT_EQ(fromWords.input[2], -1.0f);
    EXPECT_LT(fromWords.input[3], -1.0f);

    const std::vector<std::uint8_t> bytes = {128, 255, 1, 0};
    std::vector<std::byte> byteBytes = AsBytes(bytes);
    // 8-bit samples are unsigned around 128 and divided by 127: 255 gives 127 / 127 = 1, and 0
    // gives -128 / 127.
    const FloatBlock fromBytes = converter.ConvertInput(byteBytes.data(), byteBytes.data(), 8, 4, 4, false);
    EXPECT_EQ(fromBytes.input[0], 0.0f);
    EXPECT_EQ(fromBytes.input[1], 1.0f);
    EXPECT_EQ(fromBytes.input[2], -1.0f);
    EXPECT_LT(fromBytes.input[3], -1.0f);

    std::vector<float> floats = {1.5f, -1.5f, 0.5f, -0.99999f};
    std::vector<std::byte> out16(floats.size() * 2), out8(floats.size());
    std::vector<float> copy = floats;
    CSampleConverter::ConvertOutput(copy.data(), out16.data(), 16, 4);
    // Truncation is toward zero: 0.5 * 32767 = 16383.5 becomes 16383, and -32766.67 becomes
    // -32766.
    EXPECT_EQ(FromBytes<std::int16_t>(out16), (std::vector<std::int16_t>{32767, -32767, 16383, -32766}));
    EXPECT_EQ(copy[0], 1.0f) << "The clamped value is written back";
    // The call above changed copy, so the 8-bit pass starts from fresh values.
    copy = floats;
    CSampleConverter::ConvertOutput(copy.data(), out8.data(), 8, 4);
    // The fraction is cut before 128 is added: 63.5 becomes 63 and then 191, and -126.99 becomes
    // -126 and then 2. Adding first would give 1 for the last.
    EXPECT_EQ(FromBytes<std::uint8_t>(out8), (std::vector<std::uint8_t>{255, 1, 191, 2}));
}

TEST(SampleConversionTest, FloatsStayInTheHostsBuffers)
{
    std::vector<std::byte> input(16), output(16);
    CSampleConverter converter;
    const FloatBlock separate = converter.ConvertInput(input.data(), output.data(), 32, 4, 4, false);
    EXPECT_EQ(static_cast<const void*>(separate.input), input.data());
    EXPECT_EQ(static_cast<void*>(separate.output), output.data());

    // An unsupported depth, 24 bits here, is reported through a null output pointer.
    const FloatBlock unknown = converter.ConvertInput(input.data(), output.data(), 24, 4, 4, false);
    EXPECT_EQ(unknown.output, nullptr);
}

TEST(SampleConversionTest, BuffersServeInPlaceWithoutInputAndDoNotMoveWhenBlocksShrink)
{
    CSampleConverter converter;
    std::vector<std::byte> output(64);
    // With no input samples the input pointer is null, but the output must still hold all 32
    // samples of the block.
    const FloatBlock tail = converter.ConvertInput(nullptr, output.data(), 16, 0, 32, true);
    EXPECT_EQ(tail.input, nullptr);
    ASSERT_NE(tail.output, nullptr);
    tail.output[31] = 0.25f; // Room for the whole block.

    std::vector<std::byte> input(64);
    const FloatBlock first = converter.ConvertInput(input.data(), output.data(), 16, 32, 32, false);
    const FloatBlock smaller = converter.ConvertInput(input.data(), output.data(), 16, 8, 8, false);
    EXPECT_EQ(first.input, smaller.input);
    EXPECT_EQ(first.output, smaller.output);
    // Without the in-place flag the two blocks must be distinct, or writing the output would
    // overwrite input not yet read.
    EXPECT_NE(static_cast<const float*>(first.output), first.input);

    const FloatBlock inPlace = converter.ConvertInput(input.data(), input.data(), 16, 8, 8, true);
    EXPECT_EQ(static_cast<const float*>(inPlace.output), inPlace.input);
}

} // namespace
} // namespace NuvrelExt::DXPlugin
