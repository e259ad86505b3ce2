#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Nuvrel::Core
{
class CCharString;
}

namespace Nuvrel::Serialization
{
class IDeSerialize;
class ISerialize;

/// Named values that an object reads its state from, wherever they are kept: a preset, a project or an undo step.
///
/// Names are case-sensitive and never null. A read that returns false leaves its output untouched.
class IReadDataStream
{
public:
    virtual ~IReadDataStream() = default;

    /// True when the stream holds only what changed. A missing name then means "keep the current value", not "lost".
    virtual bool IsIncremental() const = 0;

    /// True when the stream holds no value at all, of any name.
    virtual bool IsEmpty() const = 0;

    /// Lets `object` read the values nested under `name` and returns its result; false when there are none.
    /// An object that fails keeps whatever it could read.
    virtual bool ReadObject(const char* name, IDeSerialize& object) const = 0;

    virtual bool ReadData(const char* name, std::vector<std::byte>& data) const = 0;
    virtual bool ReadString(const char* name, Core::CCharString& text) const = 0;

    /// A text stream answers true for a malformed number and leaves `value` alone: initialise it first.
    /// The same holds for the three reads below.
    virtual bool ReadDouble(const char* name, double& value) const = 0;
    virtual bool ReadFloat(const char* name, float& value) const = 0;
    virtual bool ReadInt(const char* name, int& value) const = 0;
    virtual bool ReadBool(const char* name, bool& value) const = 0;
};

/// Named values that an object writes its state to.
///
/// Every write copies what it is given, replaces an earlier value of that name and returns success.
class IWriteDataStream
{
public:
    virtual ~IWriteDataStream() = default;

    /// Lets `object` write its values, nested under `name`, and returns its result.
    virtual bool WriteObject(const char* name, const ISerialize& object) = 0;

    virtual bool WriteData(const char* name, std::span<const std::byte> data) = 0;
    virtual bool WriteString(const char* name, const char* text) = 0;
    virtual bool WriteDouble(const char* name, double value) = 0;
    virtual bool WriteFloat(const char* name, float value) = 0;
    virtual bool WriteInt(const char* name, int value) = 0;
    virtual bool WriteBool(const char* name, bool value) = 0;
};

/// A stream that gives back what was written to it.
class IReadWriteDataStream : public virtual IReadDataStream, public virtual IWriteDataStream
{
};
} // namespace Nuvrel::Serialization
