#include "foundation/values/ValueHolder.h"

#include <cstring>

namespace Nuvrel::Core
{
namespace
{

bool AreSame(const char* first, const char* second)
{
    return first && second ? std::strcmp(first, second) == 0 : first == second;
}

} // namespace

std::unique_ptr<char[]> TValueHolder<const char*>::CopyOf(const char* text)
{
    if (!text)
    {
        return nullptr;
    }
    const std::size_t size = std::strlen(text) + 1;
    auto copy = std::make_unique_for_overwrite<char[]>(size);
    std::memcpy(copy.get(), text, size);
    return copy;
}

bool TValueHolder<const char*>::Set(const char* text)
{
    const bool changed = !AreSame(text, Get());
    // An equal text that is only borrowed is copied too, so that its owner is free of us after any Set.
    if (changed || !stored.IsOwned())
    {
        stored = CopyOf(text);
    }
    return changed;
}

bool TValueHolder<const char*>::SetPointer(Pointer text)
{
    const bool changed = !AreSame(text.Get(), Get());
    stored = std::move(text);
    return changed;
}

} // namespace Nuvrel::Core
