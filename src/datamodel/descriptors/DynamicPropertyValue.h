#pragma once

#include "foundation/runtime/DynamicObject.h"
#include "foundation/runtime/InterfaceId.h"
#include "foundation/serialization/Serializable.h"

#include <memory>

namespace Nuvrel::DataModel::Objects
{
/// The value of a custom property: an object of any class that the runtime factory can create.
///
/// Asked for its own class identifier as an interface, a value gives itself; that is how `IsEqual` and the filter that
/// declared the property get at its content.
class IDynamicPropertyValue : public virtual Runtime::IDynamicObject, public virtual Serialization::ITypeSerializable
{
public:
    virtual std::unique_ptr<IDynamicPropertyValue> Clone() const = 0;

    /// False for a value of another class.
    virtual bool IsEqual(const IDynamicPropertyValue& other) const = 0;
};

/// The value of a custom property that has none yet. All of them are equal.
class CEmptyDynamicPropertyValue final : public IDynamicPropertyValue
{
public:
    static constexpr const char* ClassId = "{161949FE-1A10-44e5-80F6-0B946CA65F5B}";

    std::unique_ptr<IDynamicPropertyValue> Clone() const override;
    bool IsEqual(const IDynamicPropertyValue& other) const override;

    const void* GetInterface(const char* id) const override;
    void* GetInterface(const char* id) override;

    const char* GetClassId() const override { return ClassId; }
    bool Serialize(Serialization::IWriteDataStream& /*stream*/) const override { return true; }
    bool DeSerialize(const Serialization::IReadDataStream& /*stream*/) override { return true; }
};
} // namespace Nuvrel::DataModel::Objects

template <>
inline constexpr const char* Nuvrel::Runtime::FixedInterfaceId<Nuvrel::DataModel::Objects::IDynamicPropertyValue> =
    "{DED55871-A4C3-4ccf-856E-9EBFB0637FD9}";
