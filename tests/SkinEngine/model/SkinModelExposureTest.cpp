#include "SkinEngine/model/SkinModelExposure.h"

#include <gtest/gtest.h>

namespace Nuvrel::AppEngine
{
namespace
{
using namespace DataModel;

TEST(SkinModelExposure, GivesEachKindTheBitsOfItsOwnCompanions)
{
    const struct
    {
        const char* usedName;
        UsageMask param, curve, surface, plain;
    } cases[] = {{"*", 31, 3, 3, 1},          {"gain", 1, 1, 1, 1},         {"Gain", 0, 0, 0, 0},
                 {"gain.info", 2, 0, 0, 0},   {"gain.default", 4, 0, 0, 0}, {"gain.min", 8, 0, 0, 0},
                 {"gain.max", 16, 0, 0, 0},   {"gain.x_info", 0, 2, 2, 0},  {"gain.y_info", 0, 2, 2, 0},
                 {"gain.z_info", 0, 0, 2, 0}, {"g*.m*", 24, 0, 0, 0},       {"gain.*", 30, 2, 2, 0},
                 {"ga?n", 0, 0, 0, 0}};

    for (const auto& [usedName, param, curve, surface, plain] : cases)
    {
        SCOPED_TRACE(usedName);
        CSkinModelExposure filter;
        filter.AddUsedName("other*");
        filter.AddUsedName(usedName);

        EXPECT_EQ(GetUsage<ParamValue>(&filter, "gain"), param);
        EXPECT_EQ(GetUsage<CurveValue>(&filter, "gain"), curve);
        EXPECT_EQ(GetUsage<SurfaceValue>(&filter, "gain"), surface);
        EXPECT_EQ(GetUsage<StringValue>(&filter, "gain"), plain);
        EXPECT_EQ(GetUsage<CustomPropertyValue>(&filter, "gain"), plain);
    }
}

TEST(SkinModelExposure, WithoutAFilterAParameterHasItsDescriptorAndDefault)
{
    EXPECT_EQ(GetUsage<ParamValue>(nullptr, "gain"), 7);
}
} // namespace
} // namespace Nuvrel::AppEngine
