/*
 * Checks the numbers of a parameter descriptor together with its two helpers, the converter from
 * value to text and the mapper from position to value. A built-in mapper follows the type and
 * range of its descriptor, while an installed or copied one keeps the range it was made with. The
 * tests therefore change ranges after copying and replace or reinstall helpers.
 */
#include "datamodel/descriptors/ParamInfo.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/EventCounter.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using enum EParamType;

TEST(ParamInfo, ShowsDecimalsOnlyForReals)
{
    // 2.6 is rounded to "3", not cut to "2". A type value outside the four named ones is shown
    // like a real.
    const std::pair<EParamType, const char*> cases[] = {
        {Boolean, "3"}, {Integer, "3"}, {Momentary, "3"}, {Real, "2.60"}, {EParamType{9}, "2.60"}};
    for (const auto& [type, text] : cases)
    {
        EXPECT_EQ(CParamInfo(type, 0, 5, 0).GetValueToText().ValueToText(2.6), text);
    }
}

TEST(ParamInfo, AnnouncesChangedNumbersWhichTheBuiltInMapperFollows)
{
    CParamInfo info;
    Testing::CEventCounter changes(info.GetInfoChangedEventProvider());
    // The second round writes the same four numbers again and has to be silent.
    for (const int expected : {4, 0})
    {
        info.SetType(Integer);
        info.SetMin(10);
        info.SetMax(20);
        info.SetDefault(15);
        EXPECT_EQ(changes.TakeCount(), expected);
    }
    // 10 + 0.26 * 10 is 12.6, which the integer type rounds to 13.
    EXPECT_EQ(info.GetPositionMapper().PositionToValue(0.26), 13);
}

TEST(ParamInfo, ACopyHasEveryFieldAndOutlivesItsSource)
{
    auto source = std::make_unique<CParamInfo>(Integer, 1, 100, 7, nullptr, "Hz", nullptr,
                                               std::make_unique<CEnumToText>("A;B", 1),
                                               std::make_unique<CLogPositionMapper>(Integer, 1, 100));
    CParamInfo constructed(*source);
    CParamInfo assigned;
    assigned = *source;
    // From here on the copies depend on their own converter and mapper; sharing those of the
    // source would leave dangling pointers.
    source.reset();

    for (const CParamInfo* copy : {&constructed, &assigned})
    {
        EXPECT_EQ(copy->GetType(), Integer);
        EXPECT_EQ(copy->GetMin(), 1);
        EXPECT_EQ(copy->GetMax(), 100);
        EXPECT_EQ(copy->GetDefault(), 7);
        EXPECT_EQ(copy->GetName(), nullptr);
        EXPECT_STREQ(copy->GetUnit(), "Hz");
        // The list starts at 1, so 2 is its second entry.
        EXPECT_EQ(copy->GetValueToText().ValueToText(2), "B");
        // Half way on a logarithmic scale from 1 to 100 is 10; a linear one would give about 50.
        EXPECT_EQ(copy->GetPositionMapper().PositionToValue(0.5), 10);
    }
}

TEST(ParamInfo, ACopyKeepsItsMappingWhenItsRangeIsWidened)
{
    CParamInfo original = Testing::RealInfo(0, 10);
    CParamInfo copy(original);
    // Copying onto itself must not turn the built-in mapper into a fixed one, or SetMax below
    // would no longer move it.
    original.CopyFrom(original);

    original.SetMax(100);
    copy.SetMax(100);
    EXPECT_EQ(original.GetPositionMapper().PositionToValue(1), 100);
    EXPECT_EQ(copy.GetPositionMapper().PositionToValue(1), 10);

    // Null brings the built-in mapper back, which uses the present range of 0 to 100.
    copy.SetPositionMapper(nullptr);
    EXPECT_EQ(copy.GetPositionMapper().PositionToValue(1), 100);
}

TEST(ParamInfo, KeepsAnOwnedConverterThatIsInstalledAgain)
{
    CParamInfo info = Testing::EnumInfo("Off;On");
    Testing::CEventCounter changes(info.GetInfoChangedEventProvider());
    // The flag hands over ownership of a converter the info already owns. Releasing the old one
    // first would destroy the new one with it.
    info.SetValueToText({&info.GetValueToText(), true});
    EXPECT_EQ(changes.GetCount(), 1);
    EXPECT_EQ(info.GetValueToText().ValueToText(1), "On");
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
