/*
 * Tests links that combine the values of several sources and write the result to several
 * destinations, for parameters, strings and curves. An enabled link pushes when a source changes,
 * and also when its objects or options change, unless it is paused or set to modify only. Trigger
 * bounds can hold a push back further. An object may be source and destination at once: parameter
 * and curve links then spare the one that sent the change, while string links rewrite it.
 */
#include "datamodel/capture/CaptureFunction.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "datamodel/links/multiple/MultipleCaptureCurveLink.h"
#include "datamodel/links/multiple/MultipleCaptureParamLink.h"
#include "datamodel/links/multiple/MultipleCaptureStringLink.h"
#include "math/functions/ConstantFunction.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/AllocationCounter.h"
#include "support/foundation/EventCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using Testing::CCaptureRecorder;
using Testing::RealInfo;

TEST(AggregateOperators, CombineValuesInTheirOrder)
{
    struct CCase
    {
        const char* name;
        std::vector<double> values;
        double expected;
    };
    // Comparisons hold for each neighbouring pair: {1, 3, 2} fails "<=" at 3 and 2, and a single
    // value passes. An empty list gives 0 for the three operators tried. A null name gives the
    // mean, and so does "sum", which yields 3 here and not 9.
    const CCase cases[] = {
        {"max", {-2, -1, -6}, -1},
        {"min", {2, 1, 6}, 1},
        {"mean", {2, 1, 6}, 3},
        {"-max", {2, 1, 6}, -6},
        {"-min", {2, 1, 6}, -1},
        {"-mean", {2, 1, 6}, -3},
        {"sum", {2, 1, 6}, 3},
        {nullptr, {2, 1, 6}, 3},
        {"max", {}, 0},
        {"min", {}, 0},
        {"mean", {}, 0},
        {"<", {1, 2, 3}, 1},
        {"<", {1, 2, 2}, 0},
        {"<", {5}, 1},
        {"<=", {1, 2, 2}, 1},
        {"<=", {1, 3, 2}, 0},
        {">", {3, 2, 1}, 1},
        {">", {3, 2, 2}, 0},
        {">=", {3, 2, 2}, 1},
        {">=", {3, 1, 2}, 0},
        {"=", {2, 2, 2}, 1},
        {"=", {2, 2, 3}, 0},
    };
    for (const CCase& test : cases)
    {
        EXPECT_EQ(FindAggregateOperator(test.name)(test.values), test.expected) << "case " << &test - cases;
    }
}

class MultipleParamLink : public testing::Test
{
protected:
    // Enables the link last, so that its first push finds both sides filled. Null entries are
    // passed on as they are, since the link has to ignore them.
    void Wire(std::initializer_list<ICaptureParam*> sources, std::initializer_list<ICaptureParam*> destinations)
    {
        for (const ICaptureParam* source : sources)
        {
            link->AddSource(source);
        }
        for (ICaptureParam* destination : destinations)
        {
            link->AddDestination(destination);
        }
        link->SetEnabled(true);
    }

    CCaptureParam a{RealInfo(0, 1, 0.25)};
    CCaptureParam b{RealInfo(0, 1, 0.75)};
    CCaptureParam c{RealInfo(0, 10, 0.5)};
    CCaptureParam result{RealInfo(-100, 100, 42)};
    // Held by pointer so that a test can destroy or replace it midway, and declared last so that
    // it goes before the parameters it is wired to.
    std::unique_ptr<CMultipleCaptureParamLink> link = std::make_unique<CMultipleCaptureParamLink>();
};

TEST_F(MultipleParamLink, PushesForEachNewObjectAndOption)
{
    Wire({nullptr}, {&result, nullptr});
    // Without a real source there is nothing to combine, so the destination keeps its 42.
    EXPECT_EQ(result.GetValue(), 42);
    link->AddSource(&a);
    link->AddSource(&b);
    // The operator at the start is the maximum: of 0.25 and 0.75 it takes 0.75.
    EXPECT_EQ(result.GetValue(), 0.75);
    link->AddDestination(&c);
    EXPECT_EQ(c.GetValue(), 0.75);

    link->SetOperator(Aggregate::Mean);
    EXPECT_EQ(result.GetValue(), 0.5);
    // The response and the direction act on the combined value: the mean 0.5 squared is 0.25, and
    // reversed that is 1 - 0.25 = 0.75.
    link->SetResponseType(EParamValueCurve::Square);
    EXPECT_EQ(result.GetValue(), 0.25);
    link->SetReverse(true);
    EXPECT_EQ(result.GetValue(), 0.75); // Not mirrored in the range of the destination.
}

TEST_F(MultipleParamLink, HoldsAnObjectOnceOnEachSideAndAddsAListWithOnePush)
{
    link->SetOperator(Aggregate::Mean);
    // Counting `a` twice would give (0.25 + 0.25 + 0.75) / 3, about 0.42, instead of 0.5.
    Wire({&a, &a, &b}, {&result});
    link->AddSource(&a);
    EXPECT_EQ(result.GetValue(), 0.5);

    Testing::CEventCounter writes(c.GetValueSetEventProvider());
    const IConstCaptureParam* const sources[] = {&a, &b, &a, nullptr};
    ICaptureParam* const destinations[] = {&c, &c, nullptr};
    // Only `c` is new here, and it is written once although it is listed twice.
    link->Add(sources, destinations);
    EXPECT_EQ(writes.GetCount(), 1);
    EXPECT_EQ(c.GetValue(), 0.5);
    a.SetValue(0.75);
    EXPECT_EQ(writes.GetCount(), 2);
    EXPECT_EQ(c.GetValue(), 0.75);

    // Everything is already in the link, so nothing is pushed.
    link->Add(sources, destinations);
    EXPECT_EQ(writes.GetCount(), 2);
}

TEST_F(MultipleParamLink, WaitsWhilePausedAndWhenModifyOnly)
{
    // With modify only, neither wiring nor a new operator writes anything. Only a change of a
    // source does.
    link->SetModifyOnly(true);
    Wire({&a}, {&result});
    link->AddSource(&b);
    link->SetOperator(Aggregate::Min);
    link->Pause(true);
    a.SetValue(0.5);
    // The change made during the pause is not caught up on while the link is modify only, so the
    // 42 stays.
    link->Pause(false);
    EXPECT_EQ(result.GetValue(), 42);
    a.SetValue(0);
    EXPECT_EQ(result.GetValue(), 0);

    link->SetModifyOnly(false);
    link->Pause(true);
    a.SetValue(1);
    // Without modify only the end of the pause does push: the minimum of 1 and 0.75.
    link->Pause(false);
    EXPECT_EQ(result.GetValue(), 0.75);
}

TEST_F(MultipleParamLink, NormalisedCombinesPositionsAndLimitsTheResult)
{
    a.SetValue(0);
    c.SetValue(10);
    link->SetOperator(Aggregate::Mean);
    link->SetNormalized(true);
    // Positions are combined, not values: `a` is at 0 of its range and `c` at 1, and their mean
    // 0.5 is the middle of -100 to 100, which is 0.
    Wire({&a, &c}, {&result});
    EXPECT_EQ(result.GetValue(), 0);

    // The negated maximum is -1, below any position, so it is limited to 0, the lower end of the
    // destination.
    link->SetOperator(FindAggregateOperator("-max"));
    EXPECT_EQ(result.GetValue(), -100);
}

TEST_F(MultipleParamLink, AGroupTakesOnePassAndSparesTheSender)
{
    Wire({&a, &b, &c}, {&a, &b, &c});
    // Created after the wiring, so the push on enabling, which sets all three to 0.75, is not
    // counted.
    Testing::CEventCounter writes(c.GetValueSetEventProvider());
    a.SetValue(1);
    EXPECT_EQ(b.GetValue(), 1);
    // Writing `b` and `c` changes two sources as well. A single write shows that these changes
    // start no further pass.
    EXPECT_EQ(writes.GetCount(), 1);

    // The maximum is still 1 because of `b` and `c`. It is not written back to `a`, which would
    // otherwise refuse to go down.
    a.SetValue(0);
    EXPECT_EQ(a.GetValue(), 0);
    EXPECT_EQ(c.GetValue(), 1);

    CCaptureRecorder events{c};
    a.BeginCapture();
    a.EndCapture();
    EXPECT_EQ(events.Take(), "begin end");
}

TEST_F(MultipleParamLink, OnlyASenderWithinTheBoundsTriggers)
{
    link->SetTriggerMin(0.25);
    link->SetTriggerMax(0.5);
    link->SetUseTriggerMin(true);
    link->SetUseTriggerMax(true);
    link->SetNormalized(true);
    // Keeps the wiring from pushing, so that `result` still has its 42 when the first change is
    // refused.
    link->SetModifyOnly(true);
    Wire({&c}, {&result});
    // The bounds are held against the sender's position and include their ends: 2 is at 0.2 and
    // refused, 2.5 at 0.25 passes and gives -50, 6 at 0.6 is refused and leaves -50, and 5 at 0.5
    // gives 0.
    for (const auto& [value, expected] : {std::pair{2.0, 42}, {2.5, -50}, {6.0, -50}, {5.0, 0}})
    {
        c.SetValue(value);
        EXPECT_EQ(result.GetValue(), expected) << value;
    }
}

TEST_F(MultipleParamLink, APushWithBoundsWritesOnlyDestinationsBeyondThem)
{
    link->SetTriggerMin(0.5);
    link->SetUseTriggerMin(true);
    // No source has sent this push, so the bounds are held against each destination's own value:
    // the 0.25 of `a` is below 0.5 and is overwritten, while the 42 of `result` is within them and
    // stays.
    Wire({&b}, {&a, &result});
    EXPECT_EQ(a.GetValue(), 0.75);
    EXPECT_EQ(result.GetValue(), 42);
}

TEST_F(MultipleParamLink, ReleasesItsDestinationsWhenItPartsFromThem)
{
    const std::function<void()> partings[] = {
        [&] { link->SetEnabled(false); },
        [&] { link->Disconnect(); },
        [&] { link.reset(); },
    };
    // Stays captured through all rounds, so each new link captures `result` as soon as it is
    // enabled.
    b.BeginCapture();
    for (const auto& parting : partings)
    {
        link = std::make_unique<CMultipleCaptureParamLink>();
        Wire({&a, &b}, {&result});
        // A paused link must still let go of what it holds.
        link->Pause(true);
        EXPECT_TRUE(result.IsCaptured());
        parting();
        EXPECT_FALSE(result.IsCaptured()) << "case " << &parting - partings;
    }
}

TEST_F(MultipleParamLink, MayBeDisconnectedByAListenerOfItsWrite)
{
    Wire({&a}, {&b, &c});
    // Subscribed after the first push. The next one writes 1 to `b`, whose listener disconnects
    // the link in the middle of the pass, so `c` is not reached and keeps 0.25, and the later
    // change of `a` goes nowhere.
    const auto leave = b.GetValueChangedEventProvider().Subscribe([&] { link->Disconnect(); });
    a.SetValue(1);
    a.SetValue(0);
    EXPECT_EQ(b.GetValue(), 1);
    EXPECT_EQ(c.GetValue(), 0.25);
}

TEST_F(MultipleParamLink, ASteadyUpdateAllocatesNothing)
{
    Wire({&a, &b, &c}, {&result});
    // Starts counting after the wiring, which may allocate.
    const Testing::CAllocationCounter allocations;
    a.SetValue(1);
    EXPECT_EQ(allocations.GetCount(), 0);
    EXPECT_EQ(result.GetValue(), 1);
}

TEST(MultipleStringLink, JoinsItsSourcesAndRewritesEvenTheSender)
{
    CCaptureString empty;
    CCaptureString b{"b"};
    CCaptureString c{"c"};
    CCaptureString joined{"old"};
    CMultipleCaptureStringLink link;
    link.AddDestination(&joined);
    link.SetEnabled(true);
    // Unlike a parameter link, a string link without sources does write: joining nothing gives an
    // empty string that replaces "old".
    EXPECT_STREQ(joined.GetValue(), "");

    link.AddSource(&empty);
    link.AddSource(&b);
    link.AddSource(&c);
    EXPECT_STREQ(joined.GetValue(), "bc");
    // An empty source still takes its place, so the text begins with a separator.
    link.SetSeparator(", ");
    EXPECT_STREQ(joined.GetValue(), ", b, c");

    link.SetModifyOnly(true);
    link.AddDestination(&empty);
    // The sender is a destination too and gets the joined text over its own "a". That write must
    // not count as a new change, or the result would be joined again into "a, b, c, b, c".
    empty.SetValue("a");
    EXPECT_STREQ(empty.GetValue(), "a, b, c");
}

TEST(MultipleCurveLink, CombinesPointByPointAndSparesTheSender)
{
    CCaptureCurve identity;
    CCaptureCurve two;
    CCaptureCurve combined;
    two.SetValue(Math::CConstantFunction(2));
    CMultipleCaptureCurveLink link;
    link.AddSource(&identity);
    link.AddSource(&two);
    link.AddDestination(&combined);
    link.SetEnabled(true);
    // The starting operation is the sum: the fresh curve gives 6 at 6, plus 2.
    EXPECT_EQ(combined.GetValue().GetValue(6), 8);

    // The sources are taken in the order they were added, which matters for 6 - 2 and 6 / 2.
    for (const auto& [name, expected] : {std::pair{"-", 4}, {"*", 12}, {"/", 3}, {"+", 8}})
    {
        link.SetOperation(*CreateCurveOperation(name));
        EXPECT_EQ(combined.GetValue().GetValue(6), expected) << name;
    }
    EXPECT_EQ(CreateCurveOperation("%"), nullptr);

    link.SetModifyOnly(true);
    link.AddDestination(&identity);
    link.AddDestination(&two);
    two.SetValue(Math::CConstantFunction(1));
    EXPECT_EQ(two.GetValue().GetValue(6), 1);
    // The sum 6 + 1 uses what `identity` gave before it was overwritten with the result.
    EXPECT_EQ(identity.GetValue().GetValue(6), 7);
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
