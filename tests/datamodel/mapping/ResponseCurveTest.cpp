/*
 * Tests the response curves as they are looked up by code and by name, and the pair of functions
 * that each code gives, one to bend a position and one to undo the bend. A single loop takes each
 * known code through all of these lookups, and a second test covers codes and names that are not
 * known.
 */
#include "datamodel/mapping/ResponseCurve.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::Objects
{
namespace
{
TEST(ResponseCurve, EachStoredNameHasItsBendAndAnInverse)
{
    // The index in this table is the curve's code, so the order of the rows is part of the test.
    const struct
    {
        const char* name;
        // Given to five decimals, which is why the comparison below allows 1e-5.
        double atHalf;
    } curves[responseCurveCount] = {
        {"Log3", 0.89982}, {"Log2", 0.85194}, {"Log1", 0.74722}, {"Log0", 0.5},    {"Square Root", 0.70711},
        {"Log", 0.58496},  {"Linear", 0.5},   {"Exp", 0.41421},  {"Square", 0.25}, {"Exp0", 0.5},
        {"Exp1", 0.23166}, {"Exp2", 0.09050}, {"Exp3", 0.03064},
    };
    for (int code = 0; code < responseCurveCount; ++code)
    {
        const auto& [name, atHalf] = curves[code];
        SCOPED_TRACE(name);
        const EParamValueCurve curve{code};
        EXPECT_STREQ(GetResponseCurveName(curve), name);
        EXPECT_EQ(FindResponseCurve(name), curve);

        const auto [direct, inverse] = GetResponseCurveFunctions(curve);
        EXPECT_NEAR(direct->GetValue(0.5), atHalf, 1e-5);
        // For "Square", for example, 0.3 becomes 0.09 and has to come back as 0.3.
        EXPECT_NEAR(inverse->GetValue(direct->GetValue(0.3)), 0.3, 1e-9);
    }
}

TEST(ResponseCurve, AnUnknownCodeIsLinearAndAnUnknownNameIsNotFound)
{
    // The nearest codes outside the valid range, one on each side.
    for (const int code : {-1, responseCurveCount})
    {
        const auto [direct, inverse] = GetResponseCurveFunctions(EParamValueCurve{code});
        EXPECT_EQ(direct->GetValue(0.3), 0.3);
        EXPECT_EQ(inverse->GetValue(0.3), 0.3);
    }
    // Names are matched with their case: "Linear" is found above.
    EXPECT_FALSE(FindResponseCurve("linear"));
    EXPECT_FALSE(FindResponseCurve(nullptr));
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
