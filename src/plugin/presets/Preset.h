#pragma once

#include "foundation/containers/Vector.h"
#include "foundation/values/Folder.h"

namespace Nuvrel::Audio::Plugin
{

/// A named state that the user can select. It belongs to one plug-in instance.
class IPreset
{
public:
    virtual ~IPreset() = default;

    /// Never null.
    virtual const char* GetName() const = 0;

    /// Makes this the current preset and loads it. One that cannot be read gives false, but is current all the same,
    /// so that stepping through the presets gets past it.
    virtual bool Apply() = 0;
};

using IPresets = Containers::IVector<IPreset>;

/// How a list of presets is arranged in a menu. The items are indexes into that list.
using IPresetFolder = Containers::IFolder<int>;

} // namespace Nuvrel::Audio::Plugin
