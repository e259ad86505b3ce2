/*
 * Tests, sets, clears and copies lists of change flags, one item at a time.
 */
#include "dsp/properties/ChangeFlags.h"

#include <algorithm>

namespace Nuvrel::Audio::DSP
{
bool IsAnyFlagSet(const IConstChangeFlags& flags)
{
    for (int index = 0; index < flags.GetCount(); ++index)
    {
        if (flags.GetItem(index)->IsDirty())
        {
            return true;
        }
    }
    return false;
}

void SetAllFlags(IChangeFlags& flags)
{
    for (int index = 0; index < flags.GetCount(); ++index)
    {
        flags.GetItem(index)->SetDirty();
    }
}

void ClearAllFlags(IChangeFlags& flags)
{
    for (int index = 0; index < flags.GetCount(); ++index)
    {
        flags.GetItem(index)->ClearDirty();
    }
}

void CChangeFlags::SetCount(int count)
{
    // A negative count gives an empty list, as `resize` would take it for a huge size. The flags
    // that remain keep their states.
    flags.resize(std::max(count, 0));
}

void CChangeFlags::Assign(const IConstChangeFlags& source)
{
    // Resizing keeps old states, so the loop has to clear flags as well as set them.
    SetCount(source.GetCount());
    for (int index = 0; index < GetCount(); ++index)
    {
        if (source.GetItem(index)->IsDirty())
        {
            flags[index].SetDirty();
        }
        else
        {
            flags[index].ClearDirty();
        }
    }
}
} // namespace Nuvrel::Audio::DSP
