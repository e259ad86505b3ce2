/*
 * A sample counter decides when output data is due for a refresh, and a multiplexer joins the
 * counters of two filters. The tests add samples by hand or through silent blocks and ask IsDue
 * around the exact end of a period, also for extreme rates and for a rate that changes on another
 * thread.
 */
#include "dsp/frame/OutputDataSyncMux.h"
#include "support/dsp/FilterDriver.h"
#include "support/dsp/ProbeFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

namespace Nuvrel::Audio::DSP
{
namespace
{
using namespace Testing;

TEST(OutputDataSync, IsDueAtTheStartAndThenAfterEachWholePeriod)
{
    COutputDataSync sync;
    sync.SetRefreshRate(30);
    sync.SetSampleRate(48010);
    EXPECT_TRUE(sync.IsDue());

    for (int refresh = 0; refresh < 2; ++refresh)
    {
        sync.ResetCount();
        // 48010 / 30 is 1600.33, which gives a period of 1600 whole samples.
        sync.AddSamples(1599);
        EXPECT_FALSE(sync.IsDue());
        sync.AddSamples(1);
        EXPECT_TRUE(sync.IsDue());
        // This surplus must be lost in the next ResetCount, or the second round would be due too
        // early.
        sync.AddSamples(1000);
    }
}

TEST(OutputDataSync, SurvivesAnyRateThatAFileMayHold)
{
    const std::pair<double, bool> cases[] = {{0, true}, {-5, true}, {NAN, true}, {INFINITY, true}, {1e-300, false}};
    for (const auto& [rate, dueAtOnce] : cases)
    {
        COutputDataSync sync;
        sync.SetSampleRate(44100);
        sync.SetRefreshRate(rate);
        EXPECT_EQ(sync.IsDue(), dueAtOnce) << rate;

        // The two additions together exceed the range of an int, so the count must not wrap round.
        // They are also enough for a rate of 1e-300, whose true period could never be reached.
        sync.AddSamples(std::numeric_limits<int>::max());
        sync.AddSamples(512);
        EXPECT_TRUE(sync.IsDue()) << rate;
    }
}

TEST(OutputDataSync, TakesANewRateFromAnotherThreadWhileItCounts)
{
    COutputDataSync sync;
    sync.SetRefreshRate(1);
    std::jthread editor([&] { sync.SetRefreshRate(100); });

    do
    {
        sync.SetSampleRate(44100);
        sync.ResetCount();
        // 441 samples are a full period at 100 Hz but only a hundredth of one at 1 Hz, so the loop
        // ends only when the editor's rate has taken effect.
        sync.AddSamples(441);
    } while (!sync.IsDue());

    EXPECT_EQ(sync.GetRefreshRate(), 100);
}

TEST(OutputDataSyncMux, IsDueWhenEitherFilterIs)
{
    CProbeFilter first({.ownSync = true});
    CProbeFilter second({.ownSync = true});
    CFilterDriver drivers[] = {CFilterDriver(first, 1000), CFilterDriver(second, 1000)};
    COutputDataSyncMux mux(first, second);
    mux.SetRefreshRate(10);

    for (CFilterDriver& driver : drivers)
    {
        EXPECT_FALSE(mux.IsDue());
        // At 1000 Hz and 10 refreshes per second, 100 samples are one period. Silence counts as
        // well.
        driver.ProcessSilence(100);
        EXPECT_TRUE(mux.IsDue());
        mux.ResetCount();
    }
    EXPECT_FALSE(mux.IsDue());

    second.GetOutputDataSync()->SetRefreshRate(25);
    EXPECT_EQ(mux.GetRefreshRate(), 25);
}

TEST(OutputDataSyncMux, IsNeverDueWithoutCounters)
{
    // A probe without its own sync supplies no counter, so the rate set below has nowhere to go
    // and reads back as 0.
    CProbeFilter filter;
    COutputDataSyncMux mux(filter, filter);
    mux.SetRefreshRate(10);

    EXPECT_FALSE(mux.IsDue());
    EXPECT_EQ(mux.GetRefreshRate(), 0);
}
} // namespace
} // namespace Nuvrel::Audio::DSP
