/*
 * Checks the one-way link between two parameters. The source value passes through optional
 * normalising, a response curve and mirroring, and is then clamped by the destination; difference
 * mode adds the source's moves instead. A push comes from a source change, from enabling, resuming
 * or reconnecting, and from changing an option, unless the link is disabled or paused. Modify-only
 * mode reduces this to real source changes. The link also forwards captures and has to end what it
 * began, however it is parted from its destination.
 */
#include "datamodel/links/CaptureParamLink.h"
#include "datamodel/capture/CaptureParam.h"
#include "math/functions/ConstantFunction.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/EventCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using Testing::CCaptureRecorder;
using Testing::CEventCounter;
using Testing::RealInfo;

class ParamLink : public testing::Test
{
protected:
    /// Every way to make the link push, short of enabling it.
    void ChangeEveryOption()
    {
        link.SetResponseType(EParamValueCurve::Square);
        link.SetResponseCurve(std::make_unique<Math::CConstantFunction>(0.125));
        link.SetNormalized(!link.IsNormalized());
        link.SetReverse(!link.IsReverse());
        link.SetMode(true);
        link.SetMode(false);
        link.SetDestination(&destination);
    }

    CCaptureParam source{RealInfo(0, 1, 0.25)};
    CCaptureParam destination{RealInfo(0, 10, 3)};
    CCaptureRecorder events{destination};
    CCaptureParamLink link{&source, &destination};
};

TEST_F(ParamLink, FollowsItsSourceOnlyWhileEnabledAndNotPaused)
{
    CEventCounter switches(link.GetEnableChangedEventProvider());
    source.SetValue(0.5);
    EXPECT_EQ(destination.GetValue(), 3);

    link.SetEnabled(true);
    // Enabling twice fires one event. Pausing fires none here, unlike in a connection, so the
    // count below stays at 1.
    link.SetEnabled(true);
    EXPECT_EQ(destination.GetValue(), 0.5);

    link.Pause(true);
    source.SetValue(0.75);
    EXPECT_EQ(destination.GetValue(), 0.5);
    link.Pause(false);
    EXPECT_EQ(destination.GetValue(), 0.75);
    EXPECT_EQ(switches.GetCount(), 1);

    link.SetEnabled(false);
    link.Pause(true);
    source.SetValue(1);
    // Resuming a disabled link does not push, so the source's 1 is not written.
    link.Pause(false);
    EXPECT_EQ(destination.GetValue(), 0.75);
}

TEST(ParamLinkMapping, BendsNormalisesAndMirrors)
{
    struct CCase
    {
        double sourceMin, sourceMax, value;
        EParamValueCurve response;
        bool normalized, reverse;
        double expected;
    };
    using enum EParamValueCurve;
    // The destination spans 100 to 200. Normalised, 5 of 10 squared is 0.25, mirrored 0.75, hence
    // 175. Without normalising, 11 squared is 121 and is mirrored within the destination range as
    // 100 + 200 - 121 = 179. The source range of zero width must not lead to a division by zero,
    // and the 400 is clamped to 200.
    const CCase cases[] = {
        {0, 10, 5, Linear, true, false, 150},     {0, 10, 0, Linear, true, true, 200},
        {0, 10, 5, Square, true, true, 175},      {2, 2, 2.5, Linear, true, false, 150},
        {0, 20, 11, Square, false, false, 121},   {0, 20, 11, Square, false, true, 179},
        {0, 500, 400, Linear, false, false, 200},
    };
    for (const CCase& test : cases)
    {
        const CCaptureParam source{RealInfo(test.sourceMin, test.sourceMax, test.value)};
        CCaptureParam destination{RealInfo(100, 200, 100)};
        CCaptureParamLink link{&source, &destination};
        link.SetEnabled(true);
        link.SetResponseType(test.response);
        link.SetNormalized(test.normalized);
        link.SetReverse(test.reverse);
        EXPECT_DOUBLE_EQ(destination.GetValue(), test.expected) << "case " << &test - cases;
    }
}

TEST_F(ParamLink, TakesAnyFunctionAsItsResponse)
{
    link.SetEnabled(true);
    link.SetResponseCurve(std::make_unique<Math::CConstantFunction>(7));
    EXPECT_EQ(destination.GetValue(), 7);
    // Null restores the straight response, so the source's 0.25 arrives unchanged.
    link.SetResponseCurve(nullptr);
    EXPECT_EQ(destination.GetValue(), 0.25);
}

TEST_F(ParamLink, OptionsWriteNothingWhileDisabledOrPaused)
{
    CEventCounter reversals(link.GetReverseChangedEventProvider());
    ChangeEveryOption();
    // Paused before it is enabled, so that enabling cannot push either.
    link.Pause(true);
    link.SetEnabled(true);
    ChangeEveryOption();
    // Sets the value it already has. The two events counted come from the two calls of
    // ChangeEveryOption.
    link.SetReverse(link.IsReverse());
    EXPECT_EQ(events.Take(), "");
    EXPECT_EQ(reversals.GetCount(), 2);
}

TEST_F(ParamLink, ModifyOnlyWaitsForARealChangeOfTheSource)
{
    link.SetModifyOnly(true);
    link.SetEnabled(true);
    link.Pause(true);
    link.Pause(false);
    ChangeEveryOption();
    // Fires the source's change event by hand with its value still at 0.25. The link has to
    // compare values instead of relying on the event.
    dynamic_cast<Core::CEventProvider&>(source.GetValueChangedEventProvider()).Notify();
    EXPECT_EQ(events.Take(), "");

    source.SetValue(0.5);
    // The options are normalised, reversed and a constant 0.125, so the result is 10 * (1 -
    // 0.125).
    EXPECT_EQ(destination.GetValue(), 8.75);
}

TEST_F(ParamLink, DifferenceModeAddsOnlyTheMovesThatItSaw)
{
    link.SetMode(true);
    link.SetEnabled(true);
    // Enabling has no move to add, so the destination keeps its own 3.
    EXPECT_EQ(destination.GetValue(), 3);
    source.SetValue(0.5);
    EXPECT_EQ(destination.GetValue(), 3.25);

    link.SetEnabled(false);
    // This move goes unseen. Enabling takes 1 as the new reference, so the following step to 0.5
    // counts as -0.5 and 3.25 becomes 2.75.
    source.SetValue(1);
    link.SetEnabled(true);
    source.SetValue(0.5);
    EXPECT_EQ(destination.GetValue(), 2.75);

    link.SetMode(false);
    EXPECT_EQ(destination.GetValue(), 0.5);
}

TEST_F(ParamLink, ForwardsADragAndHoldsItThroughAPause)
{
    source.BeginCapture();
    // Joins a drag in progress: the destination is captured first and written afterwards.
    link.SetEnabled(true);
    source.EndCapture();
    EXPECT_EQ(events.Take(), "begin value end");

    source.BeginCapture();
    link.Pause(true);
    // The release during the pause is kept back and delivered on resuming. No value goes with it,
    // as the source has not moved.
    source.EndCapture();
    EXPECT_EQ(events.Take(), "begin");
    link.Pause(false);
    EXPECT_EQ(events.Take(), "end");
}

TEST(ParamLinkCapture, IsEndedByWhateverPartsTheLinkFromItsDestination)
{
    using CLink = std::unique_ptr<CCaptureParamLink>;
    CCaptureParam other{RealInfo()};
    const std::function<void(CLink&)> partings[] = {
        [](CLink& link) { link->SetEnabled(false); },
        [](CLink& link) { link->Disconnect(); },
        [&](CLink& link) { link->SetDestination(&other); },
        [&](CLink& link) { link->SetSource(&other); },
        [](CLink& link) { link.reset(); },
    };
    for (const auto& parting : partings)
    {
        // The case that redirects the link to this parameter leaves it at 1. As the source of the
        // next case it would then push that 1 and add a "value" to the log.
        other.SetValue(0);
        CCaptureParam source{RealInfo()};
        CCaptureParam destination{RealInfo()};
        CCaptureRecorder events{destination};
        auto link = std::make_unique<CCaptureParamLink>(&source, &destination);
        link->SetEnabled(true);
        source.BeginCapture();
        parting(link);
        // After the parting this write must not arrive, so no "value" is expected.
        source.SetValue(1);
        EXPECT_EQ(events.Take(), "begin end") << "case " << &parting - partings;
    }
}

TEST_F(ParamLink, KeepsItsStateAndOptionsWhenReconnected)
{
    link.SetReverse(true);
    link.SetEnabled(true);
    link.Disconnect();
    source.SetValue(1);
    // The link is still enabled and reversed but has no ends, so the destination keeps 10 - 0.25
    // from before.
    EXPECT_EQ(destination.GetValue(), 9.75);

    link.SetSource(&source);
    link.SetDestination(&destination);
    EXPECT_EQ(destination.GetValue(), 9);
}

TEST_F(ParamLink, SurvivesADestinationThatFlipsItsOwnDirection)
{
    /// Stands for the link's own option, as a skin sees it.
    struct CFlipper : CCaptureParam
    {
        // Changing the option makes the link push again while it is still inside this call.
        // Without a guard the two would call each other endlessly.
        void SetValue(double /*value*/) override { owner->SetReverse(!owner->IsReverse()); }
        IReverse* owner = nullptr;
    };
    CFlipper flipper;
    flipper.owner = &link;
    link.SetEnabled(true);
    link.SetDestination(&flipper);
    // One flip is expected; a nested write would have turned the direction back.
    EXPECT_TRUE(link.IsReverse());
    // The link belongs to the fixture and outlives the local flipper, so it has to let go of it
    // here.
    link.Disconnect();
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
