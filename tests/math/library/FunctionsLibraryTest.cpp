/*
 * Checks the scalar function library by two routes: through the objects that wrap the functions,
 * and by calling the plain functions directly. The first two tests create an object from a stored
 * class id, check that it reports the same id and compare its results with a table, so a changed
 * id or formula fails there. The later tests pin edge cases such as halves, NaN, signed zeros,
 * overflow and an empty range. The last one reads the shared TFunction instances. No test changes
 * anything another one reads, so their order does not matter.
 */
#include "foundation/runtime/ObjectsFactory.h"
#include "math/library/LibraryFunction.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <limits>

namespace Nuvrel::Math
{
namespace
{
using namespace FunctionsLibrary;
using testing::DoubleEq;

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(FunctionsLibrary, StoredIdentifiersNameTheFunctionsOfOneVariable)
{
    const struct
    {
        const char* name;
        const char* classId;
        double x;
        // Rounded entries keep up to ten significant digits and follow from the formula: TodB is
        // 20 * log10(0.75) = -2.498774732, and NormExp is 2^0.75 - 1 = 0.6817928305.
        double value;
    } cases[] = {
        {"Identity", "{83A9F6B1-2360-44f2-9EA2-C0A75A47A554}", -0.75, -0.75},
        {"Negate", "{69196412-EAD8-45aa-B0F6-BD128B2E5E8E}", 0.75, -0.75},
        {"Square", "{F31A0DDB-1670-420a-AA0B-4AED41271DBC}", 0.75, 0.5625},
        {"SquareRoot", "{9BA5267D-D300-4315-8C25-BDF46423F139}", 0.75, 0.8660254038},
        {"Exp", "{40211AEA-B310-4254-BE94-B7E5B99CE707}", 0.75, 2.117000017},
        {"Log", "{7367BBAB-A156-48b9-A512-4F1912C56839}", 0.75, -0.2876820725},
        {"NormExp", "{FB1F81BF-F8E7-40ba-8EBE-403988A2E994}", 0.75, 0.6817928305},
        {"NormLog", "{94E073D9-BACD-49be-B08C-A70980F5E84E}", 0.75, 0.8073549221},
        {"NormExp1", "{8D0E0F88-5C79-4f48-AD24-1C6BE1A8904B}", 0.75, 0.5040105355},
        {"NormLog1", "{10DF14BD-357A-4458-905B-369AD2FD8B21}", 0.75, 0.89247691},
        {"NormExp2", "{47C095AC-4502-4b60-97D3-B3D3F3A7A87A}", 0.75, 0.3085965219},
        {"NormLog2", "{716AB1B3-FEA8-4dec-B3EA-99B1CCDF852D}", 0.75, 0.9383792524},
        {"NormExp3", "{F9CA1474-22AE-400b-AFC8-D9A077738A81}", 0.75, 0.1769612953},
        {"NormLog3", "{7F4CF089-3DF2-40e4-83F3-736603B40160}", 0.75, 0.9584079712},
        {"TodB", "{9C5BC273-DBD2-4900-B2C7-BAA8A4284487}", 0.75, -2.498774732},
        {"FromdB", "{18C4A2D7-BD79-486a-B12E-B21F32FBBF0F}", 0.75, 1.090184492},
        {"Not", "{F6D3F1CB-9FC7-414e-A0EF-A5D60928AC52}", 0, 1},
        {"Cos", "{8D84EA0E-1D78-4169-96A2-A6C37A8ACD46}", 0.75, 0.7316888689},
        {"Sin", "{50F1B4E0-13CD-42b1-AD49-4D63F0CF2432}", 0.75, 0.68163876},
        {"Tan", "{4E0F4888-B561-4e5a-9563-315B667D1E18}", 0.75, 0.9315964599},
        {"Cosh", "{83C7C189-D7BB-4b92-899F-892D82545E44}", 0.75, 1.294683285},
        {"Sinh", "{07429AE8-D018-4df8-B2F3-C9534773818F}", 0.75, 0.8223167319},
        {"Tanh", "{37350F24-0D6A-43ac-BAF2-EC78838DA237}", 0.75, 0.6351489524},
        {"Floor", "{D40F8690-718C-4618-8C0F-0557C0DE4093}", -0.25, -1},
        {"Ceil", "{BC7532AE-67AC-4498-9173-B49FBADBBCD8}", 0.25, 1},
        {"Round", "{D5FB4F0A-614D-422e-877F-87FB9894ADCB}", -2.5, -3},
        {"Abs", "{7D162F87-5903-4052-9DE6-1A40211A5812}", -0.75, 0.75},
    };
    for (const auto& [name, classId, x, value] : cases)
    {
        const auto function = Runtime::CreateObject<IFunction>(classId);
        ASSERT_TRUE(function) << name;
        EXPECT_STREQ(function->GetClassId(), classId) << name;
        // The clone is evaluated rather than the created object, so a Clone that yielded a
        // different function would fail here. The tolerance covers the rounding of the digits in
        // the table.
        EXPECT_NEAR(function->Clone()->GetValue(x), value, 1e-9) << name;
    }
}

TEST(FunctionsLibrary, StoredIdentifiersNameTheFunctionsOfTwoVariables)
{
    const struct
    {
        const char* name;
        const char* classId;
        std::array<double, 3> values; // At (3, 4), (2, 2) and (0, -2).
    } cases[] = {
        {"Average", "{9038848C-7E52-4f6e-AE4A-ED90434DA85A}", {3.5, 2, -1}},
        {"Max", "{B48E24EF-CB0D-4bc6-B55E-370474A89CE7}", {4, 2, 0}},
        {"Min", "{95C6E20A-3D3C-4087-AE9E-33900A0BE55C}", {3, 2, -2}},
        {"Sum", "{A5E6BA89-DBC5-4659-BCAB-6CAD11C0FDB3}", {7, 4, -2}},
        {"Difference", "{B32E9916-D75D-4a9f-B240-C07B49A87E16}", {-1, 0, 2}},
        {"Product", "{6CD1764A-CCA1-4872-B522-E5D286388A08}", {12, 4, 0}},
        {"Power", "{F9BD87B6-6B43-4678-BF35-84EB34DC47C2}", {81, 4, Infinity}},
        {"Division", "{B5669294-5F80-4c67-B405-5D4B61363532}", {0.75, 1, 0}},
        {"Module", "{5300A115-1DD0-4694-B21A-6D6E1232AF8A}", {5, std::sqrt(8.0), 2}},
        {"Distance", "{9704DD1D-629D-45ea-AB62-D54657D47EC9}", {1, 0, 2}},
        {"Equality", "{63B8D979-D152-438a-87B6-B48231AA2B6E}", {0, 1, 0}},
        {"NotEqual", "{BA4B3571-18B4-41af-90BE-C43889CFB186}", {1, 0, 1}},
        {"LowerThan", "{A8DC6D2E-36B4-4c13-859A-A79594E40ABA}", {1, 0, 0}},
        {"LowerThanEqual", "{AEE0F237-8EEC-43fc-B440-EFA3DC05AA2E}", {1, 1, 0}},
        {"GreaterThan", "{7C4EE5B2-03D0-4d5c-A040-35E565535C0A}", {0, 0, 1}},
        {"GreaterThanEqual", "{1840E00F-B2A7-46e7-B48B-79ECC2E61AEA}", {0, 1, 1}},
        {"And", "{CB069C1A-0CF5-46e2-B43F-E0DDDCDC739F}", {1, 1, 0}},
        {"Or", "{31547569-62DE-4f2d-817B-E272ACD7E188}", {1, 1, 1}},
        {"X", "{665E9CCB-3130-40d1-A010-CF45501EF826}", {3, 2, 0}},
        {"Y", "{5B8476AC-CC3B-4cd5-9F3B-3AB71CE7E2D0}", {4, 2, -2}},
    };
    for (const auto& [name, classId, values] : cases)
    {
        const auto function = Runtime::CreateObject<IBinaryFunction>(classId);
        ASSERT_TRUE(function) << name;
        EXPECT_STREQ(function->GetClassId(), classId) << name;
        // At (0, -2) Power is 0^-2, which is infinite, and Division is 0 / -2, a negative zero.
        // The latter still matches the 0 in the table, because DoubleEq takes zeros of either sign
        // as equal.
        const std::array actual{function->GetValue(3, 4), function->GetValue(2, 2), function->GetValue(0, -2)};
        EXPECT_THAT(actual, testing::Pointwise(DoubleEq(), values)) << name;
    }
}

TEST(FunctionsLibrary, ResponseCurvesKeepTheEndsOfTheUnitRange)
{
    for (const auto curve : {NormExp, NormExp1, NormExp2, NormExp3, NormLog, NormLog1, NormLog2, NormLog3})
    {
        // Both ends must be exact, so a curve that reached only 0.9999999 at 1 would fail.
        EXPECT_EQ(curve(0), 0);
        EXPECT_EQ(curve(1), 1);
    }
}

TEST(FunctionsLibrary, RoundTakesHalvesAwayFromZeroAtAnyMagnitude)
{
    // The number just below 0.5 is expected to give 1, which is what adding 0.5 and cutting off
    // the fraction gives, since that sum rounds to 1 in double precision. The result may leave the
    // range of a 32-bit integer, as 2147483647.5 gives 2147483648 and 1e300 stays as it is. Only
    // infinity and NaN turn into -2147483648.
    const std::pair<double, double> cases[] = {
        {2.5, 3},
        {-0.5, -1},
        {std::nextafter(0.5, 0.0), 1},
        {2147483646.5, 2147483647},
        {2147483647.5, 2147483648.0},
        {-1e10 - 0.5, -1e10 - 1},
        {1e300, 1e300},
        {Infinity, -2147483648.0},
        {NotANumber, -2147483648.0},
    };
    for (const auto& [x, rounded] : cases)
    {
        EXPECT_EQ(Round(x), rounded) << x;
    }
    // EXPECT_EQ cannot tell -0 from 0, so the sign bit is tested: a small negative number rounds
    // to positive zero.
    EXPECT_FALSE(std::signbit(Round(-0.4)));
}

TEST(FunctionsLibrary, NotANumberIsTrueUnequalAndNeverChosenAsSecondArgument)
{
    // The logical functions take any number unequal to zero as true. NaN is unequal to zero and
    // therefore true, while -0.0 equals zero and is false.
    EXPECT_EQ(And(NotANumber, 1), 1);
    EXPECT_EQ(Or(NotANumber, 0), 1);
    EXPECT_EQ(Or(0, -0.0), 0);
    EXPECT_EQ(Not(NotANumber), 0);
    EXPECT_EQ(NotEqual(NotANumber, NotANumber), 1);
    for (const auto compare : {Equality, LowerThan, LowerThanEqual, GreaterThan, GreaterThanEqual})
    {
        EXPECT_EQ(compare(NotANumber, 1), 0);
    }
    for (const auto choose : {Min, Max})
    {
        // The first argument wins unless the second compares as strictly better. A comparison with
        // NaN is false, so NaN is kept when it comes first and ignored when it comes second. By
        // the same rule -0.0 and 0.0 compare equal and the first one, with its sign, is returned.
        EXPECT_EQ(choose(1, NotANumber), 1);
        EXPECT_TRUE(std::isnan(choose(NotANumber, 1)));
        EXPECT_TRUE(std::signbit(choose(-0.0, 0.0)));
    }
}

TEST(FunctionsLibrary, RootsStayFinite)
{
    EXPECT_EQ(SquareRoot(-4), 0);
    // NaN takes the same way as a negative number and gives 0 instead of spreading through later
    // arithmetic.
    EXPECT_EQ(SquareRoot(NotANumber), 0);
    // Squaring 3e300 directly would overflow to infinity, so the length has to be found without
    // forming the plain squares.
    EXPECT_THAT(Module(3e300, 4e300), DoubleEq(5e300));
}

TEST(FunctionsLibrary, RangesMapBothWaysAndAnEmptyOneDoesNotDivide)
{
    // The range from 2 to 6 is 4 wide, so 3 maps to (3 - 2) / 4 = 0.25, and back to 2 + 0.25 * 4 =
    // 3.
    EXPECT_EQ(NormalizeToRange(3, 2, 6), 0.25);
    EXPECT_EQ(DenormalizeFromRange(0.25, 2, 6), 3);
    // With a width of 0 the distance from the lower end, 5 - 2 = 3, is returned undivided.
    EXPECT_EQ(NormalizeToRange(5, 2, 2), 3);
}

TEST(FunctionsLibrary, EachFunctionHasOneSharedObjectThatOutlivesItsClones)
{
    const IFunction& square = TFunction<Square>::GetInstance();
    // The clone is held by a temporary that ends with this statement. The next two lines then show
    // that the shared object kept its address and still works.
    EXPECT_EQ(square.Clone()->GetValue(3), 9);
    EXPECT_EQ(&TFunction<Square>::GetInstance(), &square);
    EXPECT_EQ(square.GetValue(3), 9);
    EXPECT_EQ(TFunction<Negate>::GetInstance().GetValue(3), -3);
}
} // namespace
} // namespace Nuvrel::Math
