#pragma once

#include "foundation/containers/Vector.h"
#include "foundation/values/Dirty.h"

#include <vector>

namespace Nuvrel::Audio::DSP
{
/// One flag for each value of a list, set while that value is new to its reader.
using IConstChangeFlags = Containers::IConstVector<Core::IDirty>;
using IChangeFlags = Containers::IVector<Core::IDirty>;

bool IsAnyFlagSet(const IConstChangeFlags& flags);
void SetAllFlags(IChangeFlags& flags);
void ClearAllFlags(IChangeFlags& flags);

/// A resizable list of flags, which start out clear. Only a count beyond all earlier ones allocates.
class CChangeFlags final : public virtual IChangeFlags, public virtual Containers::ICount
{
public:
    CChangeFlags() = default;
    explicit CChangeFlags(int count) { SetCount(count); }

    int GetCount() const override { return static_cast<int>(flags.size()); }
    void SetCount(int count) override;
    const Core::IDirty* GetItem(int index) const override { return &flags[index]; }
    Core::IDirty* GetItem(int index) override { return &flags[index]; }

    /// Takes the count and the states of `source`.
    void Assign(const IConstChangeFlags& source);

private:
    std::vector<Core::CDirty> flags;
};
} // namespace Nuvrel::Audio::DSP
