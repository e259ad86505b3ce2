#include "foundation/containers/CircularBuffer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace Nuvrel::Core
{
namespace
{
TEST(CircularBuffer, SizeIsAPowerOfTwo)
{
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 2}, {3, 4}, {4096, 4096}, {44100, 65536}, {-1, 1}};
    for (const auto& [requested, size] : cases)
        EXPECT_EQ(TCircularBuffer<float>(requested).GetCount(), size) << requested;
}

TEST(CircularBuffer, KeepsTheNewestValues)
{
    TCircularBuffer<int> ring(4);
    for (int value = 1; value <= 5; ++value)
        ring.Push(value);
    const TCircularBuffer<int> copy = ring;
    ring.PushZeros(3);

    EXPECT_EQ(copy.GetPosition(), 1);
    EXPECT_EQ(copy.GetDelayed(0), 5);
    EXPECT_EQ(copy.GetDelayed(3), 2);
    EXPECT_EQ(copy[-1], 3);
    EXPECT_EQ(ring.GetDelayed(2), 0);
    EXPECT_EQ(ring.GetDelayed(3), 5);
}

TEST(CircularBuffer, BlocksGoInAndComeOutAcrossTheWrap)
{
    TCircularBuffer<int> ring(4);
    for (int first = 0; first < 12; first += 3)
    {
        const int block[] = {first + 1, first + 2, first + 3};
        ring.Push(block);

        std::vector<int> all(4);
        ring.CopyDelayed(3, all);
        EXPECT_EQ(all, (std::vector{first, first + 1, first + 2, first + 3}));
        EXPECT_EQ(ring.GetDelayed(0), first + 3);
    }
}

TEST(CircularBuffer, ASpanLongerThanTheRingKeepsItsNewestValues)
{
    for (const int length : {5, 8, 11, 64})
    {
        std::vector<int> values(length);
        std::iota(values.begin(), values.end(), 1);
        TCircularBuffer<int> block(4);
        TCircularBuffer<int> single(4);
        block.Push(9);
        single.Push(9);

        block.Push(values);
        for (const int value : values)
            single.Push(value);

        EXPECT_EQ(block.GetPosition(), single.GetPosition()) << length;
        std::vector<int> newest(4);
        block.CopyDelayed(3, newest);
        EXPECT_EQ(newest, (std::vector{length - 3, length - 2, length - 1, length})) << length;

        // Reading more than the ring holds wraps around, as an age does.
        std::vector<int> twice(9);
        block.CopyDelayed(3, twice);
        EXPECT_EQ(twice, (std::vector{length - 3, length - 2, length - 1, length, length - 3, length - 2, length - 1,
                                      length, length - 3}))
            << length;
    }
}

TEST(CircularBuffer, OnlyANewSizeDropsTheContents)
{
    TCircularBuffer<int> ring(8);
    ring.PushZeros(5);
    ring.Push(9);

    ring.SetCount(5);
    EXPECT_EQ(ring.GetDelayed(0), 9);

    ring.SetCount(2);
    EXPECT_EQ(ring.GetDelayed(0), 0);
}
} // namespace
} // namespace Nuvrel::Core
