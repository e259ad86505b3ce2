/*
 * Filter properties come in several kinds, each with values and change flags, and the variations
 * describe how they move within one block. A start and an end set are filled,
 * ComputeLinearVariations turns flagged differences into steps per sample, and Advance makes the
 * end the start of the next block. Adapters show one sub-filter's share of these lists without
 * copying it. The tests follow this cycle, then run it once more while counting allocations.
 */
#include "dsp/frame/FilterKinds.h"
#include "dsp/properties/FilterPropertiesVariationsAdapter.h"
#include "support/datamodel/NumberPropertyValue.h"
#include "support/dsp/FilterDriver.h"
#include "support/dsp/ProbeFilter.h"
#include "support/foundation/AllocationCounter.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::DSP
{
namespace
{
using namespace Testing;
using enum EPropertyKind;
using testing::DoubleEq;
using testing::ElementsAre;

TEST(ParamsValues, IgnoreIndexesOutsideAndListsOfAnotherCount)
{
    const double numbers[] = {4, 10};
    CParamsValues values(2, numbers);

    values.SetValue(2, 1);
    values.SetValue(-1, 1);
    // Lists of another length are ignored as a whole and not copied in part, so the two numbers
    // survive all four calls.
    values.CopyFrom(CParamsValues(3));
    values.MakeStepsFrom(CParamsValues(1), 2);

    EXPECT_THAT(ValuesOf(values), ElementsAre(4, 10));
    EXPECT_EQ(values.GetValue(2), 0);
    // Equality is judged by content across two different implementations of the list.
    EXPECT_TRUE(values.IsEqual(CDynamicParamsValues(2, numbers)));
    EXPECT_FALSE(values.IsEqual(CDynamicParamsValues(1, numbers)));
    EXPECT_FALSE(values.IsEqual(CDynamicParamsValues(2)));
}

TEST(ParamsValues, BecomeTheStepsFromAStart)
{
    const double ends[] = {4, 10};
    const double starts[] = {6, 2};
    CParamsValues values(2);
    values.CopyFrom(CParamsValues(2, ends));

    // The object holds the ends and is overwritten in place by the steps: (4 - 6) / 4 = -0.5 and
    // (10 - 2) / 4 = 2.
    values.MakeStepsFrom(CParamsValues(2, starts), 4);
    EXPECT_THAT(ValuesOf(values), ElementsAre(-0.5, 2));

    // A length of 0 gives steps of zero instead of a division by zero.
    values.MakeStepsFrom(CParamsValues(2, starts), 0);
    EXPECT_THAT(ValuesOf(values), ElementsAre(0, 0));
}

TEST(FilterProperties, DefaultsOfEveryKindAreTakenAndMarkedAsChanged)
{
    CFilterProperties properties;
    properties.SetDefaults(CProbeFilter());

    EXPECT_THAT(ValuesOf(properties.GetParamsValues()), ElementsAre(1, 0));
    EXPECT_STREQ(properties.GetStringsValues().GetValue(0)->GetValue(), "none");
    EXPECT_EQ(properties.GetCurvesValues().GetValue(0)->GetValue().GetValue(0), 0.25);
    EXPECT_EQ(properties.GetSurfacesValues().GetValue(0)->GetValue().GetValue(0, 0), 0.5);
    EXPECT_TRUE(properties.GetCustomPropertiesValues().GetValue(0)->GetValue().IsEqual(CNumberPropertyValue(7)));
    for (const EPropertyKind kind : PropertyKinds)
    {
        // The probe has two parameters and one input of each other kind, so the expected list of
        // flags has that length.
        EXPECT_EQ(StatesOf(properties.GetChanges(kind)), std::vector<bool>(kind == Params ? 2 : 1, true));
    }

    properties.ClearChanges();
    EXPECT_FALSE(HasAnyPropertyChanges(properties));
    // A single flag in one kind is enough for the whole set to count as changed.
    properties.GetChanges(CustomProperties).GetItem(0)->SetDirty();
    EXPECT_TRUE(HasAnyPropertyChanges(properties));
}

TEST(FilterProperties, ACopySharesTheItemsAndKeepsThemAlive)
{
    CFilterProperties source;
    source.SetDefaults(CProbeFilter());
    source.GetChanges(Params).GetItem(0)->ClearDirty();
    // This raw pointer does not keep the item alive. After the source releases its values, it is
    // valid only because the copy holds a reference.
    const auto* const curve = source.GetCurvesValues().GetValue(0);
    CFilterProperties copy;

    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetCurvesValues().GetValue(0), curve);
    EXPECT_EQ(curve->GetRefCount(), 2);
    EXPECT_THAT(StatesOf(copy.GetChanges(Params)), ElementsAre(false, true));

    source.ReleaseValues();
    EXPECT_EQ(source.GetCurvesValues().GetValue(0), nullptr);
    EXPECT_EQ(curve->GetRefCount(), 1);
    // Releasing affects the shared items, while the plain numbers stay in place.
    EXPECT_THAT(ValuesOf(source.GetParamsValues()), ElementsAre(1, 0));
}

/// The variations for two probe filters side by side: four parameters, and two inputs of each other kind.
class Variations : public testing::Test
{
protected:
    Variations()
    {
        // Prepare sizes the lists for one filter, and the loop then doubles them on both ends.
        // Parameters 0 and 1 belong to the first filter, 2 and 3 to the second.
        variations.Prepare(filter);
        for (const EPropertyKind kind : PropertyKinds)
        {
            variations.GetStartProperties().SetCount(kind, 2 * CountInputs(filter, kind));
            variations.GetEndProperties().SetCount(kind, 2 * CountInputs(filter, kind));
        }
    }

    void Move(int param, double from, double to)
    {
        variations.GetStartProperties().GetParamsValues().SetValue(param, from);
        variations.GetEndProperties().GetParamsValues().SetValue(param, to);
        // Only the end set is flagged, because its flags tell which values move in this block.
        variations.GetEndProperties().GetChanges(Params).GetItem(param)->SetDirty();
    }

    void ChangeString(int index)
    {
        variations.GetEndProperties().GetStringsValues().SetValue(index, text.Get());
        variations.GetEndProperties().GetChanges(Strings).GetItem(index)->SetDirty();
    }

    const CProbeFilter filter;
    // Members are destroyed in reverse order, so this reference outlasts the variations that point
    // to the same item.
    const Core::RefCountItemPtr<const char*> text = Core::MakeRefCountItem<const char*>("new");
    CFilterPropertiesVariations variations;
};

TEST_F(Variations, OnlyFlaggedValuesGetARampAndOnlyTheirKindsAVector)
{
    Move(2, 0.2, 0.6);
    ChangeString(1);
    // This value differs from its start but has no flag, so its step must stay 0.
    variations.GetEndProperties().GetParamsValues().SetValue(0, 5);

    variations.ComputeLinearVariations(100);

    ASSERT_EQ(variations.GetVariations(Params).GetCount(), 1);
    // The step is (0.6 - 0.2) / 100 = 0.004.
    EXPECT_THAT(ValuesOf(variations.GetVariations(Params)[0]), ElementsAre(0, 0, DoubleEq(0.004), 0));
    // A text has no numeric distance. Its step is 1 / 100, so that the steps of one block add up
    // to a complete change.
    EXPECT_THAT(ValuesOf(variations.GetVariations(Strings)[0]), ElementsAre(0, 0.01));
    EXPECT_EQ(variations.GetVariations(Curves).GetCount(), 0);

    variations.ComputeLinearVariations(0);
    // The vector is still there for an empty block, but its steps are zero.
    EXPECT_THAT(ValuesOf(variations.GetVariations(Params)[0]), ElementsAre(0, 0, 0, 0));
}

TEST_F(Variations, AdvanceLeavesBothEndsAtTheNewValuesWithNothingPending)
{
    Move(2, 0.2, 0.6);
    ChangeString(1);
    variations.ComputeLinearVariations(100);

    variations.Advance();

    for (const CFilterProperties* end : {&variations.GetStartProperties(), &variations.GetEndProperties()})
    {
        EXPECT_THAT(ValuesOf(end->GetParamsValues()), ElementsAre(0, 0, 0.6, 0));
        EXPECT_EQ(end->GetStringsValues().GetValue(1), text.Get());
        EXPECT_FALSE(HasAnyPropertyChanges(*end));
    }
    EXPECT_EQ(variations.GetVariations(Params).GetCount(), 0);
    EXPECT_EQ(variations.GetVariations(Strings).GetCount(), 0);
}

TEST_F(Variations, AnEndValueWithoutAFlagStillStartsTheNextBlock)
{
    variations.GetEndProperties().GetParamsValues().SetValue(1, 0.7);

    variations.Advance();

    // Advance takes over every end value, flagged or not; otherwise the next block would start
    // from an outdated number.
    EXPECT_EQ(variations.GetStartProperties().GetParamsValues().GetValue(1), 0.7);
}

TEST_F(Variations, ASubFilterSeesOnlyTheOrdersThatMoveItsOwnShare)
{
    Move(3, 0.2, 0.6);
    ChangeString(1);
    variations.ComputeLinearVariations(100);
    // Adds a second order, the curvature, which is still all zeros. The view without a window
    // reports both orders as they are.
    variations.GetVariations(Params).SetCount(2);
    CFilterPropertiesVariationsAdapter view(variations);
    EXPECT_EQ(view.GetVariations(Params).GetCount(), 2);

    view.SetSubFilterWindow(filter, 0);
    // Neither parameter 0 nor 1 moves, so both orders are dropped for the first sub-filter.
    EXPECT_EQ(view.GetVariations(Params).GetCount(), 0);
    EXPECT_FALSE(HasAnyPropertyChanges(view.GetEndProperties()));

    view.SetSubFilterWindow(filter, 1);
    ASSERT_EQ(view.GetVariations(Params).GetCount(), 1);
    // Parameter 3 of the whole is parameter 1 of the second sub-filter. The zero curvature behind
    // its slope is dropped.
    EXPECT_THAT(ValuesOf(*view.GetVariations(Params).GetItem(0)), ElementsAre(0, DoubleEq(0.004)));
    EXPECT_THAT(ValuesOf(view.GetStartProperties().GetParamsValues()), ElementsAre(0, 0.2));
    EXPECT_THAT(StatesOf(view.GetEndProperties().GetChanges(Params)), ElementsAre(false, true));
    // String 1 of the whole appears as string 0, since the window is shifted by one filter's own
    // count in each kind.
    EXPECT_EQ(view.GetEndProperties().GetStringsValues().GetValue(0), text.Get());

    variations.GetVariations(Params)[1].SetValue(0, 1e-6);
    view.SetSubFilterWindow(filter, 0);
    // The position in the list tells the order, so zeros can be dropped only from the end. Without
    // the zero slope in front, the curvature would be taken for a slope.
    EXPECT_EQ(view.GetVariations(Params).GetCount(), 2) << "A slope of zero stays in front of its curvature";
}

TEST_F(Variations, ACopyOfAViewHoldsWhatTheViewShowed)
{
    Move(3, 0.2, 0.6);
    variations.ComputeLinearVariations(100);
    CFilterPropertiesVariationsAdapter view(variations);
    view.SetSubFilterWindow(filter, 1);
    CFilterPropertiesVariations copy;

    copy.CopyFrom(view);
    // The source moves on after the copy, so the checks show that the copy kept its own start, end
    // and ramp.
    variations.Advance();

    EXPECT_THAT(ValuesOf(copy.GetStartProperties().GetParamsValues()), ElementsAre(0, 0.2));
    EXPECT_THAT(ValuesOf(copy.GetEndProperties().GetParamsValues()), ElementsAre(0, 0.6));
    ASSERT_EQ(copy.GetVariations(Params).GetCount(), 1);
    EXPECT_THAT(ValuesOf(copy.GetVariations(Params)[0]), ElementsAre(0, DoubleEq(0.004)));
}

TEST_F(Variations, APropertiesViewIsEmptyUntilItHasASource)
{
    Move(2, 0.2, 0.6);
    CFilterPropertiesAdapter view;
    // Reading a view that has no source is allowed and gives empty lists.
    EXPECT_EQ(view.GetParamsValues().GetCount(), 0);
    EXPECT_FALSE(HasAnyPropertyChanges(view));

    view.SetSource(variations.GetEndProperties());
    view.SetSubFilterWindow(filter, 1);
    // The window on the second filter covers parameters 2 and 3 of the source.
    EXPECT_THAT(ValuesOf(view.GetParamsValues()), ElementsAre(0.6, 0));
}

TEST(PreparedVariations, CarryEvenTheFirstCurvedRampWithoutAllocating)
{
    const CProbeFilter filter;
    CFilterPropertiesVariations variations;
    variations.PrepareDefaults(filter);
    EXPECT_FALSE(HasAnyPropertyChanges(variations.GetEndProperties()));
    CFilterPropertiesVariationsAdapter view;
    // Everything up to here may allocate; everything up to the check of the count must not, even
    // though the lists are used for the first time.
    const CAllocationCounter allocations;

    for (const EPropertyKind kind : PropertyKinds)
    {
        // Flagging every kind makes each of them need its vector in the same block.
        SetAllFlags(variations.GetEndProperties().GetChanges(kind));
    }
    variations.GetEndProperties().GetParamsValues().SetValue(0, 2);
    variations.ComputeLinearVariations(4);
    CVariationList& ramps = variations.GetVariations(Params);
    ramps.SetCount(2);
    view.SetSource(variations);
    ramps.DropTrailingZeros();
    // Advance empties the list, so the count and the step are saved first. Parameter 0 goes from
    // its default of 1 to 2 in 4 samples, a step of 0.25, and the unused curvature has been
    // dropped.
    const std::pair kept(ramps.GetCount(), ramps[0].GetValue(0));
    variations.Advance();

    EXPECT_EQ(allocations.GetCount(), 0);
    EXPECT_EQ(kept, std::pair(1, 0.25));
}
} // namespace
} // namespace Nuvrel::Audio::DSP
