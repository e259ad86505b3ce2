/*
 * Finds the data folder beside the running test program and copies its skins into the data folder
 * of a given library. Problems are recorded as non-fatal test failures, so the caller carries on
 * after them.
 */
#include "support/editor/InstalledData.h"

#include "foundation/system/Files.h"
#include "foundation/system/windows/Win32.h"
#include "support/plugin/PluginSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Nuvrel::Testing
{

Core::CFilePath GetInstalledData(const char* name)
{
    char program[MAX_PATH] = {};
    // A null module means the program itself, not the library under test.
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    Core::CFilePath path = Core::CFilePath(program).GetFolder() / "data" / name;
    path.Normalize();
    return path;
}

void InstallFactorySkin(const Core::CFilePath& library)
{
    // The skin includes other files and pictures beside it, so the whole folder goes.
    const std::filesystem::path source = GetInstalledData("Skins").GetCString();
    EXPECT_TRUE(std::filesystem::exists(source / "default.xml"))
        << "the build copies the data folder beside the program";
    const Core::CFilePath skins = library.GetFolder() / (library.GetBaseName() + " data") / "Skins";
    // The recursive copy below creates the Skins folder but not missing parents, so this write
    // comes first; overwrite_existing then lets the real default.xml replace the empty one.
    CPluginSandbox::Write(skins / "default.xml", "");
    std::error_code error;
    std::filesystem::copy(source, skins.GetCString(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          error);
    EXPECT_FALSE(error) << error.message();
}

} // namespace Nuvrel::Testing
