#pragma once

#include "foundation/serialization/StoredValue.h"
#include "foundation/text/CharString.h"

#include <memory>
#include <type_traits>
#include <utility>

/// \file
/// Elements of stored lists (see `StdContainerSerializer.h`) that pair a name with a value.

namespace Nuvrel::Serialization
{
/// What the named elements share: the two fields and their keys. Reading keeps a field whose key is absent.
template <class T>
class TNamedElement : public ISerializable
{
public:
    TNamedElement() = default;
    TNamedElement(Core::CCharString name, T value) : name(std::move(name)), value(std::move(value)) {}

    bool Serialize(IWriteDataStream& stream) const final
    {
        const bool nameWritten = stream.WriteString(NameKey, name.GetCString());
        return WriteHeldValue(stream) && nameWritten;
    }

    /// An incremental stream may omit either key, except from a named number, which then reports failure.
    bool DeSerialize(const IReadDataStream& stream) final
    {
        const bool nameRead = stream.ReadString(NameKey, name);
        const bool valueRead = ReadHeldValue(stream);
        return (nameRead && valueRead) || (!std::is_arithmetic_v<T> && stream.IsIncremental());
    }

    Core::CCharString name;
    T value{};

protected:
    static constexpr const char* NameKey = "name";
    static constexpr const char* ValueKey = "value";

private:
    virtual bool WriteHeldValue(IWriteDataStream& stream) const = 0;
    virtual bool ReadHeldValue(const IReadDataStream& stream) = 0;
};

/// A named `int`, `double` or `Core::CCharString`.
template <class T>
class TSerializableNamedValue final : public TNamedElement<T>
{
public:
    using TNamedElement<T>::TNamedElement;

private:
    bool WriteHeldValue(IWriteDataStream& stream) const override
    {
        return WriteValue(stream, this->ValueKey, this->value);
    }

    bool ReadHeldValue(const IReadDataStream& stream) override
    {
        return ReadValue(stream, this->ValueKey, this->value);
    }
};

/// A named, owned object of any class that implements `T`, stored as a typed object.
/// It is null after a complete stream from which it could not be read.
template <class T>
class TSerializableNamedTypedPointer final : public TNamedElement<std::unique_ptr<T>>
{
public:
    using TNamedElement<std::unique_ptr<T>>::TNamedElement;

private:
    bool WriteHeldValue(IWriteDataStream& stream) const override
    {
        return WriteValue(stream, this->ValueKey, this->value);
    }

    bool ReadHeldValue(const IReadDataStream& stream) override
    {
        return ReadValueOr(stream, this->ValueKey, this->value, nullptr);
    }
};

/// A named, owned object of exactly the class `T`. A null one cannot be written; reading creates one first.
template <class T>
class TSerializableNamedPointer final : public TNamedElement<std::unique_ptr<T>>
{
public:
    using TNamedElement<std::unique_ptr<T>>::TNamedElement;

private:
    bool WriteHeldValue(IWriteDataStream& stream) const override
    {
        return this->value && stream.WriteObject(this->ValueKey, *this->value);
    }

    bool ReadHeldValue(const IReadDataStream& stream) override
    {
        if (!this->value)
            this->value = std::make_unique<T>();
        return stream.ReadObject(this->ValueKey, *this->value);
    }
};
} // namespace Nuvrel::Serialization
