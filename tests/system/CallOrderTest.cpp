// A host of ours that knows the plug-in only by its registration and its COM interfaces, and calls it as a busy host
// may, in random orders that DirectShow allows: its window thread runs, pauses, stops, seeks, flushes and reconnects
// the graph, saves and loads the state and opens and closes the page; a streaming thread pushes audio and now and then
// ends the stream; other threads automate the parameters with wild values and envelopes, send envelopes far ahead,
// save and load, and ask the pins what they carry. No call may take longer than two seconds; a streaming call, which
// a paused renderer may hold for as long as the graph stays paused, may spend no more than a few blocks' time outside
// that hold. The audio must leave bit for bit as it came, with nothing added and nothing lost, and at the end the
// library must be free to unload.
//
// CALL_ORDER_SEED=N repeats the orders of a run (though not the threads' timing), and CALL_ORDER_SECONDS sets how
// long the run lasts.

#include "CallWatch.h"
#include "HostThreads.h"
#include "HostileInput.h"
#include "PushPin.h"
#include "Sink.h"
#include "SkinChoice.h"
#include "SystemLibrary.h"

#include "foundation/system/windows/ComApartment.h"
#include "host/BoxAnswerer.h"
#include "host/PluginPage.h"
#include "host/graph/WaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <system_error>

namespace SystemTesting
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto callLimit = 2s;
constexpr auto pageLimit = 6s;
constexpr auto defaultDuration = 30s;
constexpr LONG maxFrames = 2048;
/// How many of the longest blocks the streaming thread may spend in one call, apart from a paused renderer's hold.
constexpr int patienceInBlocks = 4;
constexpr REFERENCE_TIME oneSecond = 10'000'000;

/// The formats that the host connects, as its projects change: the plug-in's own depths at several rates, and one
/// tagged as extensible, whose output the host connects as plain PCM.
std::vector<WAVEFORMATEX> GetFormats()
{
    WAVEFORMATEX extensible = Host::MakeWaveFormat(2, 48000, 16);
    extensible.wFormatTag = WAVE_FORMAT_EXTENSIBLE;
    return {Host::MakeWaveFormat(2, 44100, 32), Host::MakeWaveFormat(2, 48000, 16), Host::MakeWaveFormat(2, 22050, 8),
            Host::MakeWaveFormat(2, 96000, 16), Host::MakeWaveFormat(2, 8000, 8),   extensible};
}

unsigned long ReadSetting(const char* name, unsigned long otherwise)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : otherwise;
}

/// Follows every block from the host's pin to the sink after the plug-in. Each block that arrives must be the one
/// being pushed, bit for bit and of the same length, and nothing may arrive while no block is pushed. A block that the
/// plug-in took, with no stop or flush meanwhile, must arrive.
class CLedger final : public ISampleGrabberCB
{
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        *object = iid == IID_IUnknown || iid == IID_ISampleGrabberCB ? static_cast<ISampleGrabberCB*>(this) : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; } // It lives on the test's stack.
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    /// Before a block is pushed.
    void Expect(std::span<const std::byte> block)
    {
        const std::lock_guard guard(mutex);
        expected.assign(block.begin(), block.end());
        expecting = true;
        arrived = false;
    }

    /// While the stream ends, or not; nothing is to arrive either way.
    void SetEnding(bool now)
    {
        const std::lock_guard guard(mutex);
        ending = now;
    }

    /// After it was pushed: `undisturbed` when no stop or flush ran meanwhile.
    void Settle(HRESULT result, bool undisturbed)
    {
        const std::lock_guard guard(mutex);
        expecting = false;
        ++pushed;
        if (result == S_OK && undisturbed && !expected.empty() && !arrived)
            Note(lost, "block " + std::to_string(pushed) + " was taken and never left");
    }

    STDMETHODIMP SampleCB(double, IMediaSample* sample) override
    {
        BYTE* data = nullptr;
        sample->GetPointer(&data);
        const auto bytes = std::as_bytes(std::span(data, static_cast<size_t>(sample->GetActualDataLength())));
        const std::lock_guard guard(mutex);
        if (!expecting || arrived)
        {
            strayBytes += bytes.size();
            Note(stray, std::to_string(bytes.size()) + " bytes that the host never sent left " +
                            (ending ? "at the end of the stream" : "between blocks") + ", after block " +
                            std::to_string(pushed));
            return S_OK;
        }
        arrived = true;
        ++passed;
        passedBytes += bytes.size();
        if (!std::ranges::equal(bytes, expected))
        {
            const auto where = std::ranges::mismatch(bytes, expected).in1;
            Note(changed, "block " + std::to_string(pushed + 1) + " of " + std::to_string(expected.size()) +
                              " bytes left as " + std::to_string(bytes.size()) + " bytes, differing from byte " +
                              std::to_string(where - bytes.begin()));
        }
        return S_OK;
    }
    STDMETHODIMP BufferCB(double, BYTE*, LONG) override { return E_NOTIMPL; }

    /// A run that was cut short may have streamed too little to tell.
    void ExpectFaithful(bool complete) const
    {
        const std::lock_guard guard(mutex);
        EXPECT_EQ(changed.count, 0) << "blocks changed; the first: " << changed.first;
        EXPECT_EQ(lost.count, 0) << "blocks lost; the first: " << lost.first;
        EXPECT_EQ(stray.count, 0) << "blocks, of " << strayBytes << " bytes in all; the first: " << stray.first;
        EXPECT_TRUE(!complete || passed > 100) << "Too little audio went through to tell";
        std::printf("%lld blocks pushed, %lld of them (%lld bytes) came out\n", pushed, passed, passedBytes);
    }

private:
    /// Faults of one kind: how many, and the first of them described.
    struct Faults
    {
        long long count = 0;
        std::string first;
    };

    static void Note(Faults& faults, const std::string& what)
    {
        if (faults.count++ == 0)
            faults.first = what;
    }

    mutable std::mutex mutex;
    Bytes expected;
    bool expecting = false;
    bool arrived = false;
    bool ending = false;
    long long pushed = 0, passed = 0, passedBytes = 0;
    Faults changed, lost, stray;
    long long strayBytes = 0;
};

/// The host's graph: its own pin, the plug-in and a sink, reconnected at will.
class CHostGraph
{
public:
    explicit CHostGraph(ISampleGrabberCB& callback) : sink(callback), plugin(CreateRegisteredFilter())
    {
        if (!plugin || FAILED(graph.Add(*plugin)) || FAILED(graph.Add(sink)))
            return;
        input = Host::FindPin(*plugin, PINDIR_INPUT);
        output = Host::FindPin(*plugin, PINDIR_OUTPUT);
        graph.As<IMediaFilter>()->SetSyncSource(nullptr);
    }

    /// Connects the whole chain in the format, with a new pin of the host's. The graph must be stopped.
    [[nodiscard]] testing::AssertionResult Connect(const WAVEFORMATEX& format)
    {
        if (!input || !output)
            return testing::AssertionFailure() << "The graph could not be built";
        if (!sources.empty())
        {
            sources.back().Unplug();
            graph.DisconnectOutput(*plugin);
        }
        CPushPin& source = sources.emplace_back(format);
        if (const HRESULT result = source.ConnectTo(*input, maxFrames * format.nBlockAlign); FAILED(result))
            return testing::AssertionFailure() << "The plug-in refused the stream: " << result;
        WAVEFORMATEX plain = format;
        if (plain.wFormatTag == WAVE_FORMAT_EXTENSIBLE)
            plain.wFormatTag = WAVE_FORMAT_PCM;
        const CPushPin outputSide(plain); // For its type alone.
        if (const HRESULT result = graph.Connect(*plugin, sink, &outputSide.GetType()); FAILED(result))
            return testing::AssertionFailure() << "The plug-in's output did not connect: " << result;
        return testing::AssertionSuccess();
    }

    CPushPin& GetSource() { return sources.back(); }
    IBaseFilter& GetPlugin() const { return *plugin; }
    IPin& GetInput() const { return *input; }
    IPin& GetOutput() const { return *output; }
    TComPtr<IMediaControl> GetControl() const { return graph.As<IMediaControl>(); }
    void DropEvents()
    {
        while (graph.TakeEvent(0))
            ;
    }

    /// Lets go of a block that the sink holds while paused, and of all that follow.
    void FreeSink() { sink.LetGo(); }

    /// How long the sink has held blocks while paused, in all.
    Clock::duration GetSinkHeldTime() const { return sink.GetHeldTime(); }

private:
    // The graph calls the sink, and the plug-in may still be in a call to a pin that it has let go of, so none goes
    // before the graph.
    CSink sink;
    std::deque<CPushPin> sources;
    Host::CFilterGraph graph;
    TComPtr<IBaseFilter> plugin;
    TComPtr<IPin> input;
    TComPtr<IPin> output;
};

/// States that the host saved, to load again later; any thread may keep or take one.
class CStates
{
public:
    void Keep(Bytes state, std::mt19937& random)
    {
        const std::lock_guard guard(mutex);
        if (states.size() < capacity)
            states.push_back(std::move(state));
        else
            states[std::uniform_int_distribution<size_t>(0, capacity - 1)(random)] = std::move(state);
    }

    std::optional<Bytes> Take(std::mt19937& random) const
    {
        const std::lock_guard guard(mutex);
        if (states.empty())
            return std::nullopt;
        return states[std::uniform_int_distribution<size_t>(0, states.size() - 1)(random)];
    }

private:
    static constexpr size_t capacity = 8;
    mutable std::mutex mutex;
    std::vector<Bytes> states;
};

/// Everything that the host's threads share, and the calls that each of them makes.
class CRandomHost
{
public:
    CRandomHost(unsigned seed, Clock::duration duration, CCallWatch& watch, CLedger& ledger)
        : seed(seed), deadline(Clock::now() + duration), watch(watch), graph(ledger), ledger(ledger),
          storm({TComPtr<IMediaParams>::Query(&graph.GetPlugin())}, seed + 2), format(GetFormats().front())
    {
    }

    [[nodiscard]] testing::AssertionResult Connect() { return graph.Connect(format); }
    void FreeSink() { graph.FreeSink(); }

    bool IsOver() const { return Clock::now() > deadline || watch.HasOverrun(); }

    /// Before the run, the project names a skin of the user's that the editor refuses. The page reports it and shows
    /// the global skin instead; each page that the run opens later must then show that at once, with no box that
    /// would hold the window thread.
    void OpenRefusedSkinFirst()
    {
        CCallWatch::CThreadCalls calls(watch, "window");
        const std::filesystem::path skin = std::filesystem::temp_directory_path() / "refused by call order.xml";
        std::ofstream(skin, std::ios::binary) << MakeManyPatternsSkin();
        ASSERT_TRUE(ChooseSkinInState(graph.GetPlugin(), skin));
        {
            const Host::CBoxAnswerer boxes(GetCurrentThreadId());
            const auto frame = OpenFrame(L"A refused skin");
            std::optional<Host::CPluginPage> page;
            // The boxes are answered at the pace of the answerer, not of the plug-in.
            calls.Time(
                "open the page on a refused skin", [&] { page.emplace(graph.GetPlugin(), *frame); },
                CCallWatch::Limit::Exempt);
            calls.Time("close the page", [&] { page.reset(); });
            // The refusal, the editor's message, the skin dialog (cancelled) and the note of the global skin.
            EXPECT_EQ(boxes.GetAnswered(), 4) << "first: " << boxes.GetFirstText();
        }
        std::error_code ignored;
        std::filesystem::remove(skin, ignored);
    }

    /// The host's window thread, which is the caller's: transport, reconnection, the page, save and load.
    void RunWindow()
    {
        CCallWatch::CThreadCalls calls(watch, "window");
        std::mt19937 random(seed);
        const auto frame = OpenFrame(L"Random calls");
        std::optional<Host::CPluginPage> page;

        using Step = void (CRandomHost::*)(CCallWatch::CThreadCalls&, std::mt19937&);
        struct Choice
        {
            int weight;
            Step step;
        };
        static constexpr Choice choices[] = {
            {4, &CRandomHost::Run},  {4, &CRandomHost::Pause}, {1, &CRandomHost::Stop},
            {2, &CRandomHost::Seek}, {2, &CRandomHost::Flush}, {1, &CRandomHost::Reconnect},
            {1, &CRandomHost::Save}, {1, &CRandomHost::Load},  {1, &CRandomHost::AskPins},
        };
        std::vector<int> weights;
        for (const Choice& choice : choices)
            weights.push_back(choice.weight);
        weights.push_back(2); // The page opens or closes.
        std::discrete_distribution<size_t> pick(weights.begin(), weights.end());

        while (!IsOver())
        {
            if (const size_t choice = pick(random); choice < std::size(choices))
                (this->*choices[choice].step)(calls, random);
            else if (page)
                calls.Time("close the page", [&] { page.reset(); });
            else
                OpenPage(calls, page, *frame);
            graph.DropEvents();
            PumpFor(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 60)(random)));
        }
        if (page)
            calls.Time("close the page", [&] { page.reset(); });
        calls.Time("IMediaControl::Stop", [&] { return graph.GetControl()->Stop(); });
    }

    /// The source's streaming thread: blocks of any length, and now and then the end of the stream.
    void RunStreaming()
    {
        CCallWatch::CThreadCalls calls(watch, "streaming");
        std::mt19937 random(seed + 1);
        while (!IsOver())
        {
            std::unique_lock gate(streamGate, std::try_to_lock);
            if (!gate || ended)
            {
                gate = {};
                std::this_thread::sleep_for(1ms);
                continue;
            }
            if (std::uniform_int_distribution<int>(0, 150)(random) == 0)
            {
                ledger.SetEnding(true);
                TimeStreaming(calls, "IPin::EndOfStream", "IPin::EndOfStream, but for the paused sink",
                              [&] { return graph.GetSource().EndStream(); });
                ledger.SetEnding(false);
                ended = true;
            }
            else
                PushBlock(calls, random);
            gate = {};
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(random)));
        }
    }

    void RunAutomation()
    {
        CCallWatch::CThreadCalls calls(watch, "automation");
        const auto media = TComPtr<IMediaParams>::Query(&graph.GetPlugin());
        while (!IsOver())
        {
            storm.Strike(*media, streamedTime, &calls);
            std::this_thread::sleep_for(1ms);
        }
    }

    /// A thread that sends a song's automation far ahead of the stream, in calls of 64 segments, and takes it all
    /// back now and then, as a host does when the song is edited.
    void RunFarAhead()
    {
        CCallWatch::CThreadCalls calls(watch, "far ahead");
        const auto media = TComPtr<IMediaParams>::Query(&graph.GetPlugin());
        std::mt19937 random(seed + 4);
        for (int pending = 0; !IsOver(); pending += 64)
        {
            if (pending >= 100'000)
            {
                calls.Time("IMediaParams::FlushEnvelope far ahead", [&] {
                    return media->FlushEnvelope(0xFFFFFFFF, 0, std::numeric_limits<REFERENCE_TIME>::max());
                });
                pending = 0;
            }
            SendFarAhead(*media, std::uniform_int_distribution<DWORD>(0, paramCount - 1)(random), streamedTime, random,
                         &calls);
            std::this_thread::sleep_for(200us);
        }
    }

    /// Another thread of the host's, which saves, loads and asks the filter and its pins what they are doing.
    void RunQueries()
    {
        CCallWatch::CThreadCalls calls(watch, "queries");
        std::mt19937 random(seed + 3);
        while (!IsOver())
        {
            switch (std::uniform_int_distribution<int>(0, 3)(random))
            {
            case 0:
                Save(calls, random);
                break;
            case 1:
                Load(calls, random);
                break;
            default:
                AskPins(calls, random);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 5000)(random)));
        }
    }

    void ExpectAllWell() const
    {
        EXPECT_EQ(storm.GetStrayValues(), 0) << "Parameters left the range 0 to 1";
        EXPECT_EQ(failedSaves, 0) << "of " << saves << " saves";
        EXPECT_EQ(failedLoads, 0) << "of " << loads << " loads of saved states";
        EXPECT_EQ(damagedLoadsTaken, 0) << "Damaged states were taken as whole";
        EXPECT_EQ(failedPages, 0) << "The page did not open";
        EXPECT_EQ(failedConnections, 0) << "The graph could not be reconnected; the first time: "
                                        << firstFailedConnection;
        std::printf("%d saves, %d loads, %d reconnections, %d automation calls\n", saves.load(), loads.load(),
                    reconnections, storm.GetStrikes());
    }

private:
    void Run(CCallWatch::CThreadCalls& calls, std::mt19937&)
    {
        calls.Time("IMediaControl::Run", [&] { return graph.GetControl()->Run(); });
        graph.GetSource().Commit();
    }

    void Pause(CCallWatch::CThreadCalls& calls, std::mt19937&)
    {
        calls.Time("IMediaControl::Pause", [&] { return graph.GetControl()->Pause(); });
        graph.GetSource().Commit();
    }

    void Stop(CCallWatch::CThreadCalls& calls, std::mt19937&)
    {
        Disrupt([&] { calls.Time("IMediaControl::Stop", [&] { return graph.GetControl()->Stop(); }); });
    }

    /// As a source does when the host seeks: the plug-in's seeking passes the request on, and the source flushes,
    /// starts a new segment and marks its next block.
    void Seek(CCallWatch::CThreadCalls& calls, std::mt19937& random)
    {
        REFERENCE_TIME position = std::uniform_int_distribution<REFERENCE_TIME>(0, 60 * oneSecond)(random);
        const auto seeking = TComPtr<IMediaSeeking>::Query(&graph.GetOutput());
        if (seeking)
        {
            calls.Time("IMediaSeeking::SetPositions", [&] {
                return seeking->SetPositions(&position, AM_SEEKING_AbsolutePositioning, nullptr,
                                             AM_SEEKING_NoPositioning);
            });
        }
        Disrupt([&] {
            FlushWith(calls, [&] {
                calls.Time("IPin::NewSegment",
                           [&] { return graph.GetInput().NewSegment(position, position + 60 * oneSecond, 1.0); });
                discontinuity = position;
                frames = 0;
                segmentStart = position;
            });
        });
    }

    void Flush(CCallWatch::CThreadCalls& calls, std::mt19937&)
    {
        Disrupt([&] { FlushWith(calls, [] {}); });
    }

    /// Flushes, and does `meanwhile` while the streaming thread is held.
    void FlushWith(CCallWatch::CThreadCalls& calls, const std::function<void()>& meanwhile)
    {
        calls.Time("IPin::BeginFlush", [&] { return graph.GetInput().BeginFlush(); });
        const std::unique_lock gate = calls.Time("waiting for the block in flight after BeginFlush",
                                                 [&] { return std::unique_lock(streamGate); });
        calls.Time("IPin::EndFlush", [&] { return graph.GetInput().EndFlush(); });
        meanwhile();
    }

    /// As a host does when its project changes format: stop, then connect the whole chain again.
    void Reconnect(CCallWatch::CThreadCalls& calls, std::mt19937& random)
    {
        const std::vector<WAVEFORMATEX> formats = GetFormats();
        Disrupt([&] {
            calls.Time("IMediaControl::Stop", [&] { return graph.GetControl()->Stop(); });
            const std::unique_lock gate(streamGate);
            format = formats[std::uniform_int_distribution<size_t>(0, formats.size() - 1)(random)];
            const testing::AssertionResult connected =
                calls.Time("reconnection", [&] { return graph.Connect(format); });
            if (!connected && failedConnections++ == 0)
                firstFailedConnection = connected.message();
            ++reconnections;
            frames = 0;
        });
    }

    void Save(CCallWatch::CThreadCalls& calls, std::mt19937& random)
    {
        const auto persist = TComPtr<IPersistStream>::Query(&graph.GetPlugin());
        ULARGE_INTEGER limit{};
        calls.Time("IPersistStream::GetSizeMax", [&] { return persist->GetSizeMax(&limit); });
        TComPtr<IStream> stream;
        CreateStreamOnHGlobal(nullptr, TRUE, stream.Put());
        const HRESULT result = calls.Time("IPersistStream::Save", [&] { return persist->Save(stream.Get(), TRUE); });
        ++saves;
        if (result != S_OK)
        {
            ++failedSaves;
            return;
        }
        ULARGE_INTEGER size{};
        stream->Seek({}, STREAM_SEEK_CUR, &size);
        Bytes state(static_cast<size_t>(size.QuadPart));
        stream->Seek({}, STREAM_SEEK_SET, nullptr);
        stream->Read(state.data(), static_cast<ULONG>(state.size()), nullptr);
        states.Keep(std::move(state), random);
    }

    /// A state saved before, and now and then one cut short, as a damaged project holds it.
    void Load(CCallWatch::CThreadCalls& calls, std::mt19937& random)
    {
        std::optional<Bytes> state = states.Take(random);
        if (!state)
            return;
        const bool damaged = std::uniform_int_distribution<int>(0, 9)(random) == 0;
        if (damaged)
            state->resize(std::uniform_int_distribution<size_t>(0, state->size() - 2)(random));

        TComPtr<IStream> stream;
        CreateStreamOnHGlobal(nullptr, TRUE, stream.Put());
        stream->Write(state->data(), static_cast<ULONG>(state->size()), nullptr);
        stream->Seek({}, STREAM_SEEK_SET, nullptr);
        const auto persist = TComPtr<IPersistStream>::Query(&graph.GetPlugin());
        const HRESULT result = calls.Time("IPersistStream::Load", [&] { return persist->Load(stream.Get()); });
        ++loads;
        (damaged ? damagedLoadsTaken : failedLoads) += damaged == SUCCEEDED(result);
    }

    void AskPins(CCallWatch::CThreadCalls& calls, std::mt19937&)
    {
        FILTER_STATE state{};
        calls.Time("IBaseFilter::GetState", [&] { return graph.GetPlugin().GetState(0, &state); });
        TComPtr<IEnumMediaTypes> types;
        calls.Time("IPin::EnumMediaTypes", [&] { return graph.GetOutput().EnumMediaTypes(types.Put()); });
        for (IPin* pin : {&graph.GetInput(), &graph.GetOutput()})
        {
            AM_MEDIA_TYPE type{};
            if (calls.Time("IPin::ConnectionMediaType", [&] { return pin->ConnectionMediaType(&type); }) != S_OK)
                continue;
            calls.Time("IPin::QueryAccept", [&] { return pin->QueryAccept(&type); });
            CoTaskMemFree(type.pbFormat);
        }
    }

    void OpenPage(CCallWatch::CThreadCalls& calls, std::optional<Host::CPluginPage>& page, Host::CFrameWindow& frame)
    {
        try
        {
            // Building the factory skin under heap checks, while three other threads call, takes 1.4 to 3.1 s on
            // this system: the page has a limit of its own, which a page that hangs still meets.
            const Clock::time_point started = Clock::now();
            calls.Time(
                "open the page", [&] { page.emplace(graph.GetPlugin(), frame); }, CCallWatch::Limit::Exempt);
            EXPECT_LT(Clock::now() - started, pageLimit) << "open the page";
        }
        catch (const std::exception&)
        {
            ++failedPages;
        }
    }

    void PushBlock(CCallWatch::CThreadCalls& calls, std::mt19937& random)
    {
        const auto length = std::uniform_int_distribution<size_t>(0, maxFrames)(random);
        const Bytes block = MakeBlock(format, random, length);
        const unsigned before = disruptions;
        ledger.Expect(block);
        const HRESULT result =
            TimeStreaming(calls, "IMemInputPin::Receive", "IMemInputPin::Receive, but for the paused sink",
                          [&] { return graph.GetSource().Push(block, std::exchange(discontinuity, {})); });
        ledger.Settle(result, before % 2 == 0 && disruptions == before);
        frames += static_cast<std::int64_t>(length);
        streamedTime = segmentStart + frames * oneSecond / format.nSamplesPerSec;
    }

    /// A call of the streaming thread's, which a paused renderer may hold for as long as the graph stays paused. Only
    /// that hold is exempt: whatever else the call waits for is the plug-in's, and it may last a few blocks at most.
    HRESULT TimeStreaming(CCallWatch::CThreadCalls& calls, const char* call, const char* ownShare,
                          const std::function<HRESULT()>& body)
    {
        Clock::duration taken{}, held{};
        const HRESULT result = calls.Time(
            call,
            [&] {
                const Clock::duration heldBefore = graph.GetSinkHeldTime();
                const Clock::time_point started = Clock::now();
                const HRESULT answer = body();
                taken = Clock::now() - started;
                held = graph.GetSinkHeldTime() - heldBefore;
                return answer;
            },
            CCallWatch::Limit::Exempt);
        calls.Note(ownShare, taken - held,
                   patienceInBlocks * maxFrames * std::chrono::duration_cast<Clock::duration>(1s) /
                       format.nSamplesPerSec);
        return result;
    }

    /// A stop, a flush or a reconnection may drop the blocks in flight, and ends an ended stream.
    void Disrupt(const std::function<void()>& disruption)
    {
        ++disruptions;
        disruption();
        ended = false;
        ++disruptions;
    }

    const unsigned seed;
    const Clock::time_point deadline;
    CCallWatch& watch;
    CHostGraph graph;
    CLedger& ledger;
    CAutomationStorm storm;
    CStates states;

    /// Held by the streaming thread for each of its calls, and by the window thread while the stream must rest.
    std::mutex streamGate;
    // Under the gate:
    WAVEFORMATEX format;
    std::optional<REFERENCE_TIME> discontinuity;
    REFERENCE_TIME segmentStart = 0;
    std::int64_t frames = 0;
    bool ended = false;

    std::atomic<unsigned> disruptions{0}; // Odd while one is under way.
    std::atomic<std::int64_t> streamedTime{0};
    std::atomic<int> saves{0}, loads{0}, failedSaves{0}, failedLoads{0}, damagedLoadsTaken{0};
    int failedPages = 0, failedConnections = 0, reconnections = 0; // Of the window thread.
    std::string firstFailedConnection;
};

class CallOrderTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(RunRegistrationTool(), 0u); }
    void TearDown() override { RunRegistrationTool(true); }

    const Nuvrel::System::CComApartment apartment;
};

TEST_F(CallOrderTest, RandomLegalCallsFromSeveralThreadsNeitherStallNorChangeTheAudioNorKeepTheLibrary)
{
    const auto seed = static_cast<unsigned>(ReadSetting("CALL_ORDER_SEED", std::random_device()()));
    const auto duration = std::chrono::seconds(ReadSetting("CALL_ORDER_SECONDS", defaultDuration.count()));
    const std::string context = "CALL_ORDER_SEED=" + std::to_string(seed);
    SCOPED_TRACE(context);
    std::printf("%s, for %lld s\n", context.c_str(), static_cast<long long>(duration.count()));
    {
        CCallWatch watch(callLimit, context);
        CLedger ledger;
        CRandomHost host(seed, duration, watch, ledger);
        ASSERT_TRUE(host.Connect());
        host.OpenRefusedSkinFirst();
        watch.Watch([&] { host.FreeSink(); });
        {
            CWorker streaming("streaming", [&] { host.RunStreaming(); });
            CWorker automation("automation", [&] { host.RunAutomation(); });
            CWorker queries("queries", [&] { host.RunQueries(); });
            CWorker farAhead("far ahead", [&] { host.RunFarAhead(); });
            host.RunWindow();
        }

        for (const std::string& overrun : watch.GetOverruns())
            ADD_FAILURE() << overrun;
        ledger.ExpectFaithful(!watch.HasOverrun());
        host.ExpectAllWell();
        std::printf("%lld calls; by kind:\n%s", watch.GetCallCount(), watch.DescribeFigures().c_str());
        std::fflush(stdout);
    }
    EXPECT_EQ(AskCanUnloadNow(), S_OK) << "The library is still in use";
    CoFreeUnusedLibrariesEx(0, 0);
}

} // namespace
} // namespace SystemTesting
