/*
 * The descriptor classes for buses, channel configurations, process layouts and product data are
 * built, copied and compared field by field. Copies are often made through a cast to the
 * interface, which picks the constructor that reads another implementation rather than the class's
 * own copy constructor. Event counters show how often a change is announced.
 */
#include "dsp/descriptors/FilterProductInfo.h"
#include "dsp/descriptors/ProcessInfo.h"
#include "support/dsp/FilterDriver.h"
#include "support/foundation/EventCounter.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::DSP
{
namespace
{
using namespace Testing;
using testing::ElementsAre;

TEST(BusInfo, CopyFromTakesEveryFieldAndNotifiesOnce)
{
    CBusInfo bus;
    EXPECT_EQ(std::pair(bus.GetFirstValue(), bus.GetSecondValue()), std::pair(-1, -1));
    const CEventCounter changes(bus.GetInfoChangedEventProvider());

    bus.CopyFrom(CBusInfo(2, 4, "Main"));

    EXPECT_STREQ(bus.GetName(), "Main");
    EXPECT_EQ(std::pair(bus.GetFirstValue(), bus.GetSecondValue()), std::pair(2, 4));
    EXPECT_EQ(changes.GetCount(), 1);
}

TEST(IOConfiguration, TakesDescriptorsFromArraysAndDefaultsTheRest)
{
    const CInputInfo inputs[] = {CInputInfo("Left"), CInputInfo("Key")};
    const CBusInfo bus(0, 2, "Main");
    // Null arrays stand for default descriptors: the output becomes "Out" and the two buses of the
    // first list get empty names. The single bus of the second list is taken from the address of
    // one object.
    const CIOConfiguration original(2, 1, inputs, nullptr, 2, 1, nullptr, &bus);

    const CIOConfiguration copy(static_cast<const IIOConfiguration&>(original));

    EXPECT_THAT(NamesOf(copy.GetInputs()), ElementsAre("Left", "Key"));
    EXPECT_THAT(NamesOf(copy.GetOutputs()), ElementsAre("Out"));
    EXPECT_THAT(NamesOf(copy.GetFirstBusList()), ElementsAre("", ""));
    ASSERT_THAT(NamesOf(copy.GetSecondBusList()), ElementsAre("Main"));
    EXPECT_EQ(copy.GetSecondBusList()[0].GetSecondValue(), 2);
    EXPECT_EQ(CIOConfiguration(1, 1).GetFirstBusList().GetCount(), 0);
}

TEST(ProcessInfo, MadeFromAlternativesIsAsWideAsAnyOfThem)
{
    const CIOConfiguration alternatives[] = {{1, 3}, {2, 1}};
    const CProcessInfo original(alternatives, 1);

    // The loop runs the same checks on a plain copy and on one made through the interface.
    for (const CProcessInfo& copy : {original, CProcessInfo(static_cast<const IProcessInfo&>(original))})
    {
        // Each side takes its own maximum: 2 inputs from the second alternative and 3 outputs from
        // the first, a pair that neither of them has.
        EXPECT_EQ(CountChannels(&copy), (ChannelCounts{2, 3}));
        EXPECT_EQ(copy.GetDefaultConfigurationIndex(), 1);
        ASSERT_EQ(copy.GetIOConfigurations().GetCount(), 2);
        EXPECT_EQ(CountChannels(copy.GetIOConfigurations().GetItem(1)), (ChannelCounts{2, 1}));
    }
}

TEST(FilterProductInfo, ShortNameFollowsTheNameUntilACopyFixesIt)
{
    CFilterProductInfo original(nullptr, "Long", "1", "(c)", nullptr);
    // The original was given no short name, so it reports its name. The copy stores the "Long" it
    // read at this moment as a short name of its own, which later renames leave alone.
    CFilterProductInfo copy(static_cast<const IConstFilterProductInfo&>(original));

    original.SetName("Renamed");
    copy.SetName("Renamed");

    EXPECT_STREQ(original.GetShortName(), "Renamed");
    EXPECT_STREQ(copy.GetShortName(), "Long");
    EXPECT_STREQ(copy.GetManufacturer(), "");
}

TEST(FilterProductInfo, NotifiesForEachFieldThatChangesAndOnceMoreAfterACopy)
{
    const CFilterProductInfo source("Maker", "Name", "1", "(c)", "Comment", 3, "Short");
    CFilterProductInfo info;
    EXPECT_EQ(info.GetCategory(), 7);
    CEventCounter changes(info.GetInfoChangedEventProvider());

    info.CopyFrom(source);
    // Seven fields differ from the defaults, and the copy as a whole adds one more notification,
    // which makes 8. Copying the same source again changes no field and leaves just that one.
    EXPECT_EQ(changes.TakeCount(), 8);
    EXPECT_THAT((std::vector<std::string>{info.GetManufacturer(), info.GetName(), info.GetVersion(),
                                          info.GetCopyright(), info.GetComment(), info.GetShortName()}),
                ElementsAre("Maker", "Name", "1", "(c)", "Comment", "Short"));
    EXPECT_EQ(info.GetCategory(), 3);

    info.CopyFrom(source);
    EXPECT_EQ(changes.TakeCount(), 1);
}
} // namespace
} // namespace Nuvrel::Audio::DSP
