/*
 * Checks how the names and patterns given to an exposure filter decide what is used. The first
 * test turns matches into a usage mask for each kind of value, the second asks about whole names
 * against many overlapping patterns, and the last does without a filter.
 */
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
        // The bits are 1 for the object, 2 for info, 4 for default, 8 for min and 16 for max. So
        // g*.m* gives a parameter 8+16=24, and gain.* gives 2+4+8+16=30 without the object, whose
        // name has no dot. Curves and surfaces use just bits 1 and 2, and other kinds just bit 1.
        // A question mark is no wildcard.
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
        // This pattern never fits "gain", so its presence must not change the mask.
        filter.AddUsedName("other*");
        filter.AddUsedName(usedName);

        EXPECT_EQ(GetUsage<ParamValue>(&filter, "gain"), param);
        EXPECT_EQ(GetUsage<CurveValue>(&filter, "gain"), curve);
        EXPECT_EQ(GetUsage<SurfaceValue>(&filter, "gain"), surface);
        EXPECT_EQ(GetUsage<StringValue>(&filter, "gain"), plain);
        EXPECT_EQ(GetUsage<CustomPropertyValue>(&filter, "gain"), plain);
    }
}

TEST(SkinModelExposure, ANameMeetsEveryPatternThatItBeginsLike)
{
    CSkinModelExposure filter;
    // Several patterns share a beginning, so a name has to be tried against each of them: p11x
    // fails p12* but fits p1*x. The repeated p12* must do no harm.
    for (const char* pattern : {"p1*x", "p12*", "p1234y*", "p2*", "q*z", "*.info", "a*b*c", "p12*"})
        filter.AddUsedName(pattern);

    // A star may stand for nothing, as in p1x and qz. The parts between stars must come in order,
    // so acb fails a*b*c.
    const std::pair<const char*, bool> cases[] = {
        {"p1x", true},      {"p1", false},  {"p12", true},    {"p123", true},  {"p1234", true},
        {"p11x", true},     {"p11", false}, {"p2", true},     {"p3", false},   {"p", false},
        {"", false},        {"qz", true},   {"q.info", true}, {".info", true}, {"abc", true},
        {"aXbYc", true},    {"acb", false}, {"P12", false},   {"z", false},    {"p1234yz", true},
        {"p0x.info", true}, {"p0x", false}, {"q", false},     {"b", false},    {"~", false},
    };
    for (const auto& [name, used] : cases)
        EXPECT_EQ(filter.IsUsed(name), used) << name;

    filter.AddUsedName("**");
    EXPECT_TRUE(filter.IsUsed("anything"));
}

TEST(SkinModelExposure, WithoutAFilterAParameterHasItsDescriptorAndDefault)
{
    // The mask is 1+2+4: the object, its info and its default, but neither min nor max.
    EXPECT_EQ(GetUsage<ParamValue>(nullptr, "gain"), 7);
}
} // namespace
} // namespace Nuvrel::AppEngine
