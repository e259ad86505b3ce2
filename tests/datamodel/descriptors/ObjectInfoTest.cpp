/*
 * Checks the descriptors for assignment, self-assignment, null texts and default values. Rules
 * shared by all the types run as typed tests, with an event counter attached before the step under
 * test; the rest pins what is special to one type. Product infos are the exception to watch: they
 * return null for missing texts and announce an assignment several times rather than once.
 */
#include "datamodel/descriptors/ObjectKind.h"
#include "datamodel/descriptors/ProductInfo.h"
#include "foundation/runtime/ObjectsFactory.h"
#include "support/datamodel/NumberPropertyValue.h"
#include "support/foundation/EventCounter.h"

#include <gtest/gtest.h>

#include <thread>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using Testing::CEventCounter;
using Testing::CNumberPropertyValue;

template <class Info>
class EveryDescriptor : public testing::Test
{
};

using Descriptors = testing::Types<CObjectInfo, CParamInfo, CStringInfo, CCurveInfo, CSurfaceInfo, CCustomPropertyInfo>;
TYPED_TEST_SUITE(EveryDescriptor, Descriptors);

TYPED_TEST(EveryDescriptor, NotifiesOncePerAssignmentAndKeepsItsListenersToItself)
{
    TypeParam source;
    source.SetName("Gain");
    source.SetComment("Input level");
    TypeParam target;
    // Subscribed before the assignment and after the source was filled, so the one event expected
    // is that of the assignment. Renaming the copy must not reach this counter.
    CEventCounter changes(target.GetInfoChangedEventProvider());

    target = source;
    TypeParam copy(target);
    copy.SetName("Other");

    EXPECT_EQ(changes.GetCount(), 1);
    EXPECT_STREQ(target.GetName(), "Gain");
    EXPECT_STREQ(copy.GetComment(), "Input level");
}

TYPED_TEST(EveryDescriptor, CanBeGivenItsOwnContent)
{
    TypeParam info;
    info.SetName("Left Gain");
    CEventCounter changes(info.GetInfoChangedEventProvider());

    info.SetName(info.GetName());
    // Skips the five characters of "Left ", so the argument points into the middle of the text
    // being replaced.
    info.SetName(info.GetName() + 5);
    info.CopyFrom(info);

    // Two names and one copy: writes are announced even when nothing changes.
    EXPECT_EQ(changes.GetCount(), 3);
    EXPECT_STREQ(info.GetName(), "Gain");
}

TEST(ObjectInfo, GivesEmptyTextsForNull)
{
    const CObjectInfo info(nullptr, nullptr);
    EXPECT_STREQ(info.GetName(), "");
    EXPECT_STREQ(info.GetComment(), "");
}

TEST(ObjectInfo, TakesSubscriptionsFromSeveralThreads)
{
    const CObjectInfo info;
    const auto subscribeRepeatedly = [&info] {
        for (int round = 0; round < 1000; ++round)
        {
            // The subscription is a temporary and ends with the statement, so both threads add and
            // remove listeners 1000 times on one provider.
            EXPECT_TRUE(info.GetInfoChangedEventProvider().Subscribe([] {}).IsConnected());
        }
    };
    // Joined at the end of the scope, before the info declared above it is destroyed.
    const std::jthread other(subscribeRepeatedly);
    subscribeRepeatedly();
}

TEST(ProductInfo, LetsTheNameStandInForTheShortName)
{
    CProductInfo product("Maker", nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(product.GetShortName(), nullptr);
    // With no short name of its own the product returns its name, and null as long as that is
    // missing too.
    product.SetName("Long");
    EXPECT_STREQ(product.GetShortName(), "Long");

    CEventCounter changes(product.GetInfoChangedEventProvider());
    product.SetShortName("X");
    // Repeating a short name is silent, unlike repeating the name of the descriptors above.
    product.SetShortName("X");
    EXPECT_EQ(changes.GetCount(), 1);
    EXPECT_STREQ(CProductInfo(product).GetShortName(), "X");
}

TEST(ProductInfo, CopiesFieldByField)
{
    const CProductInfo source("Maker", "Scope", "2.0", "Rights", "About");
    CProductInfo target("", "", "", "", "");
    CEventCounter changes(target.GetInfoChangedEventProvider());

    target = source;
    // A listener hears 7 events for this one assignment, so it may be called while the target is
    // still partly old.
    EXPECT_EQ(changes.TakeCount(), 7);
    target.CopyFrom(target);
    EXPECT_EQ(changes.TakeCount(), 5);

    // The copied short name stays "Scope" after this. The source was merely lending its name, but
    // the assignment stored the result as the target's own short name.
    target.SetName("Renamed");
    const CProductInfo copy(target);
    EXPECT_STREQ(copy.GetManufacturer(), "Maker");
    EXPECT_STREQ(copy.GetShortName(), "Scope");
    EXPECT_STREQ(copy.GetVersion(), "2.0");
    EXPECT_STREQ(copy.GetCopyright(), "Rights");
    EXPECT_STREQ(copy.GetComment(), "About");
}

TEST(StringInfo, CarriesItsDefaultIntoCopies)
{
    const CStringInfo source("Title", nullptr, "abc");
    // Binds to the interface, so the assignment and the construction below take the overloads for
    // it and not the plain copy operations.
    const IConstStringInfo& view = source;
    CStringInfo assigned;
    EXPECT_STREQ(assigned.GetDefault(), "");

    assigned = view;
    EXPECT_STREQ(assigned.GetDefault(), "abc");
    EXPECT_STREQ(CStringInfo(view).GetDefault(), "abc");
}

TEST(CustomPropertyInfo, StartsEmptyAndKeepsAClone)
{
    CCustomPropertyInfo info;
    EXPECT_TRUE(info.GetDefault().IsEqual(CEmptyDynamicPropertyValue()));

    // The argument is a temporary, so the info has to keep a clone. The next line then offers it
    // that very clone as a new default.
    info.SetDefault(CNumberPropertyValue(4));
    info.SetDefault(info.GetDefault());
    CCustomPropertyInfo assigned;
    assigned = CCustomPropertyInfo(info);
    EXPECT_TRUE(assigned.GetDefault().IsEqual(CNumberPropertyValue(4)));
}

TEST(EmptyPropertyValue, IsCreatedByItsStoredIdentifiersAndEqualsOnlyItsLike)
{
    // Identifiers are written out here because objects are created by them from text; changing one
    // in the class would break whatever has stored it.
    constexpr const char* classId = "{161949FE-1A10-44e5-80F6-0B946CA65F5B}";
    EXPECT_STREQ(Runtime::GetInterfaceId<IDynamicPropertyValue>(), "{DED55871-A4C3-4ccf-856E-9EBFB0637FD9}");

    const auto value = Runtime::CreateObject<IDynamicPropertyValue>(classId);
    // Stops the test on failure, since the lines below dereference the value.
    ASSERT_TRUE(value);
    EXPECT_TRUE(value->IsEqual(*value->Clone()));
    EXPECT_FALSE(value->IsEqual(CNumberPropertyValue()));
    EXPECT_NE(value->GetInterface(classId), nullptr);
    EXPECT_EQ(value->GetInterface(nullptr), nullptr);
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
