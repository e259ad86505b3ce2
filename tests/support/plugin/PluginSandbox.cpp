/*
 * Builds the settings on first request and hands out the same object afterwards; a file that
 * cannot be written fails the test.
 */
#include "support/plugin/PluginSandbox.h"

#include "foundation/system/Files.h"

#include <gtest/gtest.h>

namespace Nuvrel::Testing
{

Audio::Plugin::IStaticSettings& CPluginSandbox::GetSettings()
{
    return config ? *config : config.emplace(&package);
}

void CPluginSandbox::Write(const Core::CFilePath& path, std::string_view bytes)
{
    EXPECT_TRUE(System::CreateFolderPath(path.GetFolder()) && System::SaveFile(path, bytes)) << path.GetCString();
}

} // namespace Nuvrel::Testing
