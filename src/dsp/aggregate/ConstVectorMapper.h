#pragma once

#include "foundation/containers/Vector.h"

#include <vector>

namespace Nuvrel::Audio::DSP
{

/// A list whose items live in other lists, which must outlive it.
template <class IInfo, class IVectorOfInfo = Containers::IConstVector<IInfo>>
class TConstVectorMapper final : public virtual IVectorOfInfo
{
public:
    int GetCount() const override { return static_cast<int>(entries.size()); }
    const IInfo* GetItem(int index) const override { return entries[index].source->GetItem(entries[index].index); }

    void Append(const IVectorOfInfo& source, int index) { entries.push_back({&source, index}); }

    /// For a copy: takes from a copied list what was taken from its original.
    void ReplaceSource(const IVectorOfInfo& original, const IVectorOfInfo& copy)
    {
        for (CEntry& entry : entries)
        {
            if (entry.source == &original)
                entry.source = &copy;
        }
    }

private:
    struct CEntry
    {
        const IVectorOfInfo* source;
        int index;
    };

    std::vector<CEntry> entries;
};

} // namespace Nuvrel::Audio::DSP
