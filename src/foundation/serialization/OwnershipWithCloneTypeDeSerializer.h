#pragma once

#include "foundation/ownership/OwnershipWithClone.h"
#include "foundation/serialization/RuntimeDeSerializer.h"
#include "foundation/serialization/TypeDeSerializerTester.h"

#include <memory>
#include <utility>

namespace Nuvrel::Serialization
{
/// Reads a typed object into a holder whose object may be borrowed.
///
/// A borrowed object is never modified: what only changes it is applied to a clone. After a successful read the holder
/// owns its object. After a failed one, which includes a stored null, it holds the same object as before, and the
/// result is whether the stream is incremental.
template <class T>
class TOwnershipWithCloneTypeDeSerializer final : public IDeSerialize
{
public:
    /// `holder` must outlive the reader.
    explicit TOwnershipWithCloneTypeDeSerializer(Core::TOwnership<const T>& holder) : holder(holder) {}

    bool DeSerialize(const IReadDataStream& stream) override
    {
        const bool owned = holder.IsOwned();
        std::unique_ptr<T> target = owned ? Core::TakeOrClone(holder) : CloneIfPartial(stream);
        const bool read = TRuntimeDeSerializer<T>(target, EStoredNull::Fail).DeSerialize(stream);
        if (read || owned)
            holder = std::move(target);
        return read || stream.IsIncremental();
    }

private:
    std::unique_ptr<T> CloneIfPartial(const IReadDataStream& stream) const
    {
        CTypeDeSerializerTester tester;
        tester.DeSerialize(stream);
        return holder && tester.IsPartial() ? holder->Clone() : nullptr;
    }

    Core::TOwnership<const T>& holder;
};
} // namespace Nuvrel::Serialization
