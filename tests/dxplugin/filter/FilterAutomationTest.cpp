// Automation as the filter carries it out while audio streams: blocks cut where envelopes change, and parameter ramps.

#include "PlugFixture.h"
#include "plugin/midi/MIDIController.h"

#include <gmock/gmock.h>

#include <string>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

using Nuvrel::Testing::CProbeFilter;
using Nuvrel::Testing::CTestInstance;
using testing::ElementsAre;

constexpr DWORD rate = 44100;
constexpr DWORD gainIndex = CTestInstance::Gain;

REFERENCE_TIME AtSample(std::int64_t sample)
{
    return sample * 10'000'000 / rate;
}

// The segment ends where the sample after it begins: from 100 to 300 it spans 200 samples. Its
// values are fractions of the parameter's range, from 0 to 1.
MP_ENVELOPE_SEGMENT Segment(std::int64_t firstSample, std::int64_t lastSample, float from, float to,
                            MP_CURVE_TYPE curve)
{
    return {.rtStart = AtSample(firstSample),
            .rtEnd = AtSample(lastSample),
            .valStart = from,
            .valEnd = to,
            .iCurve = curve,
            .flags = 0};
}

/// The host's end of the UI callback, which writes down what it is told about one parameter.
class CHostRecorder final : public IMediaParamsUICallback
{
public:
    explicit CHostRecorder(DWORD watched) : watched(watched) {}

    STDMETHODIMP QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Nothing is counted, as the recorder lives on the stack of a test. That test has to take it
    // out of the filter again before it ends.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP ParamsBeginCapture(const DWORD* indexes, DWORD count) override
    {
        return Record("begin", indexes, count, nullptr);
    }
    STDMETHODIMP ParamsChanged(const DWORD* indexes, DWORD count, const MP_DATA* values) override
    {
        return Record("changed", indexes, count, values);
    }
    STDMETHODIMP ParamsEndCapture(const DWORD* indexes, DWORD count) override
    {
        return Record("end", indexes, count, nullptr);
    }

    std::vector<std::string> calls;

private:
    HRESULT Record(const char* kind, const DWORD* indexes, DWORD count, const MP_DATA* values)
    {
        // One call may name several parameters, with the values in the same order as the indexes.
        // Entries for any other parameter are passed over.
        for (DWORD item = 0; item < count; ++item)
        {
            if (indexes[item] == watched)
                calls.push_back(values ? std::string(kind) + " " + std::to_string(values[item]) : kind);
        }
        return S_OK;
    }

    const DWORD watched;
};

class FilterAutomationTest : public PlugFixture
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(Connect(MakeWaveFormat(2, rate, 32)), S_OK);
        Run();
        // Drops what was logged while connecting and starting, so that a test sees only its own
        // blocks.
        Probe().TakeLog();
    }

    // The cast to a reference throws if the plug-in holds another kind of filter, rather than
    // giving a null pointer.
    CProbeFilter& Probe() { return dynamic_cast<CProbeFilter&>(plug->GetInternals().GetFilter()); }

    /// The sizes of the blocks that the filter processed since the last call.
    std::vector<std::string> TakeBlocks()
    {
        std::vector<std::string> blocks;
        for (const std::string& entry : Probe().TakeLog())
            if (entry.starts_with("ProcessBlock"))
                blocks.push_back(entry);
        return blocks;
    }

    /// One block of `frames`, which may jump to a place on the timeline.
    void PushFrames(int frames, std::optional<std::int64_t> jumpTo = std::nullopt)
    {
        // The stream has two channels, so each frame takes two samples.
        std::vector<float> samples(2 * frames, 0.25f);
        const auto bytes = std::as_bytes(std::span(samples));
        // Only a jump gives the block a time. Without one it follows on from the block before.
        ASSERT_EQ(source->Push(bytes, jumpTo ? std::optional(AtSample(*jumpTo)) : std::nullopt), S_OK);
    }
};

TEST_F(FilterAutomationTest, BlocksAreCutWhereSegmentsBeginAndEnd)
{
    MP_ENVELOPE_SEGMENT segment = Segment(100, 300, 0, 1, MP_CURVE_LINEAR);
    ASSERT_EQ(plug->GetMediaParams()->AddEnvelope(gainIndex, 1, &segment), S_OK);

    PushFrames(512, 0);
    // The cuts fall at samples 100 and 300, and the remaining 212 frames make up the 512.
    EXPECT_THAT(TakeBlocks(), ElementsAre("ProcessBlock 100", "ProcessBlock 200", "ProcessBlock 212"));

    PushFrames(512);
    EXPECT_THAT(TakeBlocks(), ElementsAre("ProcessBlock 512")) << "Nothing changes after the segment";
}

TEST_F(FilterAutomationTest, OnlyADiscontinuityMovesThePositionToTheSamplesTime)
{
    // 882 samples are 20 ms, a time that the conversion meets exactly.
    MP_ENVELOPE_SEGMENT segment = Segment(982, 1182, 0, 1, MP_CURVE_LINEAR);
    ASSERT_EQ(plug->GetMediaParams()->AddEnvelope(gainIndex, 1, &segment), S_OK);

    // Covers samples 0 to 511, which the segment does not touch, so the block stays whole.
    PushFrames(512);
    EXPECT_THAT(TakeBlocks(), ElementsAre("ProcessBlock 512"));
    // The segment begins 982 - 882 = 100 frames into this block. Had the position just run on from
    // 512, the block would have been cut after 470 frames instead.
    PushFrames(512, 882);
    EXPECT_THAT(TakeBlocks(), ElementsAre("ProcessBlock 100", "ProcessBlock 200", "ProcessBlock 212"));
    PushFrames(512);
    EXPECT_THAT(TakeBlocks(), ElementsAre("ProcessBlock 512")) << "From 1394 on, past the segment";
}

TEST_F(FilterAutomationTest, LinearEnvelopeGivesTheFilterAStraightRampAndItsEndValue)
{
    // From 0 to 1 over a second: "Gain", which goes from 0 to 2, climbs by 2 a second.
    MP_ENVELOPE_SEGMENT segment = Segment(0, rate, 0, 1, MP_CURVE_LINEAR);
    ASSERT_EQ(plug->GetMediaParams()->AddEnvelope(gainIndex, 1, &segment), S_OK);

    PushFrames(441, 0);
    PushFrames(441);
    ASSERT_FALSE(Probe().ramps.empty());
    // The ramp is the gain's step for each sample: a climb of 2 spread over 44100 of them.
    EXPECT_NEAR(Probe().ramps[0][CProbeFilter::Gain], 2.0 / rate, 1e-9);
    // A second ramp need not have been recorded, but if there is one, it must be flat.
    if (Probe().ramps.size() > 1)
    {
        EXPECT_NEAR(Probe().ramps[1][CProbeFilter::Gain], 0, 1e-12);
    }
    // The filter has followed the ramp through both blocks, to 2 * 882 / 44100 = 0.04.
    EXPECT_NEAR(Probe().GetParam(CProbeFilter::Gain), 2.0 * 882 / rate, 1e-4);
    // The parameter stands at 0.02 instead, the value at sample 441, where the second block began.
    EXPECT_NEAR(plug->GetInputAdapters()[gainIndex].GetValue(), 2.0 * 441 / rate, 1e-4)
        << "The plug-in's parameter follows the envelope at each block's start";
}

TEST_F(FilterAutomationTest, SquareSegmentWithinOneBlockEndsAtItsEndValue)
{
    // To half the range, so that overshooting would show rather than be clamped.
    MP_ENVELOPE_SEGMENT segment = Segment(0, 256, 0, 0.5f, MP_CURVE_SQUARE);
    ASSERT_EQ(plug->GetMediaParams()->AddEnvelope(gainIndex, 1, &segment), S_OK);

    PushFrames(256, 0);
    // Half of a range from 0 to 2 is 1. The block ends with the segment, so the filter must be at
    // the end value by then, whatever the curve does on the way.
    EXPECT_NEAR(Probe().GetParam(CProbeFilter::Gain), 1.0, 1e-3);
}

TEST_F(FilterAutomationTest, BypassFollowsItsMediaParameter)
{
    // A bypassed filter hears silence, which it goes on processing for as long as its tail lasts.
    const auto heard = [&] {
        // Swapping with an empty vector also clears the record, so each look gets only the samples
        // heard since the last one.
        std::vector<float> samples;
        std::swap(samples, Probe().received[0]);
        return samples;
    };
    // Parameter 0 is "Bypass", and 1 turns it on.
    ASSERT_EQ(plug->GetMediaParams()->SetParam(0, 1), S_OK);
    PushFrames(512);
    EXPECT_THAT(heard(), testing::Each(0.0f));

    // The value is a float though the parameter is a switch: 0.49 lies below the middle and counts
    // as off.
    ASSERT_EQ(plug->GetMediaParams()->SetParam(0, 0.49f), S_OK);
    PushFrames(512);
    EXPECT_THAT(heard(), testing::Each(0.25f));
}

TEST_F(FilterAutomationTest, ChangesWhileStoppedReachTheFilterAtOnceAndWhileRunningAtTheNextBlock)
{
    // While nothing streams, a change can be passed straight on to the filter, without waiting for
    // a block.
    Stop();
    plug->GetInputAdapters()[gainIndex].SetValue(0.5);
    EXPECT_EQ(Probe().GetParam(CProbeFilter::Gain), 0.5);

    Run();
    PushFrames(64);
    plug->GetInputAdapters()[gainIndex].SetValue(1.75);
    EXPECT_EQ(Probe().GetParam(CProbeFilter::Gain), 0.5) << "The streaming thread owns the filter now";
    // The waiting value is handed over as this block is processed.
    PushFrames(64);
    EXPECT_EQ(Probe().GetParam(CProbeFilter::Gain), 1.75);
}

TEST_F(FilterAutomationTest, AnOutputWhoseAutomationIsOnIsRecordedByTheHostWhileAudioRuns)
{
    constexpr DWORD peakIndex = 3; // "OUT:Peak", after "Bypass", "Gain" and "Mode".
    // The automation and the callback are set up while the filter is stopped, so that the
    // recording covers the run from its beginning.
    Stop();
    plug->GetInternals().GetMIDIController().GetOutputSettings().GetItem(0)->SetAutomationEnabled(true);
    CHostRecorder host(peakIndex);
    ASSERT_EQ(plug.As<IMediaParamsSetUICallback>()->SetUICallback(&host), S_OK);

    Run();
    for (int block = 0; block < 4; ++block)
        PushFrames(512);
    // Stopping closes the recording, which is why "end" is the last call.
    Stop();

    // The peak of the input, 0.25, is 0.125 of the range of "Peak".
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.front(), "begin");
    // Both texts come from std::to_string, with its six decimals, so they match only if the value
    // is 0.125 to that precision.
    EXPECT_THAT(host.calls, testing::Contains("changed " + std::to_string(0.125f)));
    EXPECT_EQ(host.calls.back(), "end");
    // The recorder is about to go out of scope, and it does not count references, so the filter
    // must forget it first.
    plug.As<IMediaParamsSetUICallback>()->SetUICallback(nullptr);
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
