/*
 * Checks the helpers that publish a property of an object as a parameter named after its owner,
 * such as "it.mode". The Read helpers also take a starting value from the attributes, while the
 * Expose helpers only publish. An option whose name is not marked as used is skipped, and that
 * counts as success. The tests write through the option and read the owner, or the other way
 * round, and count the events that result.
 */
#include "SkinEngine/connections/ExposedOptions.h"

#include "datamodel/links/CaptureParamLink.h"
#include "datamodel/proxies/CaptureParamTimerProxy.h"
#include "support/SkinEngine/FakeCollection.h"
#include "support/SkinEngine/SkinModelFixture.h"
#include "support/foundation/EventCounter.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace DataModel::Objects;
using namespace Testing;

class ExposedOptions : public CSkinModelFixture
{
protected:
    ExposedOptions()
    {
        attributes.SetAttribute("id", "it");
        // Also covers longer names such as "it.each.count".
        model.GetExposure().AddUsedName("it.*");
    }

    ICaptureParam& Option(const char* name) { return *objects.FindParam(name, true); }

    /// The descriptor of an option in words: "name: minimum..maximum, default".
    std::string Describe(const char* name) const
    {
        const IConstParamInfo& info = objects.FindConstParam(name, true)->GetInfo();
        // Two-state options are described by the words of their own descriptor, others by the
        // whole number and unit, so 50 becomes "50ms".
        const auto text = [&](double value) {
            return IsTwoState(info.GetType()) ? std::string(info.GetValueToText().ValueToText(value).GetView())
                                              : std::to_string(static_cast<int>(value)) + info.GetUnit();
        };
        EXPECT_TRUE(IsDiscrete(info.GetType()));
        return info.GetName() +
               (": " + text(info.GetMin()) + ".." + text(info.GetMax()) + ", " + text(info.GetDefault()));
    }

    const ISkinDynamicObjectsDictionary& objects = model.GetObjects();
    Containers::CNamedAttributes attributes;
    CCaptureParamLink& link = model.AddOwnedObject(std::make_unique<CCaptureParamLink>());
};

TEST_F(ExposedOptions, FlagsAreReadFromAttributesAndThenFollowTheirOwner)
{
    attributes.SetAttribute("enabled", "0");
    attributes.SetAttribute("x_reverse", "true");
    EXPECT_TRUE(ReadEnabledOption(context, link, attributes));
    // The prefix applies twice: to the attribute that is read and to the name of the option,
    // "it.x_reverse".
    EXPECT_TRUE(ReadReverseOption(context, link, attributes, "x_"));
    EXPECT_EQ(Describe("it.enabled"), "it.enabled: disabled..enabled, enabled");
    EXPECT_EQ(Describe("it.x_reverse"), "it.x_reverse: normal..reverse, reverse");
    const CEventCounter reverseChanges(Option("it.x_reverse").GetValueChangedEventProvider());
    const CEventCounter enableChanges(Option("it.enabled").GetValueChangedEventProvider());

    Option("it.x_reverse").SetValue(0);
    // Writing the same value again changes nothing, so only one event is expected.
    Option("it.x_reverse").SetValue(0);
    // Changed on the owner this time, which the option has to pick up and announce.
    link.SetEnabled(false);

    EXPECT_FALSE(link.IsReverse());
    EXPECT_EQ(reverseChanges.GetCount(), 1);
    EXPECT_EQ(Option("it.enabled").GetValue(), 0);
    EXPECT_EQ(enableChanges.GetCount(), 1);
}

TEST_F(ExposedOptions, OptionsWithoutAnEventAnnounceEveryWrite)
{
    // The source is a separate parameter, and the proxy itself takes the id "it" that its options
    // are named after.
    auto& proxy = AddTo<ICaptureParam, CCaptureParamTimerProxy>(model, "it", AddParam("source"), timers);
    attributes.SetAttribute("refresh_time_ms", "20");
    EXPECT_TRUE(ExposeMode(context, "it", link));
    EXPECT_TRUE(ExposePaused(context, "it", proxy));
    // The attribute sets the current time to 20 while the described default stays at 50ms.
    EXPECT_TRUE(ReadRefreshTimeOption(context, proxy, attributes));
    EXPECT_EQ(Describe("it.mode"), "it.mode: normal..diff, normal");
    EXPECT_EQ(Describe("it.paused"), "it.paused: running..paused, running");
    EXPECT_EQ(Describe("it.refresh_time_ms"), "it.refresh_time_ms: 0ms..1000000ms, 50ms");
    EXPECT_EQ(proxy.GetRefreshTime(), 20);
    const CEventCounter changes(Option("it.paused").GetValueChangedEventProvider());

    // A value between the two states is accepted and switches the mode on.
    Option("it.mode").SetValue(0.5);
    Option("it.paused").SetValue(1);
    // Unlike the reverse flag above, this option has no event of its owner to rely on, so the
    // repeated write is announced too and the count is 2.
    Option("it.paused").SetValue(1);
    Option("it.refresh_time_ms").SetValue(30);

    EXPECT_TRUE(link.GetMode());
    EXPECT_TRUE(proxy.IsPaused());
    EXPECT_EQ(changes.GetCount(), 2);
    EXPECT_EQ(proxy.GetRefreshTime(), 30);
}

TEST_F(ExposedOptions, OnlyTheCountOfAPlainCollectionCanBeWritten)
{
    auto& bands = AddTo<ICollection, CFakeCollection>(model, "it");
    // The numbers are the minimum, the maximum and the default, as the description below shows.
    EXPECT_TRUE(ExposeCount(context, "it", bands, 1, 8, 2));
    // Publishes the same collection a second time, for reading only and with the full range of an
    // int.
    EXPECT_TRUE(ExposeConstCount(context, "it.each", bands));
    EXPECT_EQ(Describe("it.count"), "it.count: 1..8, 2");
    EXPECT_EQ(Describe("it.each.count"), "it.each.count: 0..2147483647, 0");
    const IConstCaptureParam& follower = *objects.FindConstParam("it.each.count", true);
    const CEventCounter changes(follower.GetValueChangedEventProvider());

    // The fraction is cut off, so 4.9 gives 4 and not 5. The write reaches the follower through
    // the collection they share.
    Option("it.count").SetValue(4.9);

    EXPECT_EQ(follower.GetValue(), 4);
    EXPECT_EQ(changes.GetCount(), 1);
    EXPECT_FALSE(objects.FindParam("it.each.count", false));
}

TEST_F(ExposedOptions, AnOptionNeedsAnOwnerWithAnIdAndANameThatIsUsedAndFree)
{
    // Marked as used so that the empty owner id is the only reason left for skipping ".mode".
    model.GetExposure().AddUsedName(".mode");
    for (const char* id : {"other", "", static_cast<const char*>(nullptr)})
        EXPECT_TRUE(ExposeMode(context, id, link));
    // Succeeds without creating anything, since "alive" is not marked as used in this test.
    EXPECT_TRUE(ExposeAlive(context));
    EXPECT_FALSE(objects.Find("other.mode") || objects.Find(".mode") || objects.Find("alive"));

    // A taken name is a real failure, in contrast to the skipped options above.
    AddParam("it.mode");
    EXPECT_FALSE(ExposeMode(context, "it", link));
}

TEST_F(ExposedOptions, AliveFollowsTheModelButItemsHaveNone)
{
    model.GetExposure().AddUsedName("alive");
    CSkinModel item(timers, invoker);
    // The host in the third argument makes this the context of an item, for which the call
    // succeeds but creates nothing.
    EXPECT_TRUE(ExposeAlive(CBuildContext(nullptr, item, &model)));
    EXPECT_FALSE(item.GetObjects().Find("alive"));

    EXPECT_TRUE(ExposeAlive(context));
    EXPECT_EQ(Describe("alive"), "alive: asleep..alive, asleep");
    const IConstCaptureParam& alive = *objects.FindConstParam("alive", true);
    const CEventCounter changes(alive.GetValueChangedEventProvider());
    model.SetEnabled(true);

    EXPECT_EQ(alive.GetValue(), 1);
    EXPECT_EQ(changes.GetCount(), 1);
    // The descriptor and default come with the parameter although only "alive" was marked as used.
    EXPECT_TRUE(objects.Find("alive.info") && objects.Find("alive.default"));
}
} // namespace
} // namespace Nuvrel::AppEngine
