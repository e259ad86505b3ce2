#pragma once

#include "foundation/serialization/DataStream.h"

namespace Nuvrel::Serialization
{
/// An object that can write its state as named values.
class ISerialize
{
public:
    virtual ~ISerialize() = default;

    /// Attempts every write, even after one has failed, and returns whether all succeeded.
    virtual bool Serialize(IWriteDataStream& stream) const = 0;
};

/// An object that can restore its state from named values.
class IDeSerialize
{
public:
    virtual ~IDeSerialize() = default;

    /// Applies everything that can be read and returns whether that was all of it.
    /// A caller that needs all or nothing reads into a scratch object first.
    virtual bool DeSerialize(const IReadDataStream& stream) = 0;
};

/// An object that can be saved and restored.
class ISerializable : public virtual ISerialize, public virtual IDeSerialize
{
};

/// A serializable object that names its class, so that a reader can create another one through the runtime factory.
class ITypeSerializable : public virtual ISerializable
{
public:
    /// The identifier under which the concrete class is registered. It is stored in documents and must never change.
    virtual const char* GetClassId() const = 0;
};
} // namespace Nuvrel::Serialization
