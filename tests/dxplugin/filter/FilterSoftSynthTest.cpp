// The filter as a soft-synth host and an automating host see it together: control changes and output parameters
// while audio streams.

#include "../dxi/MockDXiHost.h"
#include "PlugFixture.h"
#include "dxplugin/base/server/Registry.h"
#include "plugin/midi/MIDIController.h"

#include <gmock/gmock.h>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

using Nuvrel::Testing::CProbeFilter;
using Nuvrel::Testing::CTestInstance;
using testing::ElementsAre;

constexpr DWORD rate = 48000;
constexpr int blockLength = 512;
constexpr int gainChannel = 9;
constexpr int gainController = 7;
constexpr DWORD peakIndex = 3; // After "Bypass", "Gain" and "Mode".

/// A plug-in filter whose class is listed as a soft synth while the test lasts.
class FilterSoftSynthTest : public PlugFixture
{
protected:
    FilterSoftSynthTest() { EXPECT_HRESULT_SUCCEEDED(WriteRegistryText(listing, L"Description", L"Test plug-in")); }
    ~FilterSoftSynthTest() override { DeleteRegistryKeyTree(listing); }

    void SetUp() override
    {
        plug = MakePlug();
        auto& setting = *plug->GetInternals().GetMIDIController().GetInputSettings().GetItem(CTestInstance::Gain);
        setting.SetMIDIEnabled(true);
        setting.SetChannel(gainChannel + 1);
        setting.SetNumber(gainController);

        ASSERT_EQ(Connect(MakeWaveFormat(2, rate, 32)), S_OK);
        Run();
    }

    CProbeFilter& Probe() { return dynamic_cast<CProbeFilter&>(plug->GetInternals().GetFilter()); }

    void PushBlock()
    {
        std::vector<float> samples(2 * blockLength, 0.25f);
        ASSERT_EQ(source->Push(std::as_bytes(std::span(samples))), S_OK);
    }

    const std::wstring listing = L"MfxSoftSynths\\" + ToRegistryText(testFilterClass);
};

TEST_F(FilterSoftSynthTest, ATimedControlChangeReachesTheFilterInTheBlockThatHoldsItsTime)
{
    const auto synth = plug.As<IMfxSoftSynth>();
    ASSERT_TRUE(synth);
    CMockDXiHost host; // One tick to the millisecond.
    ASSERT_EQ(synth->AttachHostContext(host.Context()), S_OK);
    ASSERT_EQ(synth->StartTransport(0), S_OK);

    CTimedEventList events;
    events.AddControlChange(25, gainChannel, gainController, 127); // Sample 1200, in the third block.
    ASSERT_EQ(synth->QueueTimedEvents(0, 100, 0, &events), S_OK);

    std::vector<double> gains;
    for (int block = 0; block < 4; ++block)
    {
        PushBlock();
        gains.push_back(Probe().GetParam(CProbeFilter::Gain));
    }
    EXPECT_THAT(gains, ElementsAre(1.0, 1.0, 2.0, 2.0));
    synth->DetachHostContext();
}

TEST_F(FilterSoftSynthTest, OutputParametersReachTheirMediaParametersAtEachRefresh)
{
    for (int block = 0; block < 4; ++block)
        PushBlock();

    // The input's peak of 0.25, in the range 0 to 2 of "Peak".
    MP_DATA peak = 0;
    ASSERT_EQ(plug->GetMediaParams()->GetParam(peakIndex, &peak), S_OK);
    EXPECT_FLOAT_EQ(peak, 0.125f);
    EXPECT_DOUBLE_EQ(plug->GetOutputAdapters()[0].GetValue(), 0.25);
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
