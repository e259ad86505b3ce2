/*
 * Compares the places that CAudioPluginDllFilePaths names with paths under a fake root folder. The
 * tests set up the fake environment first and build the paths object afterwards, so a change to
 * the environment has to come before construction. They cover a full package, packages with empty
 * parts, no package, and an environment without its base folders.
 */
#include "plugin/settings/DataPath.h"
#include "foundation/system/Files.h"
#include "plugin/internals/PackageInfo.h"
#include "support/foundation/FakeEnvironment.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using testing::ElementsAre;

class DataPath : public testing::Test
{
protected:
    // Copies the characters, so the result does not depend on how long the path object lives.
    std::string At(const char* name) const { return environment.root.GetPath(name).GetCString(); }

    Testing::CFakeEnvironment environment;
};

TEST_F(DataPath, NamesEveryPlaceAndCreatesOnlyTheUsersFolders)
{
    const CPackageInfo package("Maker", "Suite", "Meters");
    const CAudioPluginDllFilePaths paths(&package);

    EXPECT_EQ(paths.GetModelFile(), At("Plugins/Scope data/Model/model.model"));
    EXPECT_EQ(paths.GetSharedModelFile(), At("Plugins/Scope data/Model/shared.model"));
    EXPECT_EQ(paths.GetManualFile(), At("Plugins/Scope data/manual.pdf"));
    EXPECT_EQ(paths.GetAboutFile(), At("Plugins/Scope data/About/about.xml"));
    EXPECT_EQ(paths.GetFactoryPresetsFolder(), At("Plugins/Scope data/Presets"));
    EXPECT_EQ(paths.GetFactorySkinFile(), At("Plugins/Scope data/Skins/default.xml"));
    EXPECT_EQ(paths.GetLegalFolder(), At("Plugins/Scope data/Legal"));
    EXPECT_EQ(paths.GetGlobalPreferencesFile(), At("AppData/Maker/Scope/global.pref"));
    EXPECT_EQ(paths.GetUserFolder(), At("Documents/Maker/Suite/Meters"));
    EXPECT_EQ(paths.GetUserPresetsFolder(), At("Documents/Maker/Suite/Meters/Presets"));
    EXPECT_EQ(paths.GetUserSkinsFolder(), At("Documents/Maker/Suite/Meters/Skins"));

    // The match is exact, so an extra folder created here would fail the test too.
    EXPECT_THAT(environment.root.List("Documents/Maker/Suite/Meters"), ElementsAre("Presets", "Skins"));
    EXPECT_TRUE(System::IsDirectory(At("AppData/Maker/Scope")));
    // The plugin's own data folder is named by the getters above but must not be created.
    EXPECT_FALSE(System::FileExists(At("Plugins/Scope data")));
}

TEST_F(DataPath, UserFolderFollowsWhatThePackageGives)
{
    // The paths object is a temporary, so its text is copied before it goes.
    const auto userFolderOf = [](const CPackageInfo& package) {
        return std::string(CAudioPluginDllFilePaths(&package).GetUserFolder());
    };
    EXPECT_EQ(userFolderOf({"Maker", "Suite", ""}), At("Documents/Maker/Suite"));
    EXPECT_EQ(userFolderOf({"", "Suite", ""}), At("Documents/Suite"));
    // An empty first or last part is merely left out, but an empty middle part leaves no user
    // folder.
    EXPECT_EQ(userFolderOf({"Maker", "", "Meters"}), "");

    const CAudioPluginDllFilePaths withoutPackage(nullptr);
    EXPECT_EQ(withoutPackage.GetUserFolder(), At("Documents/Tolvane/Scope"));
    EXPECT_EQ(withoutPackage.GetGlobalPreferencesFile(), At("AppData/Tolvane/Scope/global.pref"));
}

TEST_F(DataPath, PlacesThatThePlatformLacksStayEmptyRatherThanRelative)
{
    // Joining onto an empty base would give "Maker/Suite/Meters", which resolves against the
    // current directory.
    environment.appData = environment.documents = environment.libraryPath = {};
    const CPackageInfo package("Maker", "Suite", "Meters");
    const CAudioPluginDllFilePaths paths(&package);

    for (const char* path : {paths.GetModelFile(), paths.GetFactoryPresetsFolder(), paths.GetGlobalPreferencesFile(),
                             paths.GetUserFolder(), paths.GetUserPresetsFolder(), paths.GetUserSkinsFolder()})
    {
        EXPECT_STREQ(path, "");
    }
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
