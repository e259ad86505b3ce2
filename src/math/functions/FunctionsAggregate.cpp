/*
 * Keeps the list of functions behind an aggregate: it copies the slots deeply, stores and restores
 * them, and brings them up to date from another aggregate. Copying goes through `CloneFunctions`,
 * which makes every filled slot an owning one. `DeSerialize` and `AssignSlotsFrom` instead try to
 * reuse the functions that are already there.
 */
#include "math/functions/FunctionsAggregate.h"

#include "foundation/ownership/OwnershipWithClone.h"
#include "foundation/serialization/SerializerFunction.h"
#include "foundation/serialization/VectorSerializer.h"

#include <algorithm>
#include <iterator>

namespace Nuvrel::Math
{
namespace
{
constexpr const char* FunctionsKey = "functions";
constexpr const char* ItemPrefix = "item";

template <class Interface>
std::unique_ptr<Interface> CloneOf(const Core::TOwnership<const Interface>& slot)
{
    // An empty slot stays empty in the copy, so the indices keep their meaning.
    return slot ? slot->Clone() : nullptr;
}
} // namespace

// A negative count gives no slots; converted to the vector's unsigned size it would be enormous.
template <class Interface>
TNFunctionsAggregate<Interface>::TNFunctionsAggregate(int count) : functions(std::max(count, 0))
{
}

template <class Interface>
TNFunctionsAggregate<Interface>::TNFunctionsAggregate(const TNFunctionsAggregate& other)
    : functions(other.CloneFunctions())
{
}

template <class Interface>
TNFunctionsAggregate<Interface>& TNFunctionsAggregate<Interface>::operator=(const TNFunctionsAggregate& other)
{
    // The clones are complete before the old slots go, so assigning an aggregate to itself works,
    // though its borrowed functions become owned clones.
    functions = other.CloneFunctions();
    return *this;
}

template <class Interface>
void TNFunctionsAggregate<Interface>::SetCount(int count)
{
    functions.resize(std::max(count, 0));
}

template <class Interface>
void TNFunctionsAggregate<Interface>::SetFunction(int index, Slot function)
{
    // When the index is out of range, a function passed with its ownership is destroyed on return.
    if (index >= 0 && index < GetCount())
    {
        functions[index] = std::move(function);
    }
}

template <class Interface>
bool TNFunctionsAggregate<Interface>::Serialize(Serialization::IWriteDataStream& stream) const
{
    std::vector<Serialization::CTypeSerializer> items;
    for (const Slot& slot : functions)
    {
        // An empty slot adds an entry as well, which keeps the positions of those after it.
        items.emplace_back(slot.Get());
    }
    return stream.WriteObject(FunctionsKey, Serialization::TVectorSerializer(items, ItemPrefix));
}

template <class Interface>
bool TNFunctionsAggregate<Interface>::DeSerialize(const Serialization::IReadDataStream& stream)
{
    std::vector<std::unique_ptr<Interface>> items;
    // The reader updates functions in place, so it works on a list of its own that holds them as
    // non-constant. The slots are cleared next, which is why a failed read leaves none.
    std::ranges::transform(functions, std::back_inserter(items), Core::TakeOrClone<Interface>);
    functions.clear();

    // A difference lacks the count when only items changed. The vector reader then updates them, yet answers false.
    const bool read = ReadObject(stream, FunctionsKey, Serialization::TDynamicVectorDeSerializer(items, ItemPrefix));
    if (!read && !stream.IsIncremental())
    {
        return false;
    }
    std::ranges::move(items, std::back_inserter(functions));
    return true;
}

template <class Interface>
void TNFunctionsAggregate<Interface>::AssignSlotsFrom(const TNFunctionsAggregate& other)
{
    // Without this, a borrowed slot would be replaced by a clone of its own function.
    if (&other == this)
    {
        return;
    }
    functions.resize(other.functions.size());
    for (std::size_t index = 0; index < functions.size(); ++index)
    {
        Slot& slot = functions[index];
        const Interface* source = other.functions[index].Get();
        // An owned function is constant only for the sake of borrowed ones, as in TakeOrClone.
        Interface* const owned = slot.IsOwned() ? const_cast<Interface*>(slot.Get()) : nullptr;
        // If the slot owns a `CConstantFunction` of 2 and the source is one of 5, the slot's
        // object just takes the value 5. A source of another class makes it decline, and the slot
        // gets a clone.
        if (!source)
        {
            slot = nullptr;
        }
        else if (!owned || !owned->AssignFrom(*source))
        {
            slot = source->Clone();
        }
    }
}

template <class Interface>
auto TNFunctionsAggregate<Interface>::CloneFunctions() const -> std::vector<Slot>
{
    std::vector<Slot> clones;
    clones.reserve(functions.size());
    std::ranges::transform(functions, std::back_inserter(clones), CloneOf<Interface>);
    return clones;
}

// Matches the `extern template` in the header, which keeps other files from instantiating the
// class themselves.
template class TNFunctionsAggregate<IFunction>;
} // namespace Nuvrel::Math
