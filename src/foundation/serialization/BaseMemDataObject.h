#pragma once

#include "foundation/serialization/DataHolder.h"

namespace Nuvrel::Serialization
{
/// The reading half of the streams that keep their values in memory.
///
/// A value is read as the kind it was written with or not at all: an integer does not read as a float.
class CBaseMemDataObject : public IReadWriteDataStream
{
public:
    bool HasValue(const char* name) const { return Find(name) != nullptr; }

    bool ReadObject(const char* name, IDeSerialize& object) const final;
    bool ReadData(const char* name, std::vector<std::byte>& data) const final;
    bool ReadString(const char* name, Core::CCharString& text) const final;
    bool ReadDouble(const char* name, double& value) const final;
    bool ReadFloat(const char* name, float& value) const final;
    bool ReadInt(const char* name, int& value) const final;
    bool ReadBool(const char* name, bool& value) const final;

private:
    /// Null when there is no value of that name.
    virtual const IConstDataHolder* Find(const char* name) const = 0;

    template <class Output>
    bool Read(const char* name, bool (IConstDataHolder::*get)(Output&) const, Output& output) const;
};
} // namespace Nuvrel::Serialization
