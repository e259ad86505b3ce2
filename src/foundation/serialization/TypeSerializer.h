#pragma once

#include "foundation/serialization/Serializable.h"

#include <string>

namespace Nuvrel::Serialization
{
/// The keys of a typed object: the stored form of a member whose class is chosen at run time.
namespace TypedObjectKeys
{
inline constexpr const char* IsNull = "isNull";
inline constexpr const char* Type = "type";

/// Readers fall back to this key when the one of `ContentOf` fails.
inline constexpr const char* PlainContent = "content";

/// The key of the object's own values. It differs from class to class, so that the difference between two undo
/// steps never mixes the values of two classes.
std::string ContentOf(const char* classId);
} // namespace TypedObjectKeys

/// Writes a typed object: whether it is null, its class identifier and its content. `TRuntimeDeSerializer` reads it.
class CTypeSerializer final : public ISerialize
{
public:
    /// `object` is borrowed and may be null.
    explicit CTypeSerializer(const ITypeSerializable* object = nullptr) : object(object) {}

    bool Serialize(IWriteDataStream& stream) const override;

private:
    const ITypeSerializable* object;
};

/// Writes `object`, which may be null, as a typed object under `name`.
bool SerializeTypedChild(IWriteDataStream& stream, const char* name, const ITypeSerializable* object);
} // namespace Nuvrel::Serialization
