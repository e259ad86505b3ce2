#pragma once

#include "SkinEngine/model/SkinDynamicObjectsDictionary.h"
#include "foundation/serialization/SerializableNamedValue.h"

#include <list>

namespace Nuvrel::AppEngine
{
/// A snapshot of the persistent objects of a skin model: a plain value, which shares nothing with the model.
///
/// Each list is kept sorted by name, so that two snapshots of one model differ only where their values do.
class CSkinModelState final : public virtual Serialization::ISerializable
{
public:
    template <class T>
    using TValues = std::list<Serialization::TSerializableNamedValue<T>>;

    /// A null object leaves the model's value as it is.
    template <class T>
    using TObjects = std::list<Serialization::TSerializableNamedTypedPointer<T>>;

    void Clear();

    /// Becomes the values and counts of the writable objects in the dictionary.
    void CopyFrom(const ISkinDynamicObjectsDictionary& objects);

    /// Sets the counts of the collections, which may bring more objects, and then the values. A name that the
    /// dictionary does not have as a writable object of that kind is skipped.
    ///
    /// Unless the snapshot is `incremental`, objects that it does not mention go back to their defaults.
    /// Collections never do.
    void ApplyTo(const ISkinDynamicObjectsDictionary& objects, bool incremental) const;

    bool Serialize(Serialization::IWriteDataStream& stream) const override;

    /// An incremental stream changes the present elements by position: fill the snapshot from the model first.
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

    TValues<double> params;
    TObjects<Math::IFunction> curves;
    TObjects<Math::IBinaryFunction> surfaces;
    TValues<Core::CCharString> strings;
    TObjects<DataModel::Objects::IDynamicPropertyValue> properties;
    TValues<int> collectionCounts; ///< Each is named with the identifier of its collection and ".count".

private:
    void Sort();
    void ApplyCounts(const ISkinDynamicObjectsDictionary& objects) const;
    void ResetUnmentioned(const ISkinDynamicObjectsDictionary& objects) const;
};
} // namespace Nuvrel::AppEngine
