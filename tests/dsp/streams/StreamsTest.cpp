/*
 * Checks the views of sample memory and the operations that copy, add, clear, fade and compare
 * them. A stream shows one channel and a set of streams shows several, with or without owning
 * them; the operations work on sets or single streams for a given count of samples. Most tests
 * fill an audio buffer, run operations on its streams in place and compare the samples left
 * behind.
 */
#include "dsp/streams/AudioStreams.h"
#include "dsp/streams/DynamicAudioStream.h"
#include "dsp/streams/EmptyStreams.h"
#include "dsp/streams/StreamOperations.h"
#include "support/dsp/Signals.h"
#include "support/foundation/AllocationCounter.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::DSP
{
namespace
{
using namespace Testing;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;

// Copies a stream into a signal that can be compared. Going through SamplesToRead lets a stream
// without data be read too, as zeros over its length.
Signal Read(const IAudioStream& stream)
{
    return MakeSignal(stream.GetLength(), [&](int index) { return SamplesToRead(stream)[index]; });
}

TEST(AudioStream, ShowsOneChannelOfABuffer)
{
    float buffer[] = {0, 1, 2, 3, 4, 5};

    // The length of 6 counts the floats of the interleaved buffer, so a step of 2 from offset 1
    // leaves three samples.
    EXPECT_THAT(Read(CAudioStream(buffer, 1, 6, 2)), ElementsAre(1, 3, 5));
    // With a step of 0 the length stays 3, and the one sample at offset 2 is repeated.
    EXPECT_THAT(Read(CAudioStream(buffer, 2, 3, 0)), ElementsAre(2, 2, 2));
    EXPECT_THAT(Read(CAudioStream(std::make_unique<float[]>(2), 0, 2)), ElementsAre(0, 0));
}

TEST(AudioStreams, HaveNoChannelsWithoutStreamsAndDeleteThoseTheyOwn)
{
    EXPECT_EQ(CAudioStreams(2, nullptr).GetCount(), 0);
    EXPECT_EQ(CAudioStreamToStreams(nullptr).GetCount(), 0);

    // The last argument hands the array over to the streams, so nothing is deleted here.
    EXPECT_EQ(CAudioStreams(2, new CAudioStream[2], true).GetCount(), 2);
    const CAudioStreamToStreams single(std::make_unique<CEmptyStream>(3));
    ASSERT_EQ(single.GetCount(), 1);
    EXPECT_THAT(Read(*single.GetItem(0)), ElementsAre(0, 0, 0));
}

TEST(DynamicAudioStreams, KeepSamplesWhenTheyGrowAndStorageWhenTheyShrink)
{
    CDynamicAudioStreams streams(2);
    streams.SetLength(2);
    streams[1].GetData()[1] = 5;
    streams.SetLength(1000);
    EXPECT_EQ(streams[1].GetConstData()[1], 5);

    // Made after the growth to 1000 samples, so that the allocations of that growth are not
    // counted. Going down to no channels or one sample and back up must then do without new
    // memory.
    const CAllocationCounter allocations;
    streams.SetCount(0);
    streams.SetCount(2);
    streams.SetLength(1);
    streams.SetLength(1000);
    EXPECT_EQ(allocations.GetCount(), 0);
}

TEST(StreamOperations, CopyAndAddCoverTheCountInTheChannelsThatBothSidesHave)
{
    CAudioBuffer source({{1, 2, 3}, {4, 5, 6}});
    CAudioBuffer destination(3, 3, 9);

    CopyStreams(source.GetStreams(), destination.GetStreams(), 2);
    AddStreams(source.GetStreams(), destination.GetStreams(), 1);

    // In the first channel the copy gives 1, 2, 9 and adding one sample makes it 2, 2, 9. The
    // third channel has no source and keeps its nines.
    EXPECT_EQ(destination.GetInterleaved(), Interleave({{2, 2, 9}, {8, 5, 9}, {9, 9, 9}}));
}

TEST(StreamOperations, AStreamWithoutDataReadsAsSilenceAndIsNotWritten)
{
    CAudioBuffer buffer(1, 3, 9);
    IAudioStream& stream = *buffer.GetStreams().GetItem(0);
    CEmptyStream unwritable(3);

    CopyStream(stream, unwritable, 3);
    AddStream(stream, unwritable, 3);
    ClearStream(unwritable);
    // Adding silence leaves the nines as they are, whereas copying it writes zeros, here over the
    // first two of the three samples.
    AddStream(CAudioStream(), stream, 3);
    CopyStream(CAudioStream(), stream, 2);

    EXPECT_THAT(Read(unwritable), ElementsAre(0, 0, 0));
    EXPECT_THAT(Read(stream), ElementsAre(0, 0, 9));
}

TEST(StreamOperations, ASampleAtTheThresholdIsStillSilent)
{
    CAudioBuffer buffer({{0, 0, 0}, {0, 0, -0.25f}});

    // The one loud sample is negative and the last of the last channel, so its magnitude counts
    // and the scan has to reach the end. A quarter is exact in binary, which makes the comparison
    // at the threshold exact too.
    EXPECT_TRUE(AreStreamsSilent(buffer.GetStreams(), 0.25f));
    EXPECT_FALSE(AreStreamsSilent(buffer.GetStreams(), 0.24f));
    EXPECT_TRUE(AreStreamsSilent(CAudioStreams(), 0));

    ClearStreams(buffer.GetStreams());
    EXPECT_TRUE(AreStreamsSilent(buffer.GetStreams(), 0));
}

TEST(StreamOperations, CrossFadeFollowsOneRampInAllChannelsAndStopsAtTheEnd)
{
    CAudioBuffer first({Signal(3, 0), Signal(3, 100)});
    CAudioBuffer second({Signal(3, 100), Signal(3, 0)});
    float position = 0.99f;

    // The result goes into the first input. The first sample is mixed at 0.99, giving 99 and 1;
    // the next step would reach 1.04 and is held at 1, where only the second input is left. False
    // says that the ramp is over.
    EXPECT_FALSE(CrossFadeStreams(first.GetStreams(), second.GetStreams(), first.GetStreams(), 3, position, 0.05f));

    EXPECT_EQ(position, 1);
    EXPECT_THAT(first.GetInterleaved(), Pointwise(FloatEq(), Interleave({{99, 100, 100}, {1, 0, 0}})));
}

TEST(StreamOperations, FadeCarriesOnWhereTheLastBlockEnded)
{
    CAudioBuffer buffer(2, 6, 8);
    float gain = 1;

    // The gain is passed by reference and carries the ramp from call to call: 1 and 0.75 here,
    // then 0.5, 0.25, 0 and 0 in the next block. In one piece or two, eights become 8, 6, 4, 2, 0,
    // 0.
    EXPECT_TRUE(FadeStreams(buffer.GetStreams(0, 2), buffer.GetStreams(0, 2), 2, gain, -0.25f));
    EXPECT_FALSE(FadeStreams(buffer.GetStreams(2, 4), buffer.GetStreams(2, 4), 4, gain, -0.25f));

    EXPECT_THAT(buffer.GetChannel(0), ElementsAre(8, 6, 4, 2, 0, 0));
    EXPECT_EQ(buffer.GetChannel(1), buffer.GetChannel(0));
}
} // namespace
} // namespace Nuvrel::Audio::DSP
