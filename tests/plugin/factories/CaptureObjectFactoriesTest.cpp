/*
 * Checks holders of a text, a curve or a property that share a lock: which writes they announce,
 * what a reader takes and when replaced values are freed. SetValue stores and announces a value
 * that counts as different, TakeChangedItem hands over the newest value once, and CCaptureRecorder
 * notes the announcements in order. The last test uses an output that points at an object it does
 * not own.
 */
#include "math/functions/ConstantFunction.h"
#include "plugin/factories/MTCaptureObjectFactory.h"
#include "plugin/factories/MTRefCountCaptureObjectFactory.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/NumberPropertyValue.h"

#include <gtest/gtest.h>

namespace Nuvrel::Audio::Plugin
{
namespace
{
using namespace DataModel;
using namespace Testing;

/// A property value that shows, by the count of its token, how many copies of it are alive.
class CCountedValue final : public Objects::IDynamicPropertyValue
{
public:
    std::unique_ptr<IDynamicPropertyValue> Clone() const override { return std::make_unique<CCountedValue>(*this); }
    // Equal to nothing, itself included, so that storing it is not skipped as no change.
    bool IsEqual(const IDynamicPropertyValue& /*other*/) const override { return false; }
    const void* GetInterface(const char* /*id*/) const override { return nullptr; }
    void* GetInterface(const char* /*id*/) override { return nullptr; }
    const char* GetClassId() const override { return ""; }
    bool Serialize(Serialization::IWriteDataStream& /*stream*/) const override { return true; }
    bool DeSerialize(const Serialization::IReadDataStream& /*stream*/) override { return true; }

    long CountCopies() const { return token.use_count() - 1; }

private:
    // Copies share the token, so its use count is the number of living objects; CountCopies takes
    // off the one it is asked on.
    std::shared_ptr<int> token = std::make_shared<int>();
};

class CaptureObjectFactories : public testing::Test
{
protected:
    System::CCriticalSection lock;
    TMTRefCountCaptureObjectFactory<StringValue> text{Objects::CStringInfo("Label", "", "none"), lock};
    TMTRefCountCaptureObjectFactory<CurveValue> curve{Objects::CCurveInfo(), lock};
    TMTRefCountCaptureObjectFactory<CustomPropertyValue> property{Objects::CCustomPropertyInfo(), lock};
};

TEST_F(CaptureObjectFactories, AnInputTextIsPublishedOnlyWhenItDiffers)
{
    CCaptureRecorder events(text);
    EXPECT_STREQ(text.TakeChangedItem()->GetValue(), "none");

    // The temporary string puts the same text at another address, which shows that texts are
    // compared by content.
    text.SetValue(std::string("none").c_str());
    EXPECT_FALSE(text.TakeChangedItem());

    text.BeginCapture();
    text.BeginCapture();
    text.SetValue("first");
    text.SetValue("second");
    text.EndCapture();
    text.EndCapture();
    EXPECT_EQ(events.Take(), "begin value value end");
    EXPECT_STREQ(text.TakeChangedItem()->GetValue(), "second");
    EXPECT_FALSE(text.TakeChangedItem());

    // Null does not count as equal to the value before, so both writes are announced, and it reads
    // back as an empty text.
    text.SetValue(nullptr);
    text.SetValue(nullptr);
    EXPECT_EQ(events.Take(), "value value");
    EXPECT_STREQ(text.CreateValue().get(), "");
}

TEST_F(CaptureObjectFactories, FunctionsAreComparedByIdentityAndPropertiesByContent)
{
    CCaptureRecorder curveEvents(curve);
    curve.SetValue(Math::CConstantFunction(1));
    curve.SetValue(Math::CConstantFunction(1));
    // This is the very object already held, so the write is silent, whereas the two constants of 1
    // were separate objects.
    curve.SetValue(curve.TakeChangedItem()->GetValue());
    EXPECT_EQ(curveEvents.Take(), "value value");

    CCaptureRecorder propertyEvents(property);
    property.SetValue(CNumberPropertyValue(1));
    property.SetValue(CNumberPropertyValue(1));
    EXPECT_EQ(propertyEvents.Take(), "value");
}

TEST_F(CaptureObjectFactories, AReplacedValueIsFreedByAWriterAndNeverByItsReader)
{
    const CCountedValue first;
    property.SetValue(first);
    auto held = property.TakeChangedItem();

    property.SetValue(CNumberPropertyValue(1));
    property.SetValue(CNumberPropertyValue(2));
    held = property.TakeChangedItem();
    // The reader has just let go of the first value, yet one copy remains for a writer to free.
    // The next write does so even though its value 2 equals the current one.
    EXPECT_EQ(first.CountCopies(), 1);

    property.SetValue(CNumberPropertyValue(2));
    EXPECT_EQ(first.CountCopies(), 0);
}

TEST_F(CaptureObjectFactories, AnEditStartsAgainRatherThanLoseTheValueOfAnotherWriter)
{
    std::vector<std::string> seen;
    // The first pass turns none into Tone, but theirs has been stored meanwhile, so that result is
    // dropped and the edit runs again on theirs. The second SetValue changes nothing, and Theirs
    // is kept.
    text.Modify([&](auto& copy) {
        seen.emplace_back(copy.get());
        text.SetValue("theirs");
        copy[0] = 'T';
        return true;
    });

    EXPECT_EQ(seen, (std::vector<std::string>{"none", "theirs"}));
    EXPECT_STREQ(text.CreateValue().get(), "Theirs");
}

TEST_F(CaptureObjectFactories, AnOutputShowsTheFiltersOwnObjectAndAnnouncesItLater)
{
    auto first = std::make_unique<std::string>("A text that is too long to lie inside its string");
    TMTCaptureObjectFactory<StringValue> output(Objects::CStringInfo(), first->c_str(), lock);
    CCaptureRecorder events(output);
    (*first)[0] = 'a';
    EXPECT_EQ(output.CreateValue().get(), *first);

    first.reset();
    // The old text is already freed, so PointAt must not read it. The change stays pending until
    // NotifyIfPending, which announces it once.
    output.PointAt("second");
    EXPECT_EQ(events.Take(), "");
    output.NotifyIfPending();
    output.NotifyIfPending();
    EXPECT_EQ(events.Take(), "value");

    // Unlike PointAt, SetValue copies, so the text outlives the temporary string, and it announces
    // at once.
    output.SetValue(std::string("a copy").c_str());
    EXPECT_EQ(events.Take(), "value");
    EXPECT_STREQ(output.CreateValue().get(), "a copy");
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
