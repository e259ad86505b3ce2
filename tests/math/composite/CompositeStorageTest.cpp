/*
 * Pins down how constants, curves and surfaces built from other functions are stored and read
 * back. MakeSamples supplies objects of three interfaces together with their class ids, keys and
 * expected values, and the typed tests run the same checks over them: a full round trip, a missing
 * part and a part stored as null. The tests after them cover who owns a part, since a combination
 * or proxy may refer to a function that it does not own, and formulas that travel through XML text
 * or a difference. Evaluate reduces an object to one number at fixed arguments, and the expected
 * values in the samples rest on those arguments.
 */
#include "foundation/serialization/RuntimeDeSerializer.h"
#include "foundation/serialization/history/IncrementalMemDataObject.h"
#include "foundation/serialization/xml/XmlDataObject.h"
#include "math/composite/Combination.h"
#include "math/composite/Composition.h"
#include "math/composite/FunctionProxy.h"
#include "math/formula/Formula.h"
#include "math/functions/ConstantFunction.h"
#include "math/functions/ConstantValue.h"
#include "math/library/LibraryFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Nuvrel::Math
{
namespace
{
using namespace Serialization;

double Evaluate(const IConstant& constant)
{
    return constant.GetValue();
}

// The argument 3 is built into the expected values of the samples and tests below; changing it
// means working them out again.
double Evaluate(const IFunction& curve)
{
    return curve.GetValue(3);
}

// The two arguments differ so that swapped variables change the result: x*y - x gives 21 - 3 = 18,
// but 14 the other way round.
double Evaluate(const IBinaryFunction& surface)
{
    return surface.GetValue(3, 7);
}

// A failure to serialize is reported as a test failure, yet the snapshot is still returned and the
// caller carries on with it.
CIncrementalMemDataObject Store(const ISerialize& object, const CIncrementalMemDataObject* reference = nullptr)
{
    CIncrementalMemDataObject snapshot(reference);
    EXPECT_TRUE(object.Serialize(snapshot));
    return snapshot;
}

/// Changes the object as an undo step to the state of `target` would.
bool ApplyDifference(ISerializable& object, const ISerialize& target)
{
    // Kept in a variable because the snapshot of the target is given its address and both are
    // needed until the difference is built. If that fails, the object is not touched.
    const auto from = Store(object);
    CIncrementalMemDataObject difference;
    return BuildDifference(from, Store(target, &from), difference) && object.DeSerialize(difference);
}

/// One object of each class with the facts of its stored form, which files in the field depend on.
template <class T>
struct TSample
{
    std::unique_ptr<T> object;
    // What Evaluate gives for the object as it was built.
    double value;
    const char* classId;
    // What Evaluate gives for an object just created from the class id, before it has read
    // anything.
    double defaultValue;

    /// Each key with the value that the object has when that part is replaced by its default.
    std::vector<std::pair<const char*, double>> parts;
};

// Only the specializations below have a body, so an interface added to Kinds needs one of its own
// or the tests do not link.
template <class T>
std::vector<TSample<T>> MakeSamples();

template <>
std::vector<TSample<IConstant>> MakeSamples()
{
    std::vector<TSample<IConstant>> samples;
    samples.push_back(
        {CreateConstantFromFormula("2.5"), 2.5, "{8794ACBA-1CC8-4ab8-902F-3A2C352E66CE}", 0, {{"value", 0}}});
    // Replacing the base gives 0^3 = 0 and replacing the exponent 2^0 = 1. The default way to
    // combine two numbers is their mean, hence (2 + 3) / 2 = 2.5.
    samples.push_back({CreateConstantFromFormula("2^3"),
                       8,
                       "{5145420A-1DCF-449e-8AC4-0006CF96D0F2}",
                       0,
                       {{"func1", 0}, {"func2", 1}, {"combineFunction", 2.5}}});
    // Without its outer function the composition passes the inner 5 through; without the inner
    // constant it negates 0.
    samples.push_back({CreateConstantFromFormula("-5"),
                       -5,
                       "{83F37E7C-0ABF-4083-9F35-DD6310CC0951}",
                       0,
                       {{"function", 5}, {"constFunction", 0}}});
    return samples;
}

template <>
std::vector<TSample<IFunction>> MakeSamples()
{
    std::vector<TSample<IFunction>> samples;
    // A curve defaults to returning its argument, here 3. So x*x - 1 becomes 3 - 1 = 2 or 9 - 3 =
    // 6, and the mean of 9 and 1 is 5.
    samples.push_back({CreateFunctionFromFormula("x*x - 1", "x"),
                       8,
                       "{FA439331-DF20-4e00-8922-1FEEE83F9B39}",
                       3,
                       {{"func1", 2}, {"func2", 6}, {"combineFunction", 5}}});
    samples.push_back({std::make_unique<CFunctionProxy>(TFunction<FunctionsLibrary::Square>::GetInstance()),
                       9,
                       "{709DCE8B-8C2B-44c4-AF00-EF02D7F53121}",
                       3,
                       {{"value", 3}}});
    return samples;
}

template <>
std::vector<TSample<IBinaryFunction>> MakeSamples()
{
    std::vector<TSample<IBinaryFunction>> samples;
    // A surface defaults to the mean of its arguments, (3 + 7) / 2 = 5. That gives 5 - 3 = 2, 21 -
    // 5 = 16 and, for the combining function, (21 + 3) / 2 = 12.
    samples.push_back({CreateBinaryFunctionFromFormula("x*y - x", "x", "y"),
                       18,
                       "{A8FBFEF4-0FFE-41a6-83AC-D8B94B84AABF}",
                       5,
                       {{"func1", 2}, {"func2", 16}, {"combineFunction", 12}}});
    // Without the outer abs the inner 3 - 7 = -4 shows through; without the inner difference abs
    // gets the default 5.
    samples.push_back({CreateBinaryFunctionFromFormula("abs(x - y)", "x", "y"),
                       4,
                       "{D9BEEC6F-C530-46c7-A19C-FF009E5E2C26}",
                       5,
                       {{"function", -4}, {"binaryFunction", 5}}});
    samples.push_back({std::make_unique<CBinaryFunctionProxy>(TBinaryFunction<FunctionsLibrary::Y>::GetInstance()),
                       7,
                       "{3F409A8F-20F5-4531-80DA-99441215C125}",
                       5,
                       {{"value", 5}}});
    return samples;
}

template <class T>
class CompositeStorage : public testing::Test
{
};

using Kinds = testing::Types<IConstant, IFunction, IBinaryFunction>;
TYPED_TEST_SUITE(CompositeStorage, Kinds);

TYPED_TEST(CompositeStorage, EachClassIsCreatedByItsIdAndReadsWhatWasWritten)
{
    for (const auto& sample : MakeSamples<TypeParam>())
    {
        SCOPED_TRACE(sample.classId);
        EXPECT_STREQ(sample.object->GetClassId(), sample.classId);

        const auto created = Runtime::CreateObject<TypeParam>(sample.classId);
        ASSERT_TRUE(created);
        // A new object can be evaluated at once, before anything has been read into it.
        EXPECT_EQ(Evaluate(*created), sample.defaultValue);

        CXmlDataObject document("Function");
        // Writing a clone instead of the sample shows as well that a clone carries the complete
        // state.
        EXPECT_TRUE(sample.object->Clone()->Serialize(document));
        EXPECT_TRUE(created->DeSerialize(document));
        EXPECT_EQ(Evaluate(*created), sample.value);
    }
}

TYPED_TEST(CompositeStorage, MissingPartTakesItsDefaultUnlessTheStreamIsIncremental)
{
    for (const auto& sample : MakeSamples<TypeParam>())
    {
        for (const auto& [key, valueWithDefault] : sample.parts)
        {
            SCOPED_TRACE(sample.classId + std::string(key));
            // The sample is used again for the next key, so the changes are made to a fresh clone.
            const auto object = sample.object->Clone();
            auto stream = Store(*object);
            stream.RemoveValue(key);

            // In an incremental stream a missing key means no change. The constant composition
            // reports failure even then, but it too keeps its value.
            stream.SetIncremental(true);
            const bool insistsOnEveryPart = dynamic_cast<const CConstantComposition*>(object.get()) != nullptr;
            EXPECT_EQ(object->DeSerialize(stream), !insistsOnEveryPart);
            EXPECT_EQ(Evaluate(*object), sample.value);

            // The same stream read as a complete one fails, and the missing part does not keep its
            // old state but falls back to its default.
            stream.SetIncremental(false);
            EXPECT_FALSE(object->DeSerialize(stream));
            EXPECT_EQ(Evaluate(*object), valueWithDefault);
        }
    }
}

TYPED_TEST(CompositeStorage, PartStoredAsNullIsKeptByACombinationAndFailsEverythingElse)
{
    for (const auto& sample : MakeSamples<TypeParam>())
    {
        const bool isCombination = dynamic_cast<const TNFunctionsCombination<TypeParam>*>(sample.object.get());
        for (const auto& [key, valueWithDefault] : sample.parts)
        {
            SCOPED_TRACE(sample.classId + std::string(key));
            const auto object = sample.object->Clone();
            auto stream = Store(*object);
            // The key is present but holds no object, which is a different case from the missing
            // key above.
            SerializeTypedChild(stream, key, nullptr);

            EXPECT_EQ(object->DeSerialize(stream), isCombination);
            // A combination treats the null as "keep what you have" and succeeds; the other
            // classes fail and are left with the default part.
            EXPECT_EQ(Evaluate(*object), isCombination ? sample.value : valueWithDefault);
        }
    }
}

TEST(CompositeOwnership, CombinationClonesABorrowedPartThatItKeeps)
{
    CConstantFunction borrowed(4);
    CFunctionsCombination combination(borrowed, borrowed, TBinaryFunction<FunctionsLibrary::Sum>::GetInstance());
    // The combination refers to the constant it was given, so the change shows at once: 5 + 5 =
    // 10.
    borrowed.SetValue(5);
    EXPECT_EQ(Evaluate(combination), 10);

    CIncrementalMemDataObject stream;
    for (const char* key : {"func1", "func2", "combineFunction"})
        SerializeTypedChild(stream, key, nullptr);
    // Reading nulls keeps the parts, but from here on they are the combination's own copies. That
    // is why the change to 6 below leaves the sum at 10 instead of 12.
    EXPECT_TRUE(combination.DeSerialize(stream));

    borrowed.SetValue(6);
    EXPECT_EQ(Evaluate(combination), 10);
}

TEST(CompositeOwnership, DifferenceNeverChangesABorrowedPart)
{
    const auto borrowed = CreateFunctionFromFormula("x + 1", "x");
    const auto changed = CreateFunctionFromFormula("x + 2", "x");
    const auto& product = TBinaryFunction<FunctionsLibrary::Product>::GetInstance();

    CFunctionsCombination combination(*borrowed, *borrowed, product);
    // Only the second factor differs. At 3 the result is 4 * 5 = 20, which requires the second
    // part to be replaced and not altered, since both parts refer to the same borrowed function.
    EXPECT_TRUE(ApplyDifference(combination, CFunctionsCombination(*borrowed, *changed, product)));
    EXPECT_EQ(Evaluate(combination), 20);

    CFunctionProxy proxy(*borrowed);
    EXPECT_TRUE(ApplyDifference(proxy, CFunctionProxy(*changed)));
    EXPECT_EQ(Evaluate(proxy), 5);

    // Still 3 + 1, after two differences that would have made it 3 + 2 had they been written
    // through the reference.
    EXPECT_EQ(Evaluate(*borrowed), 4);
}

TEST(FormulaStorage, BuiltFormulaComesBackFromXmlText)
{
    CXmlDataObject document("Preset");
    ASSERT_TRUE(SerializeTypedChild(document, "curve", CreateFunctionFromFormula("max(sin(x), -x^2 / 10)", "x").get()));
    Core::CCharString text;
    ASSERT_TRUE(document.SaveToText(text));

    CXmlDataObject loaded("Preset");
    std::unique_ptr<IFunction> curve;
    ASSERT_TRUE(loaded.LoadFromBuffer(text) && ReadRuntimeObject(loaded, "curve", curve));
    EXPECT_DOUBLE_EQ(curve->GetValue(1), std::sin(1.0));
    // The minus binds tighter than the power, so at 3 the second argument of max is (-3)^2 / 10 =
    // 0.9, more than sin(3). At 1 the sine is the greater one.
    EXPECT_DOUBLE_EQ(curve->GetValue(3), 0.9);
}

TEST(FormulaStorage, DifferenceReachesAChangeDeepInTheTree)
{
    const auto constant = CreateConstantFromFormula("1 + abs(-2) * 3");
    EXPECT_TRUE(ApplyDifference(*constant, *CreateConstantFromFormula("1 + abs(-4) * 3")));
    // Only the literal inside abs changes, several levels down: 1 + 4 * 3 = 13, where it was 1 + 2
    // * 3 = 7.
    EXPECT_EQ(Evaluate(*constant), 13);

    const auto curve = CreateFunctionFromFormula("1 + abs(2 - x) * 3", "x");
    EXPECT_TRUE(ApplyDifference(*curve, *CreateFunctionFromFormula("1 + abs(2 * x) * 3", "x")));
    // Here an operator changes instead of a number: at 3 the result goes from 1 + 1 * 3 = 4 to 1 +
    // 6 * 3 = 19.
    EXPECT_EQ(Evaluate(*curve), 19);
}
} // namespace
} // namespace Nuvrel::Math
