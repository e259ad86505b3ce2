/*
 * Follows values from the plugin's inputs through the filter to the outputs that echo them. A
 * start hands over every input and publishes the results, while later blocks pass on only what has
 * changed. Publishing takes the output lock only if it is free and raises the change events after
 * releasing it, so neither a reader nor a listener can hold up the audio thread. The tests
 * therefore count events, hold the lock from a second thread and count allocations.
 */
#include "math/functions/ConstantBinaryFunction.h"
#include "math/functions/ConstantFunction.h"
#include "support/datamodel/NumberPropertyValue.h"
#include "support/dsp/FilterDriver.h"
#include "support/foundation/AllocationCounter.h"
#include "support/foundation/EventCounter.h"
#include "support/plugin/ResampledValue.h"
#include "support/plugin/TestInstance.h"

#include <gmock/gmock.h>

#include <future>

namespace Nuvrel::Audio::Plugin
{
namespace
{
using namespace DataModel;
using namespace Testing;

using testing::ElementsAre;
using enum CTestInstance::EParam;

class Streaming : public testing::Test
{
protected:
    auto& GetLabelEcho() { return *plugin.GetBag().GetOutputStrings()->GetItem(0); }
    auto& GetShapeEcho() { return *plugin.GetBag().GetOutputCurves()->GetItem(0); }

    /// Publishes as the audio thread, while this one stands for a reader.
    bool PublishOnAnotherThread()
    {
        // Waits for the result, so publishing is over when this returns, yet it ran on a thread
        // that does not own a lock taken by the test.
        return std::async(std::launch::async, [this] { return plugin.internals.PublishOutputs(false); }).get();
    }

    CPluginSandbox sandbox;
    CTestInstance plugin{sandbox, MakeTestDefinition({.recording = false})};
    CAudioBuffer block{1, 1000}; // Long enough for a refresh after each.
};

TEST_F(Streaming, EachStartGivesTheFilterEveryInputAndPublishesWhatComesOfThem)
{
    plugin.params[Gain].SetValue(0);
    plugin.GetLabel().SetValue("text");
    plugin.GetShape().SetValue(Math::CConstantFunction(3));
    plugin.GetField().SetValue(Math::CConstantBinaryFunction(4));
    plugin.GetExtra().SetValue(CNumberPropertyValue(5));
    // Created after the inputs are set and before the start, so it counts only what the start
    // publishes.
    CEventCounter announced(GetShapeEcho().GetValueChangedEventProvider());

    plugin.internals.StartStreaming(44100, {.maxBlockSize = 256});

    EXPECT_EQ(plugin.GetProbe().GetSampleRate(), 44100);
    EXPECT_EQ(plugin.GetProbe().lastSetup.maxBlockSize, 256);
    EXPECT_EQ(announced.GetCount(), 1);
    EXPECT_STREQ(GetLabelEcho().CreateValue().get(), "text");
    EXPECT_EQ(GetShapeEcho().CreateValue()->GetValue(0), 3);
    EXPECT_EQ(plugin.GetBag().GetOutputSurfaces()->GetItem(0)->CreateValue()->GetValue(0, 0), 4);
    EXPECT_TRUE(
        CNumberPropertyValue(5).IsEqual(*plugin.GetBag().GetOutputCustomProperties()->GetItem(0)->CreateValue()));
    EXPECT_EQ(plugin.GetProbe().GetParam(CProbeFilter::Gain), 0);

    // Puts the filter's gain back to its default of 1 behind the plugin's back, while the plugin
    // still holds 0. A start that passed on only changed inputs would leave the 1 in place.
    plugin.GetProbe().Initialize(44100, {.resetToDefaults = true});
    plugin.Start();
    EXPECT_EQ(plugin.GetProbe().GetParam(CProbeFilter::Gain), 0) << "Although no input has changed";
}

TEST_F(Streaming, AStartThatAsksForTheDefaultsResetsThePluginRatherThanTheFilter)
{
    plugin.params[Bypass].SetValue(1);
    plugin.params[Gain].SetValue(2);
    plugin.GetLabel().SetValue("text");

    plugin.internals.StartStreaming(44100, {.resetToDefaults = true});

    EXPECT_EQ(plugin.params[Bypass].GetValue(), 0);
    EXPECT_EQ(plugin.GetProbe().GetParam(CProbeFilter::Gain), 1);
    EXPECT_STREQ(GetLabelEcho().CreateValue().get(), "none");
    // The plugin resets its own inputs and then hands them to the filter, so the request itself is
    // not passed on. Otherwise the filter and the plugin would each choose defaults of their own.
    EXPECT_FALSE(plugin.GetProbe().lastSetup.resetToDefaults);
}

TEST_F(Streaming, AStartBringsPropertiesToItsSampleRate)
{
    plugin.GetExtra().SetValue(CResampledValue(44100));
    CEventCounter changes(plugin.GetExtra().GetValueChangedEventProvider());

    // The value is already at 44100, so this start must not replace it or announce a change. The
    // next one, at 96000, does so exactly once.
    plugin.internals.StartStreaming(44100, {});
    EXPECT_EQ(changes.GetCount(), 0);

    plugin.internals.StartStreaming(96000, {});
    EXPECT_EQ(changes.GetCount(), 1);
    const auto& given = plugin.GetProbe().GetInputValues().GetCustomPropertiesValues();
    EXPECT_EQ(CResampledValue::RateOf(given.GetValue(0)->GetValue()), 96000);
}

TEST_F(Streaming, ABlockRampsOnlyWhatHasChangedSinceTheLast)
{
    plugin.Start();
    plugin.params[Bypass].SetValue(1);
    // Bypass is in the plugin's list but is not a parameter of the filter, so there is nothing to
    // ramp and no variations are returned.
    EXPECT_EQ(plugin.internals.PrepareVariations(100), nullptr);

    plugin.params[Gain].SetValue(0);
    plugin.params[Gain].SetValue(2);
    DSP::CFilterPropertiesVariations* const variations = plugin.internals.PrepareVariations(100);
    ASSERT_NE(variations, nullptr);
    // The ramp runs from the value the filter last had, 1, to the newest one, 2: over 100 samples
    // that is 0.01 per sample. The 0 set in between leaves no trace; starting from it would give
    // 0.02. The second entry, the mode, did not change.
    EXPECT_THAT(ValuesOf(variations->GetVariations(DSP::EPropertyKind::Params)[0]), ElementsAre(0.01, 0));
    EXPECT_THAT(StatesOf(variations->GetEndProperties().GetChanges(DSP::EPropertyKind::Params)),
                ElementsAre(true, false));
    EXPECT_FALSE(HasPropertyChanges(variations->GetEndProperties(), DSP::EPropertyKind::Strings));

    // Ends the block, after which the end values are the starting point and no change is left for
    // the next call.
    variations->Advance();
    EXPECT_EQ(plugin.internals.PrepareVariations(100), nullptr);
}

TEST_F(Streaming, PublishingGivesWayToAReaderAndDeliversAtTheNextTry)
{
    plugin.Start();
    CEventCounter labels(GetLabelEcho().GetValueChangedEventProvider());
    CEventCounter shapes(GetShapeEcho().GetValueChangedEventProvider());
    plugin.GetLabel().SetValue("new");
    // Lets the filter take the new label without a block, so that its echo is waiting to be
    // published.
    plugin.internals.PushInputsToFilter();
    {
        const Core::CAutoLock reading(plugin.internals.GetOutputLock());
        // A try that waited for the lock would never return, because the test releases it only
        // after this call. It has to give up at once and leave the old value readable.
        EXPECT_FALSE(PublishOnAnotherThread());
        EXPECT_STREQ(GetLabelEcho().CreateValue().get(), "none");
        EXPECT_EQ(labels.GetCount(), 0);
    }

    EXPECT_TRUE(PublishOnAnotherThread());
    // The second try also succeeds but has nothing new, hence a single label event. The shape
    // never changed and is not announced at all.
    EXPECT_TRUE(PublishOnAnotherThread());
    EXPECT_STREQ(GetLabelEcho().CreateValue().get(), "new");
    EXPECT_EQ(labels.GetCount(), 1);
    EXPECT_EQ(shapes.GetCount(), 0);
}

TEST_F(Streaming, ListenersOfAnOutputRunOutsideTheLock)
{
    std::string seen;
    // The listener waits for another thread to read the output, which needs the lock. Were the
    // event raised with the lock held, that thread would wait for the publisher and the publisher
    // for it.
    const auto subscription = GetLabelEcho().GetValueChangedEventProvider().Subscribe(
        [&] { seen = std::async(std::launch::async, [this] { return GetLabelEcho().CreateValue(); }).get().get(); });
    plugin.Start();
    EXPECT_EQ(seen, "none");
}

TEST_F(Streaming, ChangesAndPublishingAllocateNothingOnTheAudioThread)
{
    plugin.Start();
    // One block goes through before anything is counted, so only blocks of a stream already
    // running are measured.
    plugin.Process(block);
    for (int round = 1; round <= 4; ++round)
    {
        plugin.params[Gain].SetValue(1.0 / round);
        plugin.GetLabel().SetValue(std::to_string(round).c_str());
        plugin.GetShape().SetValue(Math::CConstantFunction(round));

        // Starts after the new values are set, as whatever that allocates belongs to the caller
        // and not to the block.
        const CAllocationCounter allocations;
        plugin.Process(block);
        EXPECT_EQ(allocations.GetCount(), 0);
        // Proves that the block really carried the change through; without it, a block that
        // published nothing would pass as free of allocations.
        EXPECT_EQ(GetShapeEcho().CreateValue()->GetValue(0), round);
    }
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
