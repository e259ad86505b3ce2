#pragma once

#include "foundation/events/EventProvider.h"
#include "foundation/text/CharString.h"
#include "plugin/presets/Preset.h"

namespace Nuvrel::Audio::Plugin
{

/// The extension of a preset file. Only this spelling is listed.
inline constexpr const char* PresetExtension = ".preset";

/// The root element of the state as XML, in a preset file and in the host's project alike. Readers accept any.
inline constexpr const char* StateRootName = "Preset";

/// The presets of one plug-in instance: those of the factory, followed by those of the user.
///
/// Any thread may call it, except the audio thread. None of its operations records an undo step.
class IPresetsManager
{
public:
    virtual ~IPresetsManager() = default;

    /// These never change.
    virtual IPresets& GetFactoryPresets() = 0;
    virtual const IPresetFolder& GetFactoryPresetsFolder() const = 0;

    /// Their contents are replaced by each refresh, and so must be walked on the thread that refreshes.
    virtual IPresets& GetUserPresets() = 0;
    virtual const IPresetFolder& GetUserPresetsFolder() const = 0;

    /// Scans the user's folder anew. The current preset keeps its number, which may now be that of another.
    virtual void RefreshPresets() = 0;

    /// The name that the state was last saved under. Never waits for a load to end.
    virtual Core::CCharString GetCurrentPresetName() const = 0;

    /// Both wrap around.
    virtual void SelectPreviousPreset() = 0;
    virtual void SelectNextPreset() = 0;

    /// Fired by every selection, save and load, on the thread that made it.
    virtual Core::IEventProvider& GetPresetChangedEventProvider() const = 0;

    /// Names the current preset after the file, writes it and refreshes. A file that the user's list then holds becomes
    /// the current preset, so that stepping moves from it. A failure leaves the name, the number and an earlier file as
    /// they were.
    virtual bool SavePresetFile(Core::CTextView path) = 0;

    /// False, with nothing changed, for a file that is not well-formed XML.
    virtual bool LoadPresetFile(Core::CTextView path) = 0;

    /// Saves "Default.preset" in the user's folder.
    virtual bool SaveAsDefaultPreset() = 0;

    /// Applies the preset "Default" from the top of the user's folder, or else from that of the factory. Without
    /// either, every input takes its default. Always true.
    virtual bool LoadDefaultPreset() = 0;

    /// Deletes the user's "Default.preset" and refreshes.
    virtual void ResetDefaultPreset() = 0;
};

} // namespace Nuvrel::Audio::Plugin
