/*
 * Tests how objects are stored together with their class and read back through a pointer to their
 * base class. Two small shape classes, alike but for their class id, go through factories; Stored
 * turns a shape into XML text and Read feeds such text to a deserializer bound to a slot. Shapes
 * are compared by their stored text, which covers class and size at once, and by address where it
 * matters whether an object was kept or replaced. Later tests put the same shapes through
 * differences, holders that borrow or own, and named pointers.
 */
#include "foundation/runtime/StaticFactory.h"
#include "foundation/serialization/DataBuffer.h"
#include "foundation/serialization/OwnershipWithCloneTypeDeSerializer.h"
#include "foundation/serialization/SerializableNamedValue.h"
#include "support/foundation/StoredStates.h"

#include <gtest/gtest.h>

namespace Nuvrel::Serialization
{
namespace
{
using Testing::ApplyDifference;
using Testing::FromXml;
using Testing::ToXml;

class CShape : public ITypeSerializable
{
public:
    CShape(int width, int height) : width(width), height(height) {}

    virtual std::unique_ptr<CShape> Clone() const = 0;

    bool Serialize(IWriteDataStream& stream) const override
    {
        return stream.WriteInt("w", width) && stream.WriteInt("h", height);
    }

    bool DeSerialize(const IReadDataStream& stream) override
    {
        // Kept in a variable so that a width that cannot be read does not stop the height from
        // being read by short-circuiting. A missing height fails the whole read, which
        // AFailedReadKeepsTheHeldObject relies on.
        const bool widthRead = ReadValueOr(stream, "w", width, 0);
        return ReadValueOr(stream, "h", height, 0) && widthRead;
    }

    int width;
    int height;
};

template <bool Round>
class TShape final : public CShape
{
public:
    static constexpr const char* ClassId =
        Round ? "{00000000-0000-4a00-8000-000000000001}" : "{00000000-0000-4a00-8000-000000000002}";

    TShape(int width = 0, int height = 0) : CShape(width, height) {}

    std::unique_ptr<CShape> Clone() const override { return std::make_unique<TShape>(*this); }
    const char* GetClassId() const override { return ClassId; }
};

using COval = TShape<true>;
using CBox = TShape<false>;

// At namespace scope, so it is constructed before the tests run and outlives them.
const Runtime::TStaticFactories<CShape, COval, CBox> shapeFactories;

// Null is allowed and gives a record with isNull="1" and nothing else. Stored(nullptr) picks this
// overload, because a reference cannot bind to nullptr.
std::string Stored(const CShape* shape)
{
    return ToXml(CTypeSerializer(shape));
}

std::string Stored(const CShape& shape)
{
    return Stored(&shape);
}

bool Read(const std::string& xml, std::unique_ptr<CShape>& slot, EStoredNull onNull = EStoredNull::EmptySlot)
{
    TRuntimeDeSerializer reader(slot, onNull);
    return FromXml(xml, reader);
}

TEST(TypedObject, IsStoredWithItsClassInTheContentKey)
{
    CDataBuffer buffer;
    buffer.SetInt(5);
    EXPECT_EQ(ToXml(CTypeSerializer(&buffer)),
              R"(<R isNull="0" type="{E39EF26D-BED5-40a7-8E3F-F563B4FC5CCE}">)"
              R"(<Y29udGVudHtFMzlFRjI2RC1CRUQ1LTQwYTctOEUzRi1GNTYzQjRGQzVDQ0V9 type="2" value="BQAAAA==" /></R>)");
    EXPECT_EQ(Stored(nullptr), R"(<R isNull="1" />)");
}

TEST(TypedObject, IsReadInPlaceUnlessItsClassDiffers)
{
    std::unique_ptr<CShape> slot;
    ASSERT_TRUE(Read(Stored(CBox(1, 2)), slot));
    const CShape* const box = slot.get();

    // Same class as the held box, so the values go into the existing object and the address stays.
    // The hand-written key is plain content, without the class that the test above finds in it.
    ASSERT_TRUE(
        Read(R"(<R isNull="0" type=")" + std::string(CBox::ClassId) + R"("><content w="3" h="4" /></R>)", slot));
    EXPECT_EQ(slot.get(), box);
    EXPECT_EQ(Stored(*slot), Stored(CBox(3, 4)));

    // Another class needs another object. The pointer in box must not be used after this read,
    // since the slot no longer holds what it points to.
    ASSERT_TRUE(Read(Stored(COval(5, 6)), slot));
    EXPECT_EQ(Stored(*slot), Stored(COval(5, 6)));
}

TEST(TypedObject, AFailedReadKeepsTheHeldObject)
{
    const std::string oval = std::string("type=\"") + COval::ClassId + '"';
    // In order: isNull is missing, the type is missing, the type is unknown, the content lacks its
    // height, and the class is known but does not fit the slot. The fourth shows that the new oval
    // has to be read completely before it may replace the box.
    const std::string cases[] = {
        "<R " + oval + R"(><content w="1" h="1" /></R>)",
        R"(<R isNull="0"><content w="1" h="1" /></R>)",
        R"(<R isNull="0" type="unknown"><content w="1" h="1" /></R>)",
        R"(<R isNull="0" )" + oval + R"(><content w="1" /></R>)",
        ToXml(CTypeSerializer(std::make_unique<CDataBuffer>().get())), // Registered, but no shape.
    };
    for (const std::string& xml : cases)
    {
        std::unique_ptr<CShape> slot = std::make_unique<CBox>(7, 8);
        EXPECT_FALSE(Read(xml, slot)) << xml;
        EXPECT_EQ(Stored(slot.get()), Stored(CBox(7, 8))) << xml;
    }
}

TEST(TypedObject, TheOwnerChoosesWhatAStoredNullMeans)
{
    // One slot serves all three reads, so their order matters: Fail and KeepObject must leave the
    // box in place, and EmptySlot comes last because it removes it.
    std::unique_ptr<CShape> slot = std::make_unique<CBox>();
    EXPECT_TRUE(!Read(Stored(nullptr), slot, EStoredNull::Fail) && slot);
    EXPECT_TRUE(Read(Stored(nullptr), slot, EStoredNull::KeepObject) && slot);
    EXPECT_TRUE(Read(Stored(nullptr), slot, EStoredNull::EmptySlot) && !slot);
}

TEST(TypedObject, ADifferenceLeadsFromAnyStateToAnyOther)
{
    const CBox box(1, 2);
    const CBox widerBox(3, 2);
    const COval oval(1, 2);
    // No two states are equal in content, box and oval differing in class alone, so comparing
    // addresses tells whether a difference exists. Of the 16 pairs the 4 on the diagonal must
    // yield none.
    const CShape* const states[] = {nullptr, &box, &widerBox, &oval};
    for (const CShape* const from : states)
    {
        for (const CShape* const to : states)
        {
            // The reader changes what it holds, so it works on a clone and the shared states stay
            // as they are for the next pair.
            std::unique_ptr<CShape> slot = from ? from->Clone() : nullptr;
            TRuntimeDeSerializer reader(slot);
            EXPECT_EQ(ApplyDifference(CTypeSerializer(from), CTypeSerializer(to), reader), from != to);
            EXPECT_EQ(Stored(slot.get()), Stored(to));
        }
    }
}

TEST(TypeDeSerializerTester, CallsARecordPartialWhenADifferenceNamesNoClass)
{
    const CBox box(1, 2);
    const CBox widerBox(3, 2);
    const COval oval(1, 2);
    CTypeDeSerializerTester tester;
    EXPECT_FALSE(tester.IsTested());

    // Both sides are boxes, so the difference names neither class nor isNull. The same tester is
    // used for the next records, which shows that each read replaces the earlier findings.
    ApplyDifference(CTypeSerializer(&box), CTypeSerializer(&widerBox), tester);
    EXPECT_TRUE(tester.IsTested() && tester.IsPartial() && !tester.HasIsNull());
    ApplyDifference(CTypeSerializer(&box), CTypeSerializer(&oval), tester);
    EXPECT_TRUE(tester.IsIncremental() && tester.HasType() && !tester.IsPartial());
    FromXml(Stored(nullptr), tester);
    EXPECT_FALSE(tester.IsPartial());
}

TEST(OwnershipWithClone, ACopyOwnsACloneEvenOfABorrowedObject)
{
    const CBox shared(1, 2);
    const Core::TOwnershipWithClone<const CShape> borrower(shared);
    Core::TOwnershipWithClone<const CShape> copy(borrower);
    EXPECT_TRUE(copy.IsOwned() && copy.Get() != &shared);
    EXPECT_EQ(Stored(*copy), Stored(shared));

    const Core::TOwnershipWithClone<const CShape> empty;
    copy = empty;
    EXPECT_FALSE(copy);
}

TEST(OwnershipWithClone, ReadingNeverModifiesABorrowedObjectNorEmptiesTheHolder)
{
    const CBox shared(1, 2);
    const CBox wider(3, 2);
    Core::TOwnershipWithClone<const CShape> holder(shared);
    TOwnershipWithCloneTypeDeSerializer reader(holder);

    EXPECT_FALSE(FromXml(Stored(nullptr), reader));
    EXPECT_TRUE(holder.Get() == &shared && !holder.IsOwned());

    // The first change to a borrowed object makes the holder clone it and read into the clone: the
    // holder ends at width 3 while shared keeps 1.
    EXPECT_TRUE(ApplyDifference(CTypeSerializer(&shared), CTypeSerializer(&wider), reader));
    EXPECT_EQ(Stored(*holder), Stored(wider));
    EXPECT_EQ(shared.width, 1);

    // From here on the holder owns its object. A failed read and a read of the same class both
    // leave it at this address, so the pointer stays valid to the end.
    const CShape* const clone = holder.Get();
    EXPECT_FALSE(FromXml(R"(<R isNull="0" type="unknown" />)", reader));
    EXPECT_TRUE(FromXml(Stored(CBox(5, 6)), reader));
    EXPECT_TRUE(holder.Get() == clone && holder.IsOwned() && clone->width == 5);
}

TEST(NamedPointers, OwnWhatTheyRead)
{
    using Typed = TSerializableNamedTypedPointer<CShape>;
    const std::string xml = ToXml(Typed("shape", std::make_unique<COval>(1, 2)));
    Typed typed;
    EXPECT_TRUE(FromXml(xml, typed));
    EXPECT_EQ(ToXml(typed), xml);

    // typed is the starting state and the reader at once. The clone equals the held value, so the
    // name is all that differs, and the value has to survive a difference that does not mention
    // it.
    EXPECT_TRUE(ApplyDifference(typed, Typed("renamed", typed.value->Clone()), typed));
    EXPECT_TRUE(typed.name == "renamed" && typed.value);
    // A record without content fails and keeps the name, yet it does empty the pointer, unlike a
    // failed read into a slot.
    EXPECT_FALSE(FromXml("<R />", typed));
    EXPECT_TRUE(typed.name == "renamed" && !typed.value);

    TSerializableNamedPointer<CBox> plain;
    EXPECT_TRUE(FromXml(R"(<R name="box"><value w="1" h="2" /></R>)", plain));
    EXPECT_EQ(ToXml(plain), R"(<R name="box"><value w="1" h="2" /></R>)");
}
} // namespace
} // namespace Nuvrel::Serialization
