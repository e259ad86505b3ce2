/*
 * Holds one integer as a custom property value that can be cloned, compared, written and read
 * back. GetInterface recognises the class by its id, and IsEqual relies on this to find out
 * whether the other value is of the same class.
 */
#pragma once

#include "datamodel/descriptors/DynamicPropertyValue.h"
#include "foundation/text/TextUtilities.h"

namespace Nuvrel::Testing
{
/// A custom property value with content. It is not registered: a test that reads one back adds a `TStaticFactory`.
class CNumberPropertyValue final : public DataModel::Objects::IDynamicPropertyValue
{
public:
    static constexpr const char* ClassId = "{6E0F3B52-8A41-4d7c-9C15-2B7D40A9E3F1}";

    // The default lets an object be made without a number, to be filled by DeSerialize afterwards.
    explicit CNumberPropertyValue(int number = 0) : number(number) {}

    std::unique_ptr<IDynamicPropertyValue> Clone() const override
    {
        return std::make_unique<CNumberPropertyValue>(number);
    }

    bool IsEqual(const IDynamicPropertyValue& other) const override
    {
        // The cast from `void*` is valid because GetInterface returns `this` as exactly this
        // class. Another class that does not know the id gives null, and so counts as unequal.
        const auto* const same = static_cast<const CNumberPropertyValue*>(other.GetInterface(ClassId));
        return same && same->number == number;
    }

    const void* GetInterface(const char* id) const override { return IsOwnId(id) ? this : nullptr; }
    void* GetInterface(const char* id) override { return IsOwnId(id) ? this : nullptr; }

    const char* GetClassId() const override { return ClassId; }
    bool Serialize(Serialization::IWriteDataStream& stream) const override { return stream.WriteInt("n", number); }
    // The key must stay the same as in Serialize, or the number is not found again.
    bool DeSerialize(const Serialization::IReadDataStream& stream) override { return stream.ReadInt("n", number); }

private:
    static bool IsOwnId(const char* id) { return Core::StringsEqual(id, ClassId); }

    int number;
};
} // namespace Nuvrel::Testing
