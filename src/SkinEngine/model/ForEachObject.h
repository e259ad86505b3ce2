#pragma once

#include "foundation/runtime/DynamicObject.h"
#include "foundation/runtime/DynamicObjectsDictionary.h"
#include "foundation/text/CharString.h"

#include <vector>

namespace Nuvrel::AppEngine
{
/// Calls `visit(const char* name, IDynamicObject& object)` for the entries of a dictionary, in no particular order.
///
/// The visitor may change the dictionary, as writing to any object can through the count of a collection. Entries
/// that have gone by their turn are skipped, and new names are not visited.
template <class Visitor>
void ForEachObject(const Runtime::IDynamicObjectsDictionary& dictionary, Visitor visit)
{
    std::vector<Core::CCharString> names;
    const auto iterator = dictionary.CreateNamesIterator();
    for (iterator->First(); !iterator->IsEnd(); iterator->Next())
        names.emplace_back(iterator->GetCurrent());

    for (const Core::CCharString& name : names)
    {
        if (Runtime::IDynamicObject* const object = dictionary.Find(name.GetCString()))
            visit(name.GetCString(), *object);
    }
}
} // namespace Nuvrel::AppEngine
