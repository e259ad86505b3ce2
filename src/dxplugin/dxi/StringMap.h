#pragma once

#include "dxplugin/dxi/StandaloneObject.h"
#include "dxplugin/interfaces/HostInterfaces.h"

#include <map>
#include <string>

namespace NuvrelExt::DXPlugin
{

/// A list of names by number, as a host reads it: patches, notes, controllers and the like.
///
/// Indexes run from 0 to the range less one; any of them may lack a name. Texts that go out are cut to the caller's
/// buffer and always terminated. The list is filled by its instrument before the host sees it, and read afterwards
/// on the host's COM thread; it takes no lock.
class CStringMap final : public TStandaloneObject<CStringMap, IMfxNameList2, IMfxNameList>
{
public:
    /// The ranges that hosts expect: one of each MIDI data byte, and one of two of them.
    static constexpr int ByteRange = 128;
    static constexpr int WordRange = 0x3FFF;

    CStringMap(std::string title, int range);

    /// Replaces the name of an index that has one already.
    void AddName(int index, std::string name);
    void RemoveName(int index);
    void Clear();

    STDMETHODIMP GetTitle(char* buffer, int size) override;
    STDMETHODIMP GetIndexRange(int* range) override;
    STDMETHODIMP GetNameAt(int index, char* buffer, int size) override;

    STDMETHODIMP GetCount(int* count) override;
    STDMETHODIMP GetFirstPosition(NameListPosition* position) override;
    STDMETHODIMP GetNextName(NameListPosition* position, int* index, char* buffer, int size) override;
    STDMETHODIMP FindName(int index, char* buffer, int size) override;

private:
    friend TStandaloneObject;
    ~CStringMap() = default;

    std::map<int, std::string> names;
    const std::string title;
    const int range;
};

/// Copies a text into a caller's buffer of `size` characters, terminator included, cutting what does not fit.
/// Nothing is written when `size` is not positive.
void CopyCutText(const std::string& text, char* buffer, int size);

} // namespace NuvrelExt::DXPlugin
