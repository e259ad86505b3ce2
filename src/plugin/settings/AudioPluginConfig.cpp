#include "plugin/settings/AudioPluginConfig.h"

namespace Nuvrel::Audio::Plugin
{

IStaticSettings& GetStaticSettings(const IPackageInfo* package)
{
    static TAudioPluginConfig<CAudioPluginDllFilePaths> config(package);
    return config;
}

} // namespace Nuvrel::Audio::Plugin
