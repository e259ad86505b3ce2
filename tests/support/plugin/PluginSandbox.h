#pragma once

#include "plugin/internals/PackageInfo.h"
#include "plugin/settings/AudioPluginConfig.h"
#include "support/foundation/FakeEnvironment.h"

#include <optional>
#include <string_view>

namespace Nuvrel::Testing
{

/// What the instances of a plug-in share within a process, in a temporary folder: the data folder, the user's folders
/// and the preferences. It must outlive its instances.
class CPluginSandbox
{
public:
    /// The folders are settled by the first call of either function, so change `environment` before that.
    Audio::Plugin::IStaticSettings& GetSettings();
    const Audio::Plugin::IAudioPluginDataPath& GetPaths() { return GetSettings().GetDataPath(); }

    /// Writes a file, creating the folders on its way.
    static void Write(const Core::CFilePath& path, std::string_view bytes);

    CFakeEnvironment environment;

private:
    const Audio::Plugin::CPackageInfo package{"Test Maker", "Test Package", ""};
    std::optional<Audio::Plugin::TAudioPluginConfig<Audio::Plugin::CAudioPluginDllFilePaths>> config;
};

} // namespace Nuvrel::Testing
