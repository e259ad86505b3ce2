/*
 * Checks the in-place Fourier, cosine and sine transforms against plain sums, and then the FFT
 * class built for real input. A test describes a transform by a weight for input j and result k,
 * and swapping the two arguments gives the weight of the opposite direction. The transforms do not
 * scale their results, so the sums are compared as they are. Noise with a fixed seed serves as
 * input, which makes each run repeatable.
 */
#include "dsp/algorithms/FourierTransforms.h"
#include "dsp/algorithms/FFT.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace Nuvrel::Audio::DSP::Algorithm
{
namespace
{

using Values = std::vector<double>;
using std::numbers::pi;

auto IsCloseTo(const Values& expected)
{
    // Pointwise also fails if the lengths differ. The tolerance is absolute, not relative to the
    // size of a result.
    return testing::Pointwise(testing::DoubleNear(1e-9), expected);
}

Values MakeNoise(int count)
{
    std::mt19937 generator(1);
    Values noise(count);
    for (double& value : noise)
        value = std::uniform_real_distribution(-1.0, 1.0)(generator);
    return noise;
}

/// Result k is the sum over j of input j times weight(j, k).
Values SumDirectly(const Values& input, auto weight)
{
    const int count = static_cast<int>(input.size());
    Values sums(count);
    for (int k = 0; k < count; ++k)
        for (int j = 0; j < count; ++j)
            sums[k] += input[j] * weight(j, k);
    return sums;
}

/// Work arrays are exactly as large as documented, so that the sanitizers see any overrun.
class FourierTransforms : public testing::TestWithParam<int>
{
protected:
    Values Transform(decltype(&rdft) transform, int direction, int tableSize) const
    {
        Values data = input;
        // At n = 2 a size of n / 4 is 0, so the transform may not touch the table at all.
        Values table(tableSize);
        int tableState = 0;
        transform(n, direction, data.data(), &tableState, table.data());
        return data;
    }

    Values Transform(decltype(&dfct) transform, Values data) const
    {
        Values scratch(n / 2);
        Values table(n / 2);
        int tableState = 0;
        transform(n, data.data(), scratch.data(), &tableState, table.data());
        return data;
    }

    // Must stay ahead of input, whose initialiser already uses n.
    const int n = GetParam();
    const Values input = MakeNoise(n);
};

INSTANTIATE_TEST_SUITE_P(Lengths, FourierTransforms, testing::Values(2, 4, 8, 16, 32, 512));

TEST_P(FourierTransforms, ComplexTransformMatchesDirectSums)
{
    for (const int direction : {ForwardTransform, BackwardTransform})
    {
        // Odd indexes hold imaginary parts, which are a right angle away from the real ones.
        const auto weight = [&](int j, int k) {
            // The n values are n / 2 complex numbers, so j / 2 and k / 2 count whole numbers and 4
            // * pi / n is one step of the circle. From a real input to an imaginary result the
            // shift is -pi / 2, which turns the cosine into a sine; the other way round it gives a
            // negative sine.
            return std::cos(direction * 4 * pi * (j / 2) * (k / 2) / n + (j % 2 - k % 2) * pi / 2);
        };
        EXPECT_THAT(Transform(cdft, direction, n / 4), IsCloseTo(SumDirectly(input, weight)));
    }
}

TEST_P(FourierTransforms, RealTransformMatchesDirectSums)
{
    const auto forward = [&](int j, int k) {
        const double angle = 2 * pi * j * (k / 2) / n;
        // Results are packed: slot 0 is the plain sum and slot 1 the bin at n / 2, where the
        // cosine just alternates in sign. Neither has a sine part. From there on, even slots hold
        // cosines and odd ones sines, so slot 5 is the sine of bin 2.
        return k == 1 ? std::cos(pi * j) : k % 2 == 0 ? std::cos(angle) : std::sin(angle);
    };
    // Slots 0 and 1 count half, because their bins occur once in the full spectrum while the
    // others stand for a mirrored pair.
    const auto backward = [&](int j, int k) { return forward(k, j) * (j < 2 ? 0.5 : 1); };
    EXPECT_THAT(Transform(rdft, ForwardTransform, n / 4), IsCloseTo(SumDirectly(input, forward)));
    EXPECT_THAT(Transform(rdft, BackwardTransform, n / 4), IsCloseTo(SumDirectly(input, backward)));
}

TEST_P(FourierTransforms, CosineTransformMatchesDirectSums)
{
    const auto forward = [&](int j, int k) { return std::cos(pi * j * (k + 0.5) / n); };
    const auto backward = [&](int j, int k) { return forward(k, j); };
    EXPECT_THAT(Transform(ddct, ForwardTransform, n), IsCloseTo(SumDirectly(input, forward)));
    EXPECT_THAT(Transform(ddct, BackwardTransform, n), IsCloseTo(SumDirectly(input, backward)));
}

TEST_P(FourierTransforms, SineTransformMatchesDirectSums)
{
    // A frequency of 0 would give nothing but zeros, so slot 0 carries frequency n instead. For n
    // = 4 the slots hold the frequencies 4, 1, 2, 3.
    const auto forward = [&](int j, int k) { return std::sin(pi * (j == 0 ? n : j) * (k + 0.5) / n); };
    const auto backward = [&](int j, int k) { return forward(k, j); };
    EXPECT_THAT(Transform(ddst, ForwardTransform, n), IsCloseTo(SumDirectly(input, forward)));
    EXPECT_THAT(Transform(ddst, BackwardTransform, n), IsCloseTo(SumDirectly(input, backward)));
}

TEST_P(FourierTransforms, SymmetricAndAntisymmetricTransformsMatchDirectSums)
{
    // The cosine transform includes both ends and so takes n + 1 values. The sine transform takes
    // n, and its slot 0 has no influence and must come out as 0.
    const Values withBothEnds = MakeNoise(n + 1);
    const auto cosine = [&](int j, int k) { return std::cos(pi * j * k / n); };
    const auto sine = [&](int j, int k) { return std::sin(pi * j * k / n); };
    EXPECT_THAT(Transform(dfct, withBothEnds), IsCloseTo(SumDirectly(withBothEnds, cosine)));
    EXPECT_THAT(Transform(dfst, input), IsCloseTo(SumDirectly(input, sine)));
}

TEST_P(FourierTransforms, WorkArraysCanBeSharedBetweenLengths)
{
    Values table(4 * n);
    int tableState = 0;
    for (const int otherLength : {2, 4 * n})
    {
        // Leaves the table prepared for another length, first a short and then a long one, before
        // length n uses it again. The temporary noise lives until the call ends, and its result is
        // not needed.
        ddct(otherLength, ForwardTransform, MakeNoise(otherLength).data(), &tableState, table.data());
        Values data = input;
        ddct(n, ForwardTransform, data.data(), &tableState, table.data());
        EXPECT_THAT(data, IsCloseTo(Transform(ddct, ForwardTransform, n)));
    }
}

TEST(FFT, MatchesDirectSumsAtTheLongestFrameOfTheAnalyser)
{
    constexpr int length = 16384;
    Values twiddles(length);
    for (int step = 0; step < length; ++step)
        twiddles[step] = 2 * pi * step / length;
    const Values input = MakeNoise(length);
    TFFT<double> fft;
    fft.SetCount(length);
    Values data = input;
    fft.TransformReal(data.data());

    for (int bin = 0; bin <= length / 2; bin += bin < 8 || bin > length / 2 - 8 ? 1 : 251)
    {
        double real = 0;
        double imaginary = 0;
        for (int sample = 0; sample < length; ++sample)
        {
            // Whole turns are removed from the index, so the angle stays below 2 * pi and loses no
            // precision for large products.
            const double angle = twiddles[static_cast<std::size_t>(sample) * bin % length];
            real += input[sample] * std::cos(angle);
            imaginary += input[sample] * std::sin(angle);
        }
        SCOPED_TRACE(bin);
        if (bin == 0 || bin == length / 2)
        {
            EXPECT_NEAR(data[bin == 0 ? 0 : 1], real, 1e-9);
            continue;
        }
        EXPECT_NEAR(data[2 * bin], real, 1e-9);
        EXPECT_NEAR(data[2 * bin + 1], imaginary, 1e-9);
    }
}

TEST(FFT, GivesTheSpectrumOfADelayedImpulseAfterEveryChangeOfLength)
{
    TFFT<double> fft;
    // Grows, shrinks and finally repeats a length, so tables left over from a longer transform
    // would show up. The shortest length of 4 still has room for the impulse at index 3.
    for (const int length : {8, 16384, 4, 4})
    {
        fft.SetCount(length);
        ASSERT_EQ(fft.GetCount(), length);

        Values data(length);
        data[3] = 1;
        fft.TransformReal(data.data());

        // The impulse adds 1 to the plain sum and, at the odd index 3, -1 to the alternating one.
        // Each other bin k gets the angle 2 * pi * 3 * k / length; for length 4, bin 1 is
        // therefore 0 and -1.
        Values expected{1, -1};
        for (int k = 1; k < length / 2; ++k)
            expected.insert(expected.end(), {std::cos(6 * pi * k / length), std::sin(6 * pi * k / length)});
        EXPECT_THAT(data, IsCloseTo(expected));
    }
}

} // namespace
} // namespace Nuvrel::Audio::DSP::Algorithm
