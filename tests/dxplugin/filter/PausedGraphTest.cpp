// The plug-in in the system's graph while a paused renderer holds the streaming thread inside the plug-in: what the
// host may still call, and who touches the plug-in's filter meanwhile.

#include "PlugFixture.h"
#include "support/dxplugin/MemoryStream.h"
#include "support/dxplugin/SampleGrabber.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

using namespace std::chrono_literals;
using Nuvrel::Testing::CProbeFilter;
using Nuvrel::Testing::CTestInstance;
using Clock = std::chrono::steady_clock;
namespace DSP = Nuvrel::Audio::DSP;

constexpr auto callBound = 1000ms;

/// A probe that notes which thread calls each of its hooks, and which gain it was given.
class CWatchedProbe final : public CProbeFilter
{
public:
    struct Touch
    {
        std::string hook;
        std::thread::id thread;
    };

    CWatchedProbe() : CProbeFilter({.inputs = 2, .outputs = 0, .tail = 100, .recording = false}) {}

    std::vector<Touch> TakeTouches()
    {
        const std::lock_guard guard(mutex);
        return std::exchange(touches, {});
    }

    double GetGain() const { return gain; }

    void SetProperties(const DSP::IConstFilterProperties& properties) override
    {
        Note("SetProperties");
        CProbeFilter::SetProperties(properties);
    }
    void UpdateOutputData() override
    {
        Note("UpdateOutputData");
        CProbeFilter::UpdateOutputData();
    }

protected:
    void SetParams(const DSP::IConstParamsValues& values) override
    {
        Note("SetParams");
        gain = values.GetValue(Gain);
        CProbeFilter::SetParams(values);
    }
    void ProcessBlock(const DSP::IConstAudioStreams& inputs, DSP::IAudioStreams& outputs, int count,
                      const DSP::IConstFilterPropertiesVariations* variations) override
    {
        Note("ProcessBlock");
        CProbeFilter::ProcessBlock(inputs, outputs, count, variations);
    }
    void ComputeOutputData() override
    {
        Note("ComputeOutputData");
        CProbeFilter::ComputeOutputData();
    }

private:
    void Note(const char* hook)
    {
        const std::lock_guard guard(mutex);
        touches.push_back({hook, std::this_thread::get_id()});
    }

    std::mutex mutex;
    std::vector<Touch> touches;
    std::atomic<double> gain{-1};
};

int CountOn(const std::vector<CWatchedProbe::Touch>& touches, std::thread::id thread, std::string_view hook = {})
{
    return static_cast<int>(std::ranges::count_if(touches, [&](const CWatchedProbe::Touch& touch) {
        return touch.thread == thread && (hook.empty() || touch.hook == hook);
    }));
}

/// A WAV file's parser, the plug-in, the system's sample grabber and its null renderer, on the system's clock, so
/// that the renderer keeps the streaming thread while it waits for a block's time, and holds it while paused.
class PausedGraphTest : public PlugFixture
{
protected:
    PausedGraphTest()
    {
        Nuvrel::Audio::Plugin::PluginDefinition definition = Nuvrel::Testing::MakeTestDefinition();
        definition.filter = std::make_unique<CWatchedProbe>();
        HRESULT result = S_OK;
        std::unique_ptr<CUnknown> created =
            CreateDXPlug(nullptr, result, testSetup, testPageClass, std::move(definition), &sandbox.GetSettings());
        EXPECT_EQ(result, S_OK);
        plug = TComPtr<CDXPlug>::Adopt(static_cast<CDXPlug*>(created.release()));
    }

    void SetUp() override
    {
        ASSERT_HRESULT_SUCCEEDED(graph.Add(*plug));
        ASSERT_EQ(graph.Connect(*parser, *plug), S_OK);
        ASSERT_EQ(grabber.ConnectAfter(*plug), S_OK);
        ASSERT_EQ(graph.As<IFilterGraph>()->SetDefaultSyncSource(), S_OK);
    }

    CWatchedProbe& Probe() { return dynamic_cast<CWatchedProbe&>(plug->GetInternals().GetFilter()); }

    /// Pauses, and waits until the renderer holds a block, which the plug-in is still delivering.
    void PauseUntilRendererHoldsABlock()
    {
        ASSERT_HRESULT_SUCCEEDED(control->Pause());
        OAFilterState state = State_Stopped;
        ASSERT_EQ(control->GetState(10'000, &state), S_OK);
        ASSERT_EQ(state, State_Paused);
        std::this_thread::sleep_for(200ms);
    }

    const WAVEFORMATEX format = MakeWaveFormat(2, 8000, 16);
    const Host::CTemporaryWaveFile file{format, MakeNoise(20 * format.nAvgBytesPerSec)};

    Host::CFilterGraph graph;
    const TComPtr<IMediaControl> control = graph.As<IMediaControl>();
    const TComPtr<IBaseFilter> parser = graph.AddWaveFile(file.GetPath());
    CSampleGrabber grabber{graph};
};

TEST_F(PausedGraphTest, HostCallsReturnWhileTheRendererHoldsABlock)
{
    const auto persist = plug.As<IPersistStream>();
    const TComPtr<IStream> saved = MakeMemoryStream();
    ASSERT_EQ(persist->Save(saved.Get(), TRUE), S_OK);
    const Bytes state = GetContents(*saved);
    PauseUntilRendererHoldsABlock();

    CDXPlugInputPin& input = plug->GetInputPin();
    CDXPlugOutputPin& output = plug->GetOutputPin();
    const std::pair<const char*, std::function<HRESULT()>> calls[] = {
        {"Save", [&] { return persist->Save(MakeMemoryStream().Get(), TRUE); }},
        {"Load", [&] { return persist->Load(MakeMemoryStream(state).Get()); }},
        {"GetSizeMax",
         [&] {
             ULARGE_INTEGER size{};
             const HRESULT result = persist->GetSizeMax(&size);
             return SUCCEEDED(result) && size.QuadPart < state.size() ? E_FAIL : result;
         }},
        {"NewSegment", [&] { return input.NewSegment(0, 20 * 10'000'000LL, 1.0); }},
        {"GetAllocator",
         [&] {
             TComPtr<IMemAllocator> allocator;
             return input.GetAllocator(allocator.Put());
         }},
        {"EnumMediaTypes",
         [&] {
             TComPtr<IEnumMediaTypes> types;
             return output.EnumMediaTypes(types.Put());
         }},
        {"EndOfStream", [&] { return input.EndOfStream(); }},
    };

    // All at once, each on a thread of its own, so that each that hangs is named and none ends the test.
    std::vector<std::future<Clock::duration>> results;
    for (const auto& [name, call] : calls)
    {
        results.push_back(std::async(std::launch::async, [&call, name] {
            const Clock::time_point start = Clock::now();
            EXPECT_EQ(call(), S_OK) << name;
            return Clock::now() - start;
        }));
    }
    const Clock::time_point deadline = Clock::now() + callBound;
    bool allReturned = true;
    for (size_t index = 0; index < results.size(); ++index)
    {
        const bool returned = results[index].wait_until(deadline) == std::future_status::ready;
        EXPECT_TRUE(returned) << calls[index].first << " is waiting";
        allReturned &= returned;
    }
    if (!allReturned)
    {
        control->Stop(); // Which lets the streaming thread go, and with it whatever waits for it.
        return;
    }

    Clock::duration longest{};
    for (std::future<Clock::duration>& result : results)
        longest = std::max(longest, result.get());
    std::printf("The longest call took %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()));

    // The end of the stream that was left to the block in flight follows that block downstream.
    ASSERT_HRESULT_SUCCEEDED(control->Run());
    TComPtr<IMediaEvent> events;
    ASSERT_EQ(graph.As<IFilterGraph>()->QueryInterface(IID_IMediaEvent, events.PutVoid()), S_OK);
    LONG code = 0;
    EXPECT_EQ(events->WaitForCompletion(10'000, &code), S_OK);
    EXPECT_EQ(code, EC_COMPLETE);
}

TEST_F(PausedGraphTest, AChangeWhileABlockIsInFlightIsLeftToTheStreamingThread)
{
    CDXParamsAdapter& params = plug->GetInputAdapters();
    const std::thread::id self = std::this_thread::get_id();
    ASSERT_HRESULT_SUCCEEDED(control->Run());
    std::this_thread::sleep_for(300ms);
    PauseUntilRendererHoldsABlock();

    // Paused from running: the block that the renderer holds still belongs to the streaming thread.
    Probe().TakeTouches();
    params[CTestInstance::Gain].SetValue(1.5);
    EXPECT_EQ(CountOn(Probe().TakeTouches(), self), 0) << "The filter was touched beside the block in flight";

    ASSERT_HRESULT_SUCCEEDED(control->Run());
    for (const Clock::time_point end = Clock::now() + 5s; Probe().GetGain() != 1.5 && Clock::now() < end;)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(Probe().GetGain(), 1.5) << "The streaming thread takes the change at its next block";

    // Pausing and running again and again while a knob moves: the filter stays the streaming thread's.
    std::atomic<bool> moving = true;
    std::thread knob([&] {
        for (int step = 0; moving; ++step)
            params[CTestInstance::Gain].SetValue(step % 2 ? 0.5 : 1.0);
    });
    for (int round = 0; round < 10; ++round)
    {
        EXPECT_HRESULT_SUCCEEDED(control->Pause());
        std::this_thread::sleep_for(20ms);
        EXPECT_HRESULT_SUCCEEDED(control->Run());
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_HRESULT_SUCCEEDED(control->Pause());
    moving = false;
    const std::thread::id knobThread = knob.get_id();
    knob.join();
    EXPECT_EQ(CountOn(Probe().TakeTouches(), knobThread), 0);

    // Stopped, no block can come: a knob moved once refreshes the filter once, at once.
    ASSERT_HRESULT_SUCCEEDED(control->Stop());
    Probe().TakeTouches();
    params[CTestInstance::Gain].SetValue(0.25);
    const std::vector<CWatchedProbe::Touch> touches = Probe().TakeTouches();
    EXPECT_EQ(CountOn(touches, self, "SetParams"), 1);
    EXPECT_EQ(CountOn(touches, self, "ComputeOutputData"), 1);
    EXPECT_EQ(Probe().GetGain(), 0.25);
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
