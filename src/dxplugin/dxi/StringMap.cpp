/*
 * Stores names in a map sorted by index and hands them to a host through calls that report failure
 * as a result code. A host can ask for one index directly, or walk the list by taking a first
 * position and passing it back until it becomes 0. The walk keeps its whole state in that
 * position, so the list remembers nothing about its readers.
 */
#include "dxplugin/dxi/StringMap.h"

#include <algorithm>
#include <cstring>

namespace NuvrelExt::DXPlugin
{

namespace
{

/// A walk through the list stands on the index that comes next, plus one, so that 0 is no place. The entry is then
/// the first at or after that index, which stays right when names are added or removed during the walk.
NameListPosition PositionOf(int index)
{
    // Index 0 becomes position 1 and index 7 becomes position 8.
    return static_cast<NameListPosition>(static_cast<std::uint32_t>(index)) + 1;
}

int IndexAt(NameListPosition position)
{
    return static_cast<int>(static_cast<std::uint32_t>(position - 1));
}

} // namespace

void CopyCutText(const std::string& text, char* buffer, int size)
{
    if (size <= 0)
        return;
    // One character is kept for the terminator: "Trumpet" with a size of 4 copies 3 characters and
    // gives "Tru".
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
}

CStringMap::CStringMap(std::string title, int range) : title(std::move(title)), range(range) {}

void CStringMap::AddName(int index, std::string name)
{
    names.insert_or_assign(index, std::move(name));
}

void CStringMap::RemoveName(int index)
{
    names.erase(index);
}

void CStringMap::Clear()
{
    names.clear();
}

STDMETHODIMP CStringMap::GetTitle(char* buffer, int size)
{
    return CatchAll([&] {
        if (!buffer)
            return E_POINTER;
        CopyCutText(title, buffer, size);
        return S_OK;
    });
}

STDMETHODIMP CStringMap::GetIndexRange(int* result)
{
    return CatchAll([&] {
        if (!result)
            return E_POINTER;
        *result = range;
        return S_OK;
    });
}

STDMETHODIMP CStringMap::GetNameAt(int index, char* buffer, int size)
{
    return CatchAll([&] {
        if (!buffer && size > 0)
            return E_POINTER;
        if (index < 0 || index >= range)
            return E_INVALIDARG;
        // An index in range without a name gives an empty text and S_OK, whereas FindName answers
        // S_FALSE and leaves the buffer alone.
        if (buffer)
        {
            const auto found = names.find(index);
            CopyCutText(found != names.end() ? found->second : std::string(), buffer, size);
        }
        return S_OK;
    });
}

STDMETHODIMP CStringMap::GetCount(int* count)
{
    return CatchAll([&] {
        if (!count)
            return E_POINTER;
        *count = static_cast<int>(names.size());
        return S_OK;
    });
}

STDMETHODIMP CStringMap::GetFirstPosition(NameListPosition* position)
{
    return CatchAll([&] {
        if (!position)
            return E_POINTER;
        *position = names.empty() ? 0 : PositionOf(names.begin()->first);
        return S_OK;
    });
}

STDMETHODIMP CStringMap::GetNextName(NameListPosition* position, int* index, char* buffer, int size)
{
    return CatchAll([&] {
        if (!position || (!buffer && size > 0))
            return E_POINTER;
        if (*position == 0)
            return S_FALSE;
        // With names at 3 and 7, reading 3 leaves position 8. If 7 is then removed and 9 added,
        // the search from 7 finds 9 and the walk goes on.
        const auto entry = names.lower_bound(IndexAt(*position));
        if (entry == names.end())
            return S_FALSE;
        if (index)
            *index = entry->first;
        if (buffer)
            CopyCutText(entry->second, buffer, size);
        // The last name still returns S_OK but sets the position to 0, so the end shows as S_FALSE
        // on the call after it.
        const auto next = std::next(entry);
        *position = next != names.end() ? PositionOf(next->first) : 0;
        return S_OK;
    });
}

STDMETHODIMP CStringMap::FindName(int index, char* buffer, int size)
{
    return CatchAll([&] {
        if (!buffer && size > 0)
            return E_POINTER;
        const auto found = names.find(index);
        if (found == names.end())
            return S_FALSE;
        if (buffer)
            CopyCutText(found->second, buffer, size);
        return S_OK;
    });
}

} // namespace NuvrelExt::DXPlugin
