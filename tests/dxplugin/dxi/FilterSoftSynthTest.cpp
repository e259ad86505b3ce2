// The soft-synth interfaces of the real filter, with audio streaming through it from our own test host.

#include "MockDXiHost.h"

#include "dxplugin/base/server/Registry.h"
#include "dxplugin/filter/PlugFixture.h"
#include "plugin/midi/MIDIController.h"

#include <gmock/gmock.h>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{
using Nuvrel::Testing::CTestInstance;
using enum CTestInstance::EParam;
using testing::ElementsAre;

constexpr DWORD rate = 48000;
constexpr int blockLength = 512;
// The filter's class is listed under this key for the whole of a test, unless the test deletes it
// itself.
const std::wstring softSynthListing = L"MfxSoftSynths\\" + ToRegistryText(testFilterClass);

class FilterSoftSynth : public PlugFixture
{
protected:
    /// Listed as a soft synth, which a filter sees only as it is made.
    FilterSoftSynth()
    {
        WriteRegistryText(softSynthListing, L"Description", L"Test plug-in");
        // Must follow the listing: a plug made before it would not offer the soft-synth
        // interfaces.
        plug = MakePlug();

        auto& setting = *plug->GetInternals().GetMIDIController().GetInputSettings().GetItem(Gain);
        setting.SetMIDIEnabled(true);
        // Settings count channels from 1 and events from 0, so this is channel 9 in the events
        // below.
        setting.SetChannel(10);
        setting.SetNumber(7);
    }

    ~FilterSoftSynth() override { DeleteRegistryKeyTree(softSynthListing); }

    void SetUp() override
    {
        // The format is agreed before the filter runs, and the transport starts last, once the
        // synth has a host context to take times from.
        ASSERT_EQ(Connect(MakeWaveFormat(2, rate, 32)), S_OK);
        Run();
        synth = TComPtr<IMfxSoftSynth>::Query(plug.Get()->GetOwner());
        ASSERT_TRUE(synth);
        synth->AttachHostContext(host.Context());
        synth->StartTransport(0);
    }

    void TearDown() override
    {
        // SetUp may have failed before it got the interface, in which case there is nothing to
        // detach.
        if (synth)
            synth->DetachHostContext();
    }

    /// Streams blocks, and gives the gain that the parameter had after each.
    std::vector<double> Stream(int blocks)
    {
        std::vector<double> gains;
        const std::vector<float> samples(2 * blockLength, 0.25f);
        for (int block = 0; block < blocks; ++block)
        {
            // The first block of each call carries time 0. The others carry none and simply follow
            // on.
            EXPECT_EQ(source->Push(std::as_bytes(std::span(samples)), block == 0 ? std::optional(0LL) : std::nullopt),
                      S_OK);
            gains.push_back(plug->GetInputAdapters()[Gain].GetValue());
        }
        return gains;
    }

    CMockDXiHost host;
    TComPtr<IMfxSoftSynth> synth;
};

TEST_F(FilterSoftSynth, ANoteAndALateControlChangeLeaveTheParameterAlone)
{
    CTimedEventList events;
    TimedEvent note = MakeControlChange(0, 9, 7, 127);
    // Everything but the type matches the gain's controller, so only the type can keep this event
    // from moving the gain.
    note.type = static_cast<ETimedEventType>(1);
    events.Add(note);
    ASSERT_EQ(synth->QueueTimedEvents(0, 30, 9, &events), S_OK);
    EXPECT_THAT(Stream(4), ElementsAre(1, 1, 1, 1));

    CTimedEventList late;
    // The mock's tempo map has 1 ms to the tick, so tick 10 is 10 * 48 = 480, while four blocks
    // have streamed 2048 samples.
    late.AddControlChange(10, 9, 7, 127); // Sample 480, long gone.
    synth->QueueTimedEvents(0, 30, 9, &late);
    EXPECT_THAT(Stream(2), ElementsAre(1, 1));
}

TEST_F(FilterSoftSynth, IsOfferedOnlyToASoftSynthHost)
{
    // The first plug was made while the listing stood and keeps its interfaces, as the last check
    // shows. Only the plug made next finds no listing.
    DeleteRegistryKeyTree(softSynthListing);
    const TComPtr<CDXPlug> effect = MakePlug();
    EXPECT_FALSE(TComPtr<IMfxSoftSynth>::Query(effect.Get()->GetOwner()));
    EXPECT_FALSE(TComPtr<IMfxInputPort>::Query(effect.Get()->GetOwner()));
    EXPECT_TRUE(TComPtr<IMfxInputPort>::Query(synth.Get()));
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
