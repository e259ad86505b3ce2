// The built library under strain, as busy hosts treat it: audio streams while other threads automate every parameter,
// save and load the state, and open and close the editor's page, in several instances at once; odd block lengths,
// sample rates and samples. Through it all the audio must pass bit for bit and nothing may wait for ever, and
// afterwards the process must hold what it held before, with the library unloaded.

#include "Collector.h"
#include "HostThreads.h"
#include "HostileInput.h"
#include "PushPin.h"
#include "Resources.h"
#include "SystemLibrary.h"

#include "foundation/system/windows/ComApartment.h"
#include "host/PluginPage.h"
#include "host/graph/WaveFile.h"
#include "support/graphics/GdiObjectCounter.h"

#include <gtest/gtest.h>
#include <medparam.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <thread>

namespace SystemTesting
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// What the heaps may grow by from one round of a test to the next. The system's filter graph keeps a few kilobytes of
/// each graph, and with several graphs at work the system's own allocations vary by some hundreds of kilobytes from
/// round to round. A leak of a buffer per block comes to more; smaller leaks are for the sanitizers to find, in the
/// folders that build on Linux.
constexpr std::int64_t heapTolerance = 1024 * 1024;

/// The plug-in as a host streams through it: the host's own pin before it, the system's grabber and null renderer
/// after it, in the system's graph, with no clock.
class CChain
{
public:
    /// Without a plug-in of the host's, a new one is made by its class.
    CChain(const WAVEFORMATEX& format, LONG maxFrames, TComPtr<IBaseFilter> existing = {})
        : format(format), maxFrames(maxFrames), source(format), plugin(std::move(existing))
    {
    }

    /// Puts the plug-in into a graph of its own and connects it. Says which step failed, if one did.
    [[nodiscard]] testing::AssertionResult Connect()
    {
        if (!plugin)
            plugin = CreateRegisteredFilter();
        grabber = graph.Add(CLSID_SampleGrabber);
        const TComPtr<IBaseFilter> renderer = graph.AddNullRenderer();
        if (!plugin || !grabber || FAILED(graph.Add(*plugin)))
            return testing::AssertionFailure() << "The graph could not be built";
        grabber.As<ISampleGrabber>()->SetCallback(&collector, 0);
        graph.As<IMediaFilter>()->SetSyncSource(nullptr);

        if (const HRESULT result =
                source.ConnectTo(*Host::FindPin(*plugin, PINDIR_INPUT), maxFrames * format.nBlockAlign);
            FAILED(result))
            return testing::AssertionFailure() << "The plug-in refused the stream: " << result;
        AM_MEDIA_TYPE type = source.GetType();
        if (downstreamFormat)
            type.pbFormat = reinterpret_cast<BYTE*>(&*downstreamFormat);
        for (const auto& [upstream, downstream] : {std::pair{plugin, grabber}, std::pair{grabber, renderer}})
        {
            if (const HRESULT result = graph.Connect(*upstream, *downstream, &type); FAILED(result))
                return testing::AssertionFailure() << "A connection downstream failed: " << result;
        }
        return testing::AssertionSuccess();
    }

    [[nodiscard]] bool Run() { return SUCCEEDED(graph.As<IMediaControl>()->Run()); }

    /// The renderer then holds the block that it is given until the graph runs again.
    [[nodiscard]] bool Pause() { return SUCCEEDED(graph.As<IMediaControl>()->Pause()); }

    /// Sends a block and remembers it as what must come out.
    HRESULT Push(const Bytes& block)
    {
        sent.insert(sent.end(), block.begin(), block.end());
        return source.Push(block);
    }

    /// Ends the stream, waits a limited time for its end to reach the renderer, and stops. False if it did not.
    [[nodiscard]] bool Finish()
    {
        if (FAILED(source.EndStream()))
            return false;
        bool complete = false;
        for (const auto end = Clock::now() + 20s; !complete && Clock::now() < end;)
        {
            const auto event = graph.TakeEvent(200);
            complete = event && event->code == EC_COMPLETE;
        }
        graph.As<IMediaControl>()->Stop();
        return complete;
    }

    void ExpectPassedUnchanged() { ExpectSameAudio(sent, collector.Take()); }

    IBaseFilter& GetPlugin() const { return *plugin; }

    const WAVEFORMATEX format;
    /// The format that the plug-in is offered downstream, if the source's own is not.
    std::optional<WAVEFORMATEX> downstreamFormat;

private:
    const LONG maxFrames;
    // The graph calls the source and the collector until it is gone.
    CPushPin source;
    CCollector collector;
    Host::CFilterGraph graph;
    TComPtr<IBaseFilter> plugin;
    TComPtr<IBaseFilter> grabber;
    Bytes sent;
};

/// Saves the state of an instance and loads it back, over and over, and counts what failed.
void CycleState(IBaseFilter& plugin, const std::atomic<bool>& stop, std::atomic<int>& cycles,
                std::atomic<int>& failures)
{
    const auto persist = TComPtr<IPersistStream>::Query(&plugin);
    if (!persist)
    {
        ++failures;
        return;
    }
    while (!stop)
    {
        TComPtr<IStream> stream;
        ULARGE_INTEGER limit{};
        ULARGE_INTEGER size{};
        const bool saved = SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())) &&
                           persist->GetSizeMax(&limit) == S_OK && persist->Save(stream.Get(), TRUE) == S_OK &&
                           SUCCEEDED(stream->Seek({}, STREAM_SEEK_CUR, &size)) && size.QuadPart <= limit.QuadPart;
        const bool loaded =
            saved && SUCCEEDED(stream->Seek({}, STREAM_SEEK_SET, nullptr)) && persist->Load(stream.Get()) == S_OK;
        failures += !loaded;
        ++cycles;
        std::this_thread::sleep_for(2ms);
    }
}

class StrainTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(RunRegistrationTool(), 0u);

        // What the system makes once, on first use, and keeps: the graph's libraries, classes, caches.
        static bool warmedUp = false;
        if (!warmedUp)
        {
            warmedUp = true;
            RunBriefly();
            ASSERT_NO_FATAL_FAILURE(ExpectUnloaded());
        }
        level = MeasureResources();
        gdiObjects = std::make_unique<Nuvrel::Testing::CGdiObjectCounter>();
    }

    void TearDown() override { RunRegistrationTool(true); }

    /// A short stream through an instance with its page open.
    void RunBriefly()
    {
        std::mt19937 random(1);
        CChain chain(Host::MakeWaveFormat(2, 44100, 32), 512);
        ASSERT_TRUE(chain.Connect());
        ASSERT_TRUE(chain.Run());
        {
            const auto frame = OpenFrame(L"Warm-up");
            const Host::CPluginPage page(chain.GetPlugin(), *frame);
            for (int block = 0; block < 8; ++block)
                EXPECT_EQ(chain.Push(MakeWildFloats(random, 512)), S_OK);
            PumpFor(50ms);
        }
        EXPECT_TRUE(chain.Finish());
        chain.ExpectPassedUnchanged();
    }

    /// With every instance and page released, the library may go, and goes when COM lets go of it.
    void ExpectUnloaded()
    {
        ASSERT_NE(GetModuleHandleW(GetLibraryPath().c_str()), nullptr)
            << "COM holds the library until it is asked to free it";
        ASSERT_EQ(AskCanUnloadNow(), S_OK);
        CoFreeUnusedLibrariesEx(0, 0);
        EXPECT_EQ(GetModuleHandleW(GetLibraryPath().c_str()), nullptr) << "The library is still loaded";
    }

    /// Runs a round of a test twice. After each, with all released, the library unloads, and the process has the
    /// windows and threads that it had before the test. After the second, it has the GDI objects and, within a
    /// tolerance, the heap memory that it had after the first: what the system makes for itself the first time that
    /// it is asked, and keeps, is not held against the library. Then the library loads and makes a filter again.
    void ExpectNothingLeftAfter(const std::function<void()>& round)
    {
        std::int64_t heapBytes = 0;
        int gdiCount = 0;
        for (int time = 0; time < 2; ++time)
        {
            SCOPED_TRACE(testing::Message() << "round " << time + 1);
            round();
            if (HasFatalFailure())
                return;
            PumpFor(20ms);
            ASSERT_NO_FATAL_FAILURE(ExpectUnloaded());

            // The system's worker threads end only some seconds after their last task.
            ResourceLevel now = MeasureResources();
            for (const auto end = Clock::now() + 10s; now.threads > level.threads && Clock::now() < end;)
            {
                PumpFor(20ms);
                now = MeasureResources();
            }
            SCOPED_TRACE(testing::Message() << "before: " << level << "; after: " << now);
            EXPECT_LE(now.windows, level.windows);
            EXPECT_LE(now.threads, level.threads);
            if (time > 0)
            {
                EXPECT_LE(gdiObjects->GetCount(), gdiCount) << "GDI objects were left";
                EXPECT_LE(now.heapBytes - heapBytes, heapTolerance) << "The heaps have grown";
            }
            heapBytes = now.heapBytes;
            gdiCount = gdiObjects->GetCount();
        }

        EXPECT_TRUE(CreateRegisteredFilter()) << "The library does not load again";
        CoFreeUnusedLibrariesEx(0, 0);
    }

    const Nuvrel::System::CComApartment apartment;
    ResourceLevel level;
    std::unique_ptr<Nuvrel::Testing::CGdiObjectCounter> gdiObjects;
};

TEST_F(StrainTest, AudioPassesUnchangedWhileOtherThreadsAutomateSaveAndLoadAndThePageComesAndGoes)
{
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    ExpectNothingLeftAfter([&] {
        CChain chain(Host::MakeWaveFormat(2, 44100, 32), 2048);
        ASSERT_TRUE(chain.Connect());
        ASSERT_TRUE(chain.Run());
        const auto frame = OpenFrame(L"Strain");

        std::atomic<bool> streamed{false};
        std::atomic<std::int64_t> streamedTime{0};
        std::atomic<int> failedBlocks{0};
        std::atomic<int> stateCycles{0};
        std::atomic<int> stateFailures{0};
        CAutomationStorm storm({TComPtr<IMediaParams>::Query(&chain.GetPlugin())}, seed);

        std::atomic<bool> pagesDone{false};
        CWorker streaming("streaming", [&] {
            std::mt19937 random(seed + 1);
            std::int64_t frames = 0;
            for (const auto start = Clock::now(); !pagesDone || Clock::now() < start + 1s;)
            {
                const auto length = std::uniform_int_distribution<size_t>(0, 2048)(random);
                failedBlocks += chain.Push(MakeWildFloats(random, length)) != S_OK;
                frames += static_cast<std::int64_t>(length);
                streamedTime = frames * 10'000'000 / chain.format.nSamplesPerSec;
                std::this_thread::sleep_for(1ms);
            }
            streamed = true;
        });
        CWorker automation("automation", [&] { storm.RunUntil(streamed, streamedTime); });
        CWorker state("state", [&] { CycleState(chain.GetPlugin(), streamed, stateCycles, stateFailures); });

        // Every other page opens and closes while the host has paused, and the streaming thread waits downstream.
        for (int page = 0; page < 8; ++page)
        {
            const bool paused = page % 2 == 1;
            EXPECT_TRUE(!paused || chain.Pause());
            EXPECT_NO_THROW({
                const Host::CPluginPage opened(chain.GetPlugin(), *frame);
                PumpFor(120ms); // Long enough for the editor to show the streaming audio more than once.
            });
            EXPECT_TRUE(!paused || chain.Run());
            PumpFor(5ms);
        }
        pagesDone = true;
        streaming.Join();
        automation.Join();
        state.Join();

        EXPECT_EQ(failedBlocks, 0);
        EXPECT_TRUE(chain.Finish()) << "The end of the stream did not arrive";
        chain.ExpectPassedUnchanged();
        EXPECT_EQ(storm.GetStrayValues(), 0) << "Parameters left the range 0 to 1";
        EXPECT_EQ(stateFailures, 0) << "of " << stateCycles << " saves and loads";
        EXPECT_GT(stateCycles, 50);
        EXPECT_GT(storm.GetStrikes(), 200);
    });
}

TEST_F(StrainTest, SeveralInstancesWithOpenPagesStreamSideBySideInOneProcess)
{
    constexpr int instances = 3;
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    ExpectNothingLeftAfter([&] {
        // Each in a format of its own, so that nothing of one stream can pass for another's.
        std::vector<std::unique_ptr<CChain>> chains;
        const WAVEFORMATEX formats[instances] = {Host::MakeWaveFormat(2, 48000, 32), Host::MakeWaveFormat(2, 44100, 16),
                                                 Host::MakeWaveFormat(2, 22050, 8)};
        std::vector<TComPtr<IMediaParams>> targets;
        for (const WAVEFORMATEX& format : formats)
        {
            chains.push_back(std::make_unique<CChain>(format, 1024));
            ASSERT_TRUE(chains.back()->Connect());
            targets.push_back(TComPtr<IMediaParams>::Query(&chains.back()->GetPlugin()));
        }
        for (const auto& chain : chains)
            ASSERT_TRUE(chain->Run());

        std::vector<std::unique_ptr<Host::CFrameWindow>> frames;
        std::vector<std::unique_ptr<Host::CPluginPage>> pages(instances);
        for (int index = 0; index < instances; ++index)
        {
            frames.push_back(OpenFrame(L"Instance"));
            pages[index] = std::make_unique<Host::CPluginPage>(chains[index]->GetPlugin(), *frames[index]);
        }

        std::atomic<int> streaming{instances};
        std::atomic<bool> streamed{false};
        std::atomic<std::int64_t> streamedTime{0};
        std::atomic<int> failedBlocks{0};
        std::atomic<bool> pagesDone{false};
        std::vector<std::unique_ptr<CWorker>> workers;
        for (int index = 0; index < instances; ++index)
        {
            workers.push_back(std::make_unique<CWorker>("streaming", [&, index] {
                CChain& chain = *chains[index];
                std::mt19937 random(seed + index);
                std::int64_t frames = 0;
                for (const auto start = Clock::now(); !pagesDone || Clock::now() < start + 1s;)
                {
                    const auto length = std::uniform_int_distribution<size_t>(1, 1024)(random);
                    failedBlocks += chain.Push(MakeBlock(chain.format, random, length)) != S_OK;
                    frames += static_cast<std::int64_t>(length);
                    if (index == 0)
                        streamedTime = frames * 10'000'000 / chain.format.nSamplesPerSec;
                    std::this_thread::sleep_for(1ms);
                }
                if (--streaming == 0)
                    streamed = true;
            }));
        }
        CAutomationStorm storm(targets, seed);
        CWorker automation("automation", [&] { storm.RunUntil(streamed, streamedTime); });

        // The pages close and open again, each in its turn, while the others stay open.
        for (int turn = 0; turn < 2 * instances; ++turn)
        {
            const int index = turn % instances;
            pages[index].reset();
            PumpFor(10ms);
            EXPECT_NO_THROW(pages[index] =
                                std::make_unique<Host::CPluginPage>(chains[index]->GetPlugin(), *frames[index]));
            PumpFor(20ms);
        }
        pagesDone = true;
        for (const auto& worker : workers)
            worker->Join();
        automation.Join();

        EXPECT_EQ(failedBlocks, 0);
        for (const auto& chain : chains)
        {
            SCOPED_TRACE(testing::Message() << chain->format.wBitsPerSample << "-bit");
            EXPECT_TRUE(chain->Finish());
            chain->ExpectPassedUnchanged();
        }
        EXPECT_EQ(storm.GetStrayValues(), 0);

        // The first instance goes while its page is still open; the others close their pages first.
        chains.front().reset();
        for (auto& page : pages)
            page.reset();
    });
}

TEST_F(StrainTest, AutomationSentFarAheadNeverHoldsUpTheStream)
{
    // A song's automation sent ahead of the play position by three of the host's threads, in calls of 64 segments,
    // while the audio plays in real time in blocks of 10 ms. However much is pending, a block may not wait for the
    // host, nor a call take long. A busy machine may preempt any one of them for a while, so a few may pass the stall
    // limit, but none the hard one: an adding that costs with what is pending holds up one in every few, and longer.
    constexpr auto stallLimit = 30ms;
    constexpr auto hardLimit = 150ms;
    constexpr int allowedStalls = 3;
    constexpr auto sendingPerSegment = 10us;
    constexpr auto sendingLimit = 30s; // What the host may take to send it all, at most.
    constexpr DWORD blockFrames = 441;
    constexpr int senders = 3;
    for (const int total : {100'000, 300'000})
    {
        SCOPED_TRACE(testing::Message() << total << " segments");
        CChain chain(Host::MakeWaveFormat(2, 44100, 32), blockFrames);
        ASSERT_TRUE(chain.Connect());
        ASSERT_TRUE(chain.Run());

        std::atomic<int> sent{0};
        std::atomic<int> failedCalls{0};
        std::atomic<bool> sendingDone{false};
        std::atomic<std::int64_t> streamedTime{0};
        std::atomic<Clock::duration::rep> longestCall{0};
        std::atomic<int> stalledCalls{0};
        Clock::duration longestBlock{};
        int stalledBlocks = 0;
        int failedBlocks = 0;
        CWorker streaming("streaming", [&] {
            std::mt19937 random(1);
            std::int64_t frames = 0;
            auto next = Clock::now();
            for (auto over = Clock::time_point::max(); Clock::now() < over;)
            {
                if (sendingDone && over == Clock::time_point::max())
                    over = Clock::now() + 500ms;
                const Bytes block = MakeWildFloats(random, blockFrames);
                const auto start = Clock::now();
                failedBlocks += chain.Push(block) != S_OK;
                const auto took = Clock::now() - start;
                longestBlock = std::max(longestBlock, took);
                stalledBlocks += took >= stallLimit;
                frames += blockFrames;
                streamedTime = frames * 10'000'000 / chain.format.nSamplesPerSec;
                next += 10ms;
                std::this_thread::sleep_until(next);
            }
        });
        std::vector<std::unique_ptr<CWorker>> hosts;
        const auto sendingStart = Clock::now();
        for (int host = 0; host < senders; ++host)
        {
            hosts.push_back(std::make_unique<CWorker>("automation", [&, host] {
                const auto media = TComPtr<IMediaParams>::Query(&chain.GetPlugin());
                std::mt19937 random(host);
                while (sent.fetch_add(64) < total && Clock::now() < sendingStart + sendingLimit)
                {
                    const auto start = Clock::now();
                    failedCalls += SendFarAhead(*media, 1, streamedTime, random) != S_OK;
                    const auto took = (Clock::now() - start).count();
                    stalledCalls += Clock::duration(took) >= stallLimit;
                    for (auto longest = longestCall.load(); took > longest;)
                        longestCall.compare_exchange_weak(longest, took);
                }
            }));
        }
        for (auto& host : hosts)
            host->Join();
        const auto sending = Clock::now() - sendingStart;
        sendingDone = true;
        streaming.Join();

        const auto asMilliseconds = [](Clock::duration duration) {
            return std::chrono::duration<double, std::milli>(duration).count();
        };
        std::printf("%d segments ahead: sent in %.0f ms, longest call %.2f ms (%d past %.0f ms), longest block %.2f ms "
                    "(%d past it)\n",
                    std::min<int>(sent, total), asMilliseconds(sending),
                    asMilliseconds(Clock::duration(longestCall.load())), stalledCalls.load(),
                    asMilliseconds(stallLimit), asMilliseconds(longestBlock), stalledBlocks);
        EXPECT_LT(sending, total * sendingPerSegment) << "Adding costs more the more is pending";
        EXPECT_LT(longestBlock, hardLimit) << "The stream stood still";
        EXPECT_LE(stalledBlocks, allowedStalls) << "The stream waited for the host";
        EXPECT_LT(Clock::duration(longestCall.load()), hardLimit);
        EXPECT_LE(stalledCalls, allowedStalls);
        EXPECT_EQ(failedCalls, 0);
        EXPECT_EQ(failedBlocks, 0);
        EXPECT_TRUE(chain.Finish());
        chain.ExpectPassedUnchanged();
    }
}

TEST_F(StrainTest, OddBlocksRatesAndSamplesPassUnchanged)
{
    constexpr LONG largestBlock = 65536;
    const size_t blocks[] = {0, 1, largestBlock, 0, 1, 3, 1000, largestBlock};
    std::mt19937 random(7);
    ExpectNothingLeftAfter([&] {
        for (const WORD bits : {32, 16, 8})
        {
            // One instance goes from graph to graph, as in a host whose project changes its rate.
            const TComPtr<IBaseFilter> plugin = CreateRegisteredFilter();
            for (const DWORD rate : {8000, 192000, 11025, 44100, 96000})
            {
                SCOPED_TRACE(testing::Message() << bits << "-bit at " << rate << " Hz");
                CChain chain(Host::MakeWaveFormat(2, rate, bits), largestBlock, plugin);
                ASSERT_TRUE(chain.Connect());
                const auto media = TComPtr<IMediaParams>::Query(&chain.GetPlugin());
                for (DWORD index = 0; index < paramCount; ++index)
                    media->SetParam(index, std::uniform_real_distribution<MP_DATA>(0, 1)(random));
                ASSERT_TRUE(chain.Run());
                for (const size_t frames : blocks)
                    EXPECT_EQ(chain.Push(MakeBlock(chain.format, random, frames)), S_OK) << frames << " frames";
                EXPECT_TRUE(chain.Finish());
                chain.ExpectPassedUnchanged();
            }
        }
    });
}

TEST_F(StrainTest, BytesAfterTheLastWholeFrameOfASamplePassAsTheyCame)
{
    // A source may cut its buffers anywhere, inside a frame too. Downstream the format may be described otherwise
    // than upstream, in a field that changes no byte, and the plug-in then delivers buffers of its own.
    std::mt19937 random(11);
    for (const auto& [bits, ownBuffers] :
         {std::pair{32, false}, {16, false}, {8, false}, {32, true}, {16, true}, {8, true}})
    {
        SCOPED_TRACE(testing::Message() << bits << "-bit" << (ownBuffers ? " in buffers of its own" : ""));
        CChain chain(Host::MakeWaveFormat(2, 44100, static_cast<WORD>(bits)), 1024);
        if (ownBuffers)
        {
            chain.downstreamFormat = chain.format;
            chain.downstreamFormat->nAvgBytesPerSec += chain.format.nBlockAlign;
        }
        ASSERT_TRUE(chain.Connect());
        ASSERT_TRUE(chain.Run());
        const WORD frame = chain.format.nBlockAlign;
        size_t sent = 0;
        for (const size_t frames : {100, 0, 1, 513})
        {
            for (size_t extra = 1; extra < frame; ++extra)
            {
                Bytes block = MakeBlock(chain.format, random, frames + 1);
                block.resize(frames * frame + extra);
                sent += block.size();
                EXPECT_EQ(chain.Push(block), S_OK) << frames << " frames and " << extra << " bytes";
            }
        }
        EXPECT_TRUE(chain.Finish());
        chain.ExpectPassedUnchanged();
        std::printf("%d-bit: %zu bytes sent\n", bits, sent);
    }
}

} // namespace
} // namespace SystemTesting
