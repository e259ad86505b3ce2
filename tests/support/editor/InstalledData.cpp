#include "support/editor/InstalledData.h"

#include "foundation/system/Files.h"
#include "foundation/system/windows/Win32.h"
#include "support/plugin/PluginSandbox.h"

#include <gtest/gtest.h>

namespace Nuvrel::Testing
{

Core::CFilePath GetInstalledData(const char* name)
{
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    Core::CFilePath path = Core::CFilePath(program).GetFolder() / "data" / name;
    path.Normalize();
    return path;
}

void InstallFactorySkin(const Core::CFilePath& library)
{
    const std::optional<std::string> skin = System::LoadFile(GetInstalledData("Skins/default.xml"));
    EXPECT_TRUE(skin) << "the build copies the data folder beside the program";
    CPluginSandbox::Write(library.GetFolder() / (library.GetBaseName() + " data") / "Skins" / "default.xml",
                          skin.value_or(""));
}

} // namespace Nuvrel::Testing
