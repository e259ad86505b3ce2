/*
 * Exercises functions that hold a row of slots and either fold the results of their slots with an
 * operation or apply the slots one after another. A slot may be empty, may own its function or may
 * borrow one that belongs to somebody else, and much of the behaviour here turns on that
 * difference. Borrowed functions are followed live but never written to, while copying, assigning
 * and reading leave the target with functions of its own, reused in place where possible. States
 * are mostly compared by their XML, which shows empty slots as well as values.
 */
#include "math/functions/ConstantFunction.h"
#include "math/functions/FunctionsComposition.h"
#include "math/functions/FunctionsOperation.h"
#include "math/library/LibraryFunction.h"
#include "math/tables/LUTFunction.h"
#include "support/foundation/AllocationCounter.h"
#include "support/math/Storage.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

namespace Nuvrel::Math
{
namespace
{
using namespace FunctionsLibrary;
using namespace Testing;
using CSum = TFunctionsOperation<Sum>;

constexpr std::nullopt_t Empty = std::nullopt;

/// An operation that owns one constant for each number.
template <auto Operation = Sum>
TFunctionsOperation<Operation> Combine(std::initializer_list<std::optional<double>> operands)
{
    TFunctionsOperation<Operation> operation(static_cast<int>(operands.size()));
    int index = 0;
    for (const std::optional<double>& operand : operands)
    {
        // Passing a unique_ptr hands the function over to the slot, while passing a reference, as
        // later tests do, only borrows it. A null pointer leaves the slot empty.
        operation.SetFunction(index++, operand ? std::make_unique<CConstantFunction>(*operand) : nullptr);
    }
    return operation;
}

TEST(FunctionsAggregate, StoredIdentifiersFoldFromTheLeftAndSkipEmptySlots)
{
    const std::pair<const char*, double> cases[] = {
        {"{B8280134-87FF-44ae-809E-1B645160B214}", 30},  {"{F95377FF-6828-4a2d-8CB9-2A63C47EA65D}", 18},
        {"{3D5E106B-C306-476c-8817-24E755168A5C}", 192}, {"{41B8F3B2-540C-4c85-B874-FFA435C71129}", 3},
        {"{C6B18AB7-10C4-46c3-975E-91255060ECA9}", 2},
    };
    // One document serves the different classes, since the slots are stored in the same way
    // whatever is done with them. The empty second slot is skipped: 24 - 4 - 2 = 18 and 24 / 4 / 2
    // = 3.
    const std::string xml = ToXml(Combine({24, Empty, 4, 2}));
    for (const auto& [classId, value] : cases)
    {
        const auto aggregate = Runtime::CreateObject<IFunction>(classId);
        ASSERT_TRUE(aggregate) << classId;
        EXPECT_TRUE(FromXml(xml, *aggregate));
        EXPECT_EQ(aggregate->Clone()->GetValue(0), value) << classId;
        EXPECT_EQ(ToXml(*aggregate), xml);
    }
}

TEST(FunctionsAggregate, AnEmptyFirstSlotStandsForZero)
{
    // An empty slot is skipped only after the first one. In front it counts as 0, so the results
    // are 0 * 5 = 0 and 0 - 5 = -5, and an operation without slots gives 0 as well.
    EXPECT_EQ(Combine<Product>({Empty, 5}).GetValue(1), 0);
    EXPECT_EQ(Combine<Difference>({Empty, 5}).GetValue(1), -5);
    EXPECT_EQ(Combine<Division>({}).GetValue(1), 0);
}

TEST(FunctionsAggregate, AnOperationGivesManyValuesAtOnceAsItGivesEachAlone)
{
    // The bins of a histogram, which take many values for less than one call each, beside functions that do not.
    TLUTFunction<Core::TNearestTable<float>> bins(7, nullptr, -1, 1);
    // The table gets values of both signs but no 0, as it serves as a divisor below.
    for (int bin = 0; bin < bins.GetCount(); ++bin)
        bins.table[bin] = static_cast<float>(bin * bin) - 3.5f;
    const CConstantFunction scale(0.25);
    const IFunction& square = TFunction<Square>::GetInstance();

    TFunctionsOperation<Product> scaled(2);
    scaled.SetFunction(0, scale);
    scaled.SetFunction(1, bins);
    // The slot left out here is the first, so the fold starts from zero; withGap leaves out one in
    // the middle and none has no slots.
    TFunctionsOperation<Difference> fromNothing(3);
    fromNothing.SetFunction(1, bins);
    fromNothing.SetFunction(2, square);
    TFunctionsOperation<Division> withGap(3);
    withGap.SetFunction(0, square);
    withGap.SetFunction(2, bins);
    const TFunctionsOperation<Sum> none(0);

    // More arguments than one pass through the slots takes, and not a whole number of passes.
    std::vector<double> arguments;
    // The factor 1.3 carries some arguments beyond the -1 and 1 that the table was made with, on
    // both sides.
    for (int index = 0; index < 700; ++index)
        arguments.push_back(std::sin(index * 0.37) * 1.3);
    // The special numbers stand near the start, in the middle and at the very end, where the last,
    // incomplete pass has to deal with them.
    arguments[3] = std::numeric_limits<double>::quiet_NaN();
    arguments[300] = std::numeric_limits<double>::infinity();
    arguments[699] = -std::numeric_limits<double>::infinity();

    for (const IFunction* operation : std::initializer_list<const IFunction*>{&scaled, &fromNothing, &withGap, &none})
    {
        std::vector<double> values = arguments;
        // GetValues replaces the arguments with the results in place, so it works on a copy and
        // the originals remain for the single calls.
        operation->GetValues(values);
        for (std::size_t index = 0; index < arguments.size(); ++index)
        {
            const double alone = operation->GetValue(arguments[index]);
            // Bits are compared so that a NaN matches itself and the sign of a zero counts.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(values[index]), std::bit_cast<std::uint64_t>(alone))
                << operation->GetClassId() << " at " << arguments[index] << ": " << values[index] << " for " << alone;
        }
    }
}

TEST(FunctionsAggregate, ACompositionAppliesItsSlotsInOrder)
{
    CFunctionsComposition composition(3);
    // Empty slots pass the argument through unchanged.
    EXPECT_EQ(composition.GetValue(3), 3);
    composition.SetFunction(0, TFunction<Square>::GetInstance());
    composition.SetFunction(2, TFunction<Negate>::GetInstance());
    // Squaring comes first, 3 to 9, and then the sign changes; the reverse order would give 9.
    EXPECT_EQ(composition.CloneAggregate()->GetValue(3), -9);
}

TEST(FunctionsAggregate, ABorrowedFunctionIsFollowedButCopiesTakeASnapshot)
{
    CConstantFunction source(1);
    CSum sum(1);
    sum.SetFunction(0, source);
    const auto clone = sum.CloneAggregate();
    // Starts with two slots of its own, so the assignment also has to reduce their number to one.
    CSum assigned = Combine({7, 8});
    assigned = sum;

    source.SetValue(2);
    EXPECT_EQ(sum.GetValue(0), 2);
    EXPECT_EQ(clone->GetValue(0), 1);
    EXPECT_EQ(assigned.GetValue(0), 1);
}

TEST(FunctionsAggregate, ACopyTakesOnItsSourceInPlaceAndStaysASnapshot)
{
    // The curve of a histogram: bins times a scale, both borrowed by their owner's operation.
    TLUTFunction<Core::TNearestTable<float>> bins(5, nullptr, -1, 1);
    CConstantFunction scale(1);
    TFunctionsOperation<Product> source(2);
    source.SetFunction(0, bins);
    source.SetFunction(1, scale);
    const std::unique_ptr<IFunction> copy = source.Clone();
    const auto& copied = dynamic_cast<const TFunctionsOperation<Product>&>(*copy);
    // Remembered in order to see later that the copy updates this very object instead of replacing
    // it.
    const IFunction* const copiedBins = copied.GetFunction(0);
    const std::vector<double> at = {-1, -0.5, 0, 0.5, 1};

    for (int round = 1; round <= 3; ++round)
    {
        for (int bin = 0; bin < 5; ++bin)
            bins.table[bin] = static_cast<float>(round * bin);
        scale.SetValue(1.0 / round);

        // Counts only what the assignment allocates. The vectors below allocate too, so the count
        // is read before they are made.
        const Testing::CAllocationCounter allocations;
        ASSERT_TRUE(copy->AssignFrom(source));
        EXPECT_EQ(allocations.GetCount(), 0) << round;
        EXPECT_EQ(copied.GetFunction(0), copiedBins) << round;
        std::vector<double> expected = at;
        std::vector<double> actual = at;
        // A clone made just now gives the reference, so updating in place has to match copying
        // from scratch.
        source.Clone()->GetValues(expected);
        copy->GetValues(actual);
        EXPECT_EQ(actual, expected) << round;
    }

    bins.table[4] = 100;
    // The last round left 3 * 4 = 12 in this bin and a scale of 1/3, which makes 4. The 100
    // reaches only the source.
    EXPECT_EQ(copy->GetValue(1), 4);
}

TEST(FunctionsAggregate, AssignmentNeverWritesThroughABorrowedFunctionAndDeclinesAnotherKind)
{
    // The slots cover different ways to assign: a borrowed function gives way to an owned one, a
    // constant becomes empty, another is replaced by a table, and the fourth slot is dropped.
    const CConstantFunction borrowed(1);
    CSum target = Combine({Empty, 5, 6, 7});
    target.SetFunction(0, borrowed);
    CSum source = Combine({2, Empty, Empty});
    source.SetFunction(2, std::make_unique<TLUTFunction<Core::TNearestTable<float>>>(3, nullptr, 0, 1));

    EXPECT_TRUE(target.AssignFrom(source));
    EXPECT_EQ(ToXml(target), ToXml(source));
    EXPECT_EQ(borrowed.GetValue(), 1);
    EXPECT_NE(target.GetFunction(0), &borrowed);

    // An assignment that is declined has to leave the target exactly as it was.
    const std::string before = ToXml(target);
    EXPECT_FALSE(target.AssignFrom(Combine<Product>({3})));
    EXPECT_FALSE(target.AssignFrom(CConstantFunction(3)));
    EXPECT_EQ(ToXml(target), before);
}

TEST(FunctionsAggregate, SlotsThatAreDroppedComeBackEmptyAndOthersCannotBeSet)
{
    CSum sum = Combine({1, 2, 4});
    sum.SetCount(1);
    // With one slot left, 1 and -1 are both out of range, so these two calls have no effect and
    // the 8 does not turn up when the count grows again.
    sum.SetFunction(1, std::make_unique<CConstantFunction>(8));
    sum.SetFunction(-1, std::make_unique<CConstantFunction>(8));
    sum.SetCount(3);
    EXPECT_EQ(ToXml(sum), ToXml(Combine({1, Empty, Empty})));
}

TEST(FunctionsAggregate, ReadingUpdatesItsOwnFunctionsInPlaceAndNeverTouchesBorrowedOnes)
{
    const CConstantFunction borrowed(1);
    CSum sum = Combine({Empty, Empty, 3, 4});
    sum.SetFunction(0, borrowed);
    sum.SetFunction(1, TFunction<Identity>::GetInstance());
    // Slot 2 owns its constant, so reading should change the value inside it from 3 to 30 and keep
    // the object.
    const IFunction* const owned = sum.GetFunction(2);

    EXPECT_TRUE(FromXml(ToXml(Combine({10, Empty, 30})), sum));
    EXPECT_EQ(ToXml(sum), ToXml(Combine({10, Empty, 30})));
    EXPECT_EQ(sum.GetFunction(2), owned);
    EXPECT_EQ(borrowed.GetValue(), 1);
}

TEST(FunctionsAggregate, ADifferenceLeadsToTheStoredStateWhetherOrNotTheCountChanged)
{
    CSum otherClass = Combine({1, 2, Empty});
    // The slot held a constant before, so this difference has to replace an object by one of
    // another class, not just change its value.
    otherClass.SetFunction(1, TFunction<Sin>::GetInstance());
    // In turn the targets change a value, empty one slot while filling another, change a class,
    // shorten the row and lengthen it.
    for (const CSum& target :
         {Combine({1, 5, Empty}), Combine({1, Empty, 6}), otherClass, Combine({1}), Combine({1, 2, Empty, 7})})
    {
        CSum sum = Combine({1, 2, Empty});
        EXPECT_TRUE(ApplyDifference(sum, target));
        EXPECT_EQ(ToXml(sum), ToXml(target));
    }
}

TEST(FunctionsAggregate, ADamagedDocumentLeavesNoSlots)
{
    const std::string xml = ToXml(Combine({1, 2}));
    // The documents have a class id that was altered, a count greater than the number of stored
    // items, a negative count and no content at all.
    for (const std::string& damaged :
         {Replaced(xml, "{72E2E475", "{00000000"), Replaced(xml, R"(itemCount="2")", R"(itemCount="3")"),
          Replaced(xml, R"(itemCount="2")", R"(itemCount="-1")"), std::string("<R/>")})
    {
        // Starts with one slot, so that a count of 0 afterwards shows that a failed read does not
        // keep the old state.
        CSum sum = Combine({5});
        EXPECT_FALSE(FromXml(damaged, sum)) << damaged;
        EXPECT_EQ(sum.GetCount(), 0);
    }
}
} // namespace
} // namespace Nuvrel::Math
