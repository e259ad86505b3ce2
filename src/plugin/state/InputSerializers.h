#pragma once

#include "foundation/serialization/Serializable.h"
#include "plugin/internals/PluginObjectLists.h"

/// \file
/// Adapters that store a list of inputs as "count" and one value for each input, or as nothing if the list is empty.
/// Each borrows its list for one write or read.
///
/// An input that a document lacks takes its default; one that an undo step lacks stays as it is. The stored count is
/// not used, so the document of a plug-in with more or fewer inputs fills those that both have. A read fails only for
/// a complete document without any count, and applies its values even then.

namespace Nuvrel::Audio::Plugin
{

/// Stores parameters under "p0", "p1" and so on. Each is loaded as a gesture, and limited to its range.
class CInputParamsSerializer final : public Serialization::ISerializable
{
public:
    explicit CInputParamsSerializer(IInputParams& list) : params(list) {}

    bool Serialize(Serialization::IWriteDataStream& stream) const override;
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

    /// Whether each value that a read would apply is a number, or missing (`HoldsNumberOrNothing`).
    bool HoldsOnlyNumbers(const Serialization::IReadDataStream& stream) const;

private:
    IInputParams& params;
};

/// Writes strings under "s0", "s1" and so on, and the other kinds as typed objects under "obj0", "obj1" and so on.
template <class T>
class TInputObjectsSerializer final : public Serialization::ISerialize
{
public:
    explicit TInputObjectsSerializer(const TIInputObjects<T>& list) : objects(list) {}

    bool Serialize(Serialization::IWriteDataStream& stream) const override;

private:
    const TIInputObjects<T>& objects;
};

/// Reads what `TInputObjectsSerializer` wrote. An object that is null, damaged or of an unknown class gives way to
/// the default.
template <class T>
class TInputObjectsDeSerializer final : public Serialization::IDeSerialize
{
public:
    /// Custom properties that depend on a sample rate are brought to `rate`, unless that is 0.
    explicit TInputObjectsDeSerializer(TIInputObjects<T>& list, double rate = 0) : objects(list), sampleRate(rate) {}

    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

private:
    TIInputObjects<T>& objects;
    double sampleRate;
};

using CInputStringsSerializer = TInputObjectsSerializer<DataModel::StringValue>;
using CInputStringsDeSerializer = TInputObjectsDeSerializer<DataModel::StringValue>;

} // namespace Nuvrel::Audio::Plugin
