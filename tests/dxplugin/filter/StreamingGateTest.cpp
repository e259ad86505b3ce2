// Who may touch the filter: the gate between the streaming side and the threads that change inputs.

#include "dxplugin/filter/StreamingGate.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

class CCountingWork final : public CStreamingGate::IWork
{
public:
    void Refresh() override { ++refreshes; }
    void EndStream() override { ++ends; }

    std::atomic<int> refreshes{0};
    std::atomic<int> ends{0};
};

class StreamingGateTest : public testing::Test
{
protected:
    /// Opens the gate as the pause from stopped does.
    void Open()
    {
        const CStreamingGate::CHold hold = gate.Hold();
        gate.Open();
    }

    CCountingWork work;
    CStreamingGate gate{work};
};

TEST_F(StreamingGateTest, ChangesRefreshAtOnceWhileClosedAndAreLeftToTheNextBlockWhileOpen)
{
    gate.OnInputChanged();
    EXPECT_EQ(work.refreshes, 1) << "Closed: once, at once";

    Open();
    gate.OnInputChanged();
    gate.OnInputChanged();
    EXPECT_EQ(work.refreshes, 1) << "Open: a block may be in flight";
    {
        const CStreamingGate::CHold hold = gate.Hold();
        gate.NoteBlock(); // The block takes the inputs, and with them both changes.
        gate.Close();
    }
    EXPECT_EQ(work.refreshes, 1) << "Nothing was left for the stop to apply";

    Open();
    gate.OnInputChanged();
    {
        const CStreamingGate::CHold hold = gate.Hold();
        gate.Close();
    }
    EXPECT_EQ(work.refreshes, 2) << "No block came: the stop applies the change, once";
}

TEST_F(StreamingGateTest, AnEndBesideABlockInFlightFollowsThatBlock)
{
    Open();
    std::promise<void> entered;
    std::promise<void> release;
    std::thread block([&] {
        const CStreamingGate::CHold hold = gate.Hold();
        entered.set_value();
        release.get_future().wait(); // As a paused renderer holds it.
    });
    entered.get_future().wait();

    EXPECT_FALSE(gate.HoldOrLeaveEnd()) << "The end must not wait for the block";
    EXPECT_FALSE(gate.HoldOrLeaveEnd());
    EXPECT_EQ(work.ends, 0);
    release.set_value();
    block.join();
    EXPECT_EQ(work.ends, 1) << "Two ends beside one block end the stream once, after it";

    // Free, the end holds the streaming side itself.
    EXPECT_TRUE(gate.HoldOrLeaveEnd());
    EXPECT_EQ(work.ends, 1);
}

TEST_F(StreamingGateTest, AFlushOrAStopForgetsAnEndThatWasLeftToTheBlock)
{
    Open();
    for (const bool flush : {true, false})
    {
        std::optional<CStreamingGate::CHold> block(gate.Hold());
        std::async(std::launch::async, [&] { EXPECT_FALSE(gate.HoldOrLeaveEnd()); }).wait();
        if (flush)
            gate.ForgetEnd();
        else
            gate.Close();
        block.reset();
    }
    EXPECT_EQ(work.ends, 0);
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
