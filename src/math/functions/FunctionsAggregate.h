#pragma once

#include "foundation/containers/Count.h"
#include "foundation/ownership/Ownership.h"
#include "math/Function.h"

#include <memory>
#include <vector>

namespace Nuvrel::Math
{
/// The base of the functions that are made of a list of other functions. It exists for `IFunction`.
///
/// A slot is empty, owns its function or borrows it. Borrowing lets an aggregate follow functions that keep changing;
/// they must outlive it. A copy, and an aggregate that was read from a stream, own all of their functions.
template <class Interface>
class TNFunctionsAggregate : public Interface, public virtual Containers::ICount
{
public:
    using Slot = Core::TOwnership<const Interface>;

    /// Starts with `count` empty slots.
    explicit TNFunctionsAggregate(int count = 0);

    /// `Clone` for a caller that goes on to fill the slots of the copy.
    virtual std::unique_ptr<TNFunctionsAggregate> CloneAggregate() const = 0;

    int GetCount() const final { return static_cast<int>(functions.size()); }

    /// Keeps the leading slots; new ones are empty.
    void SetCount(int count) final;

    /// Owns a `std::unique_ptr`, borrows a reference, and empties the slot for null.
    /// Nothing is stored for an index outside the slots.
    void SetFunction(int index, Slot function);

    /// Null for an empty slot.
    const Interface* GetFunction(int index) const { return functions[index].Get(); }

    bool Serialize(Serialization::IWriteDataStream& stream) const final;

    /// An incremental stream changes what it can and always succeeds. Any other leaves no slot behind if it fails.
    bool DeSerialize(const Serialization::IReadDataStream& stream) final;

protected:
    TNFunctionsAggregate(const TNFunctionsAggregate& other);
    TNFunctionsAggregate(TNFunctionsAggregate&&) = default;
    TNFunctionsAggregate& operator=(const TNFunctionsAggregate& other);
    TNFunctionsAggregate& operator=(TNFunctionsAggregate&&) = default;

    /// Makes the slots what those of a copy of `other` would be. A function that a slot owns takes on the other's in
    /// place where it can, so that a copy that is kept up to date need not allocate; a borrowed one is never changed,
    /// and its slot takes a clone, as does any slot whose function declines. For a derived class that holds nothing
    /// but its slots, this is all of `AssignFrom`.
    void AssignSlotsFrom(const TNFunctionsAggregate& other);

private:
    std::vector<Slot> CloneFunctions() const;

    std::vector<Slot> functions;
};

extern template class TNFunctionsAggregate<IFunction>;
} // namespace Nuvrel::Math
