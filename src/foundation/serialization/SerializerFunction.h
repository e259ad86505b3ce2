#pragma once

#include "foundation/serialization/Serializable.h"

#include <utility>

namespace Nuvrel::Serialization
{
/// Presents a callable as an `ISerialize`, for a nested record that needs no class of its own:
///
///     stream.WriteObject("size", TSerializerFunction([&](IWriteDataStream& size) { return size.WriteInt("x", x); }));
template <class Function>
class TSerializerFunction final : public ISerialize
{
public:
    explicit TSerializerFunction(Function function) : function(std::move(function)) {}

    bool Serialize(IWriteDataStream& stream) const override { return function(stream); }

private:
    Function function;
};

/// Presents a callable that takes an `IReadDataStream` as an `IDeSerialize`.
template <class Function>
class TDeSerializerFunction final : public IDeSerialize
{
public:
    explicit TDeSerializerFunction(Function function) : function(std::move(function)) {}

    bool DeSerialize(const IReadDataStream& stream) override { return function(stream); }

private:
    Function function;
};

/// `IReadDataStream::ReadObject` for an adapter that is built in the call.
inline bool ReadObject(const IReadDataStream& stream, const char* name, IDeSerialize&& adapter)
{
    return stream.ReadObject(name, adapter);
}
} // namespace Nuvrel::Serialization
