#pragma once

namespace Nuvrel::Audio::Plugin
{

/// The switches that a product sets once for all of its instances.
struct PluginFlags
{
    /// Carried to the editor; the framework gives it no meaning.
    bool reservedFlag = false;

    /// False for a plug-in that writes nothing into the host's project or into preset files. It still reads both.
    bool saveStateInHost = true;
};

} // namespace Nuvrel::Audio::Plugin
