// Automation that a host sends for all of the plug-in's parameters at once: every parameter takes it, or none does.

#include "FailingHeap.h"
#include "HostileInput.h"
#include "PushPin.h"
#include "SystemLibrary.h"

#include "foundation/system/windows/ComApartment.h"
#include "host/graph/WaveFile.h"

#include <gtest/gtest.h>
#include <medparam.h>

#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace SystemTesting
{
namespace
{

constexpr DWORD allParams = 0xFFFFFFFF;
constexpr REFERENCE_TIME second = 10'000'000;
constexpr float setOutright = 0.25f;
constexpr float automated = 0.75f;

/// A jump to the automated value over the first ten seconds, then `farAhead` more segments half a minute on.
std::vector<MP_ENVELOPE_SEGMENT> MakeAutomation(DWORD farAhead)
{
    std::vector<MP_ENVELOPE_SEGMENT> segments{{.rtStart = 0,
                                               .rtEnd = 10 * second,
                                               .valStart = automated,
                                               .valEnd = automated,
                                               .iCurve = MP_CURVE_JUMP,
                                               .flags = 0}};
    for (DWORD index = 1; index <= farAhead; ++index)
    {
        const REFERENCE_TIME start = 30 * second + index * second / 100;
        segments.push_back({.rtStart = start,
                            .rtEnd = start + second / 100,
                            .valStart = 0,
                            .valEnd = 1,
                            .iCurve = MP_CURVE_LINEAR,
                            .flags = 0});
    }
    return segments;
}

/// The plug-in between a source of the test's and the system's null renderer, running, so that its envelopes are
/// evaluated as a block passes.
class EnvelopeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(RunRegistrationTool(), 0u);
        plugin = CreateRegisteredFilter();
        ASSERT_TRUE(plugin);
        media = TComPtr<IMediaParams>::Query(plugin.Get());
        ASSERT_TRUE(media);
        const TComPtr<IBaseFilter> renderer = graph.AddNullRenderer();
        graph.As<IMediaFilter>()->SetSyncSource(nullptr);
        ASSERT_HRESULT_SUCCEEDED(graph.Add(*plugin));
        CPushPin& pin = source.emplace(format);
        ASSERT_EQ(pin.ConnectTo(*Host::FindPin(*plugin, PINDIR_INPUT), 4096), S_OK);
        ASSERT_EQ(graph.Connect(*plugin, *renderer, &pin.GetType()), S_OK);
        ASSERT_HRESULT_SUCCEEDED(graph.As<IMediaControl>()->Run());
    }
    void TearDown() override
    {
        graph.As<IMediaControl>()->Stop();
        if (source)
            source->Unplug();
        media.Reset();
        plugin.Reset();
        RunRegistrationTool(true);
    }

    HRESULT Add(DWORD index, const std::vector<MP_ENVELOPE_SEGMENT>& segments) const
    {
        return media->AddEnvelope(index, static_cast<DWORD>(segments.size()),
                                  const_cast<MP_ENVELOPE_SEGMENT*>(segments.data()));
    }

    /// Takes every envelope's automation back, and sets every parameter outright.
    void Reset() const
    {
        ASSERT_EQ(media->FlushEnvelope(allParams, 0, std::numeric_limits<REFERENCE_TIME>::max()), S_OK);
        for (DWORD index = 0; index < paramCount; ++index)
            ASSERT_EQ(media->SetParam(index, setOutright), S_OK);
    }

    /// Plays a block from the start of the stream, and counts the parameters that the automation then holds.
    int CountAutomated()
    {
        EXPECT_EQ(source->Push(std::vector<std::byte>(100 * format.nBlockAlign), 0), S_OK);
        int count = 0;
        for (DWORD index = 0; index < paramCount; ++index)
        {
            MP_DATA value = 0;
            EXPECT_EQ(media->GetParam(index, &value), S_OK);
            count += value == automated;
        }
        return count;
    }

    const Nuvrel::System::CComApartment apartment;
    const WAVEFORMATEX format = Host::MakeWaveFormat(2, 44100, 32);
    std::optional<CPushPin> source; // Before the graph, whose filters may still hold it as their peer.
    Host::CFilterGraph graph;
    TComPtr<IBaseFilter> plugin;
    TComPtr<IMediaParams> media;
};

TEST_F(EnvelopeTest, ForAllParametersNoneTakesWhatTheFullOneCannot)
{
    Reset();
    ASSERT_EQ(Add(allParams, MakeAutomation(0)), S_OK);
    ASSERT_EQ(CountAutomated(), static_cast<int>(paramCount)) << "Every parameter follows what was sent for all";

    // The last parameter is filled until it refuses, far ahead of the stream.
    Reset();
    constexpr DWORD call = 1 << 16;
    const DWORD last = paramCount - 1;
    std::mt19937 random(7);
    HRESULT filled = S_OK;
    for (int calls = 0; filled == S_OK && calls < 64; ++calls)
        filled = SendFarAhead(*media, last, 0, random, nullptr, call);
    ASSERT_EQ(filled, E_OUTOFMEMORY);

    EXPECT_EQ(Add(allParams, MakeAutomation(call)), E_OUTOFMEMORY);
    EXPECT_EQ(CountAutomated(), 0) << "The parameters before the full one took it";
    EXPECT_EQ(Add(0, MakeAutomation(call)), S_OK) << "The others have room";
}

TEST_F(EnvelopeTest, ForAllParametersNoneTakesItWhenTheHeapRunsDry)
{
    CFailingHeap heap(GetModuleHandleW(GetLibraryPath().c_str()));
    ASSERT_TRUE(heap.IsHooked());
    const std::vector<MP_ENVELOPE_SEGMENT> automation = MakeAutomation(200);

    // Each block that the call takes is refused in turn, until it needs no more. (The envelopes take their large
    // pieces of memory by aligned allocation, which this heap does not see; the media parameters' own tests refuse
    // those.)
    int allowed = 0;
    for (bool refused = true; refused && allowed < 1000; ++allowed)
    {
        SCOPED_TRACE(testing::Message() << "block " << allowed << " refused");
        Reset();
        heap.RefuseAfter(allowed);
        const HRESULT result = Add(allParams, automation);
        refused = heap.HasRefused();
        heap.Refill();

        EXPECT_EQ(result, refused ? E_OUTOFMEMORY : S_OK);
        EXPECT_EQ(CountAutomated(), SUCCEEDED(result) ? static_cast<int>(paramCount) : 0);
    }
    std::printf("%d blocks refused in turn\n", allowed - 1);
}

} // namespace
} // namespace SystemTesting
