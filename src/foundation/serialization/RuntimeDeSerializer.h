#pragma once

#include "foundation/runtime/ObjectsFactory.h"
#include "foundation/serialization/Serializable.h"

#include <memory>

namespace Nuvrel::Serialization
{
/// What a reader of typed objects makes of an object that was stored as null.
enum class EStoredNull
{
    EmptySlot,  ///< The held object is released and the read succeeds.
    KeepObject, ///< The held object stays and the read succeeds.
    Fail,       ///< The held object stays and the read fails.
};

/// The part of reading a typed object that does not depend on the object's interface.
class CBaseRuntimeDeSerializer : public IDeSerialize
{
public:
    bool DeSerialize(const IReadDataStream& stream) final;

protected:
    explicit CBaseRuntimeDeSerializer(EStoredNull onNull) : onNull(onNull) {}

    /// Lets `object` read the content that was stored for the class `classId`.
    static bool ReadContent(const IReadDataStream& stream, const char* classId, IDeSerialize& object);

private:
    virtual ITypeSerializable* GetHeldObject() const = 0;
    virtual void ReleaseHeldObject() = 0;

    /// Creates an object of the class, reads its content and holds it when both succeeded.
    virtual bool ReadNewObject(const IReadDataStream& stream, const char* classId) = 0;

    EStoredNull onNull;
};

/// Reads a typed object, as `CTypeSerializer` wrote it, into an owning pointer to the interface `T`.
///
/// The held object is updated in place when it is of the stored class, or when an incremental stream names no class.
/// Otherwise a new object comes from the runtime factory and replaces the held one once it has been read in full:
/// a failed read never changes which object the slot holds.
template <class T>
class TRuntimeDeSerializer final : public CBaseRuntimeDeSerializer
{
public:
    /// `slot` must outlive the reader.
    explicit TRuntimeDeSerializer(std::unique_ptr<T>& slot, EStoredNull onNull = EStoredNull::EmptySlot)
        : CBaseRuntimeDeSerializer(onNull), slot(slot)
    {
    }

private:
    ITypeSerializable* GetHeldObject() const override { return slot.get(); }
    void ReleaseHeldObject() override { slot.reset(); }

    bool ReadNewObject(const IReadDataStream& stream, const char* classId) override
    {
        std::unique_ptr<T> object = Runtime::CreateObject<T>(classId);
        if (!object || !ReadContent(stream, classId, *object))
        {
            return false;
        }
        slot = std::move(object);
        return true;
    }

    std::unique_ptr<T>& slot;
};

/// Reads the typed object stored under `name` into `slot`; see `TRuntimeDeSerializer`.
template <class T>
bool ReadRuntimeObject(const IReadDataStream& stream, const char* name, std::unique_ptr<T>& slot,
                       EStoredNull onNull = EStoredNull::EmptySlot)
{
    TRuntimeDeSerializer<T> reader(slot, onNull);
    return stream.ReadObject(name, reader);
}
} // namespace Nuvrel::Serialization
