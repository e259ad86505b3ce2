#pragma once

#include "foundation/serialization/Serializable.h"

namespace Nuvrel::Serialization
{
/// One value of any of the kinds that a stream stores.
///
/// A getter succeeds only for the kind that is held, without conversions, and otherwise leaves its output untouched.
class IConstDataHolder
{
public:
    virtual ~IConstDataHolder() = default;

    /// Lets `object` read the nested values and returns its result.
    virtual bool GetObject(IDeSerialize& object) const = 0;

    virtual bool GetData(std::vector<std::byte>& data) const = 0;
    virtual bool GetString(Core::CCharString& text) const = 0;
    virtual bool GetDouble(double& value) const = 0;
    virtual bool GetFloat(float& value) const = 0;
    virtual bool GetInt(int& value) const = 0;
    virtual bool GetBool(bool& value) const = 0;
};

/// A value that can be replaced by a copy of another, of any kind.
class IDataHolder : public virtual IConstDataHolder
{
public:
    /// Holds what `object` writes, even when that is not all of its state, and returns the object's result.
    virtual bool SetObject(const ISerialize& object) = 0;

    virtual bool SetData(std::span<const std::byte> data) = 0;
    virtual bool SetString(const char* text) = 0;
    virtual bool SetDouble(double value) = 0;
    virtual bool SetFloat(float value) = 0;
    virtual bool SetInt(int value) = 0;
    virtual bool SetBool(bool value) = 0;
};
} // namespace Nuvrel::Serialization
