/*
 * Tests values that announce their changes, factories that hand out copies, counted references,
 * and the flags and folders beside them. Event counters show when a change is announced and when
 * it is silent. Objects of type Shape share one pointer with their copies, so its use count tells
 * how many copies a container still holds.
 */
#include "foundation/containers/ValueVector.h"
#include "foundation/values/Capture.h"
#include "foundation/values/Enable.h"
#include "foundation/values/Folder.h"
#include "foundation/values/RefCountItem.h"
#include "foundation/values/ValueFactory.h"
#include "support/foundation/EventCounter.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Nuvrel::Core
{
namespace
{

using Testing::CEventCounter;

/// An object whose copies can be counted through the pointer that they share.
struct Shape
{
    std::unique_ptr<Shape> Clone() const { return std::make_unique<Shape>(*this); }
    // The original holds one reference itself, which is taken off: with one copy alive the use
    // count is 2 and the result 1.
    long CountCopies() const { return shared.use_count() - 1; }

    std::shared_ptr<int> shared = std::make_shared<int>();
};

/// Sets the values in turn, and gives the number of events that each brought.
template <class T>
std::vector<int> CountEvents(TIValue<T>& value, std::initializer_list<T> sequence)
{
    CEventCounter changes(value.GetValueChangedEventProvider());
    std::vector<int> counts;
    for (const T next : sequence)
    {
        value.SetValue(next);
        // Starts the count again from zero, so each entry belongs to one call of SetValue.
        counts.push_back(changes.TakeCount());
    }
    return counts;
}

TEST(Value, ANumberNotifiesWhenItDiffers)
{
    TValue<double> value(0.0);
    // Numbers are compared by value: -0.0 equals 0.0 and is silent, while NaN differs even from
    // itself and notifies each time.
    EXPECT_THAT(CountEvents<double>(value, {-0.0, 1.0, 1.0, NAN, NAN}), testing::ElementsAre(0, 1, 0, 1, 1));
}

TEST(Value, ListenersSeeTheNewValue)
{
    TValue<bool> value;
    bool seen = false;
    // The listener reads the value inside the event, so it must be stored before the event is
    // sent.
    const CCallbackHelper subscription(value.GetValueChangedEventProvider(), [&] { seen = value.GetValue(); });

    value.SetValue(true);

    EXPECT_TRUE(seen);
}

TEST(Value, ATextIsComparedByContentAndNullIsNotEmpty)
{
    TValue<const char*> value;
    const std::string copy = "ab";
    // The value starts as null, so the first entry is silent. The second "ab" lies at another
    // address but has the same content, and brings no event.
    EXPECT_THAT(CountEvents<const char*>(value, {nullptr, "", "ab", copy.c_str(), nullptr}),
                testing::ElementsAre(0, 1, 1, 0, 1));
}

TEST(Value, MayBeSetFromItself)
{
    // The temporary string ends with this line, so the value needs a copy of its own.
    TValue<const char*> text(std::string("abc").c_str());
    // The new text lies inside the old one, which must not be released before it has been copied.
    text.SetValue(text.GetValue() + 1);
    EXPECT_STREQ(text.GetValue(), "bc");

    const Shape shape;
    TValue<const Shape&> object(shape);
    const CEventCounter changes(object.GetValueChangedEventProvider());
    object.SetValue(object.GetValue());
    // Setting an object to itself still notifies, and the old copy is released, so one remains.
    EXPECT_EQ(changes.GetCount(), 1);
    EXPECT_EQ(shape.CountCopies(), 1);
}

TEST(ValueFactory, HandsOutIndependentCopiesOrNull)
{
    TValueFactory<const char*> text;
    EXPECT_EQ(text.CreateValue(), nullptr);
    EXPECT_EQ(TValueFactory<const Shape&>().CreateValue(), nullptr);

    text.SetValue("first");
    const auto copy = text.CreateValue();
    text.SetValue("second");
    EXPECT_STREQ(copy.get(), "first");
}

TEST(ValueFactory, CanPointAtAnObjectThatItDoesNotOwn)
{
    const Shape shape;
    TValueFactory<const Shape&> factory;
    const CEventCounter changes(factory.GetValueChangedEventProvider());

    factory.SetValue(shape);
    // Replaces the copy made by the line before with a pointer to the object, so no copy is left.
    // Both calls notify.
    factory.SetValuePointer(shape);

    EXPECT_EQ(shape.CountCopies(), 0);
    // The factory still clones what it points at, and the clone shares the pointer of the
    // original.
    EXPECT_EQ(factory.CreateValue()->shared, shape.shared);
    EXPECT_EQ(changes.GetCount(), 2);
}

TEST(ValueFactory, SettingAnEqualTextEndsTheBorrowingSilently)
{
    char borrowed[] = "ab";
    TValueFactory<const char*> factory;
    const CEventCounter changes(factory.GetValueChangedEventProvider());

    // The false says that the factory does not own the buffer, which it only borrows.
    factory.SetValuePointer({borrowed, false});
    // An equal text brings no event, but the factory must still take its own copy here, or the 'x'
    // written next would show in its result.
    factory.SetValue("ab");
    borrowed[0] = 'x';

    EXPECT_STREQ(factory.CreateValue().get(), "ab");
    EXPECT_EQ(changes.GetCount(), 1);
}

TEST(RefCountItem, LivesUntilItsLastReferenceIsGone)
{
    const Shape shape;
    auto first = MakeRefCountItem<const Shape&>(shape);
    const auto& same = first;
    // Assigns the pointer to itself, which must neither destroy the item nor change its count.
    first = same;
    EXPECT_EQ(first->GetRefCount(), 1);

    Containers::ValueVector<IRefCountItem<const Shape&>&, RefCountItemPtr<const Shape&>> items(1);
    items.SetValue(0, *first);
    // The vector now holds the last reference, and the item lives until its slot is cleared.
    first = nullptr;
    EXPECT_EQ(items.GetValue(0).GetValue().shared, shape.shared);

    items[0] = nullptr;
    EXPECT_EQ(shape.CountCopies(), 0);
}

TEST(RefCountItem, ANullTextReadsAsEmpty)
{
    // A TValue gives null back as null; here it becomes an empty text.
    EXPECT_STREQ(MakeRefCountItem<const char*>(nullptr)->GetValue(), "");
}

TEST(Capture, IsAFlagThatNotifiesOnTransitions)
{
    CCapture capture;
    std::string trace;
    const CCallbackHelper begin(capture.GetCaptureBeginEventProvider(),
                                [&] { trace += capture.IsCaptured() ? "begin " : "? "; });
    const CCallbackHelper end(capture.GetCaptureEndEventProvider(),
                              [&] { trace += capture.IsCaptured() ? "?" : "end"; });

    // Ending before a beginning and beginning twice are silent. Both listeners find the flag
    // already changed when they are called.
    capture.EndCapture();
    capture.BeginCapture();
    capture.BeginCapture();
    capture.EndCapture();

    EXPECT_EQ(trace, "begin end");
}

TEST(Enable, StartsEnabledAndNotifiesOnlyChanges)
{
    CEnable state;
    const CEventCounter changes(state.GetEnableChangedEventProvider());

    // Of these three calls only the second changes the state.
    state.SetEnabled(true);
    state.SetEnabled(false);
    state.SetEnabled(false);

    EXPECT_FALSE(state.IsEnabled());
    EXPECT_EQ(changes.GetCount(), 1);
}

TEST(Folder, ACopyIsATreeOfItsOwn)
{
    Containers::Folder<int> source("Presets");
    source.AppendSubFolder("Bass").AppendItem(7);
    source.AppendSubFolder("Drums");

    Containers::Folder<int> copy;
    // Copies the items too: if the two trees shared them, the 8 written next would reach the
    // source.
    copy = source;
    *copy.GetSubFolders().GetItem(0)->GetItems().GetItem(0) = 8;

    EXPECT_STREQ(copy.GetSubFolders().GetItem(1)->GetName(), "Drums");
    EXPECT_EQ(*source.GetSubFolders().GetItem(0)->GetItems().GetItem(0), 7);
}

TEST(Folder, NothingComesBackAfterClearing)
{
    Containers::Folder<int> folder("Presets");
    folder.AppendSubFolder("Bass").AppendItem(7);
    folder.AppendItem(1);

    // Removes items and subfolders at every level but keeps the name.
    folder.Clear();

    EXPECT_STREQ(folder.GetName(), "Presets");
    EXPECT_EQ(folder.GetItems().GetCount(), 0);
    // A folder added after clearing must start empty and not bring back the 7 of the earlier one.
    EXPECT_EQ(folder.AppendSubFolder("Drums").GetItems().GetCount(), 0);
    EXPECT_EQ(folder.GetSubFolders().GetCount(), 1);
}

} // namespace
} // namespace Nuvrel::Core
