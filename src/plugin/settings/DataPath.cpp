#include "plugin/settings/DataPath.h"

#include "foundation/system/Folders.h"
#include "plugin/internals/PackageInfo.h"

namespace Nuvrel::Audio::Plugin
{
namespace
{

constexpr const char* defaultVendor = "Tolvane";

// The user's folders have the names of the installed ones.
constexpr const char* presetsFolderName = "Presets";
constexpr const char* skinsFolderName = "Skins";

} // namespace

CAudioPluginDllFilePaths::CAudioPluginDllFilePaths(const IPackageInfo* package)
{
    if (const Core::CFilePath folder = System::GetDllDataFolder(); !folder.IsEmpty())
    {
        SetDataFolder(folder);
    }

    const char* const vendor = package ? package->GetVendorName() : defaultVendor;
    if (const Core::CFilePath folder = System::GetLibraryAppDataFolder(vendor); !folder.IsEmpty())
    {
        globalPreferencesFile = folder / "global.pref";
    }

    if (!package)
    {
        CreateUserFolders(System::GetLibraryDocumentsFolder(vendor), "");
    }
    else if (const Core::CTextView name = package->GetPackageName(); !name.empty())
    {
        CreateUserFolders(System::GetDocumentsSubfolder(vendor, name), package->GetPackageSubFolder());
    }
}

void CAudioPluginDllFilePaths::SetDataFolder(const Core::CFilePath& folder)
{
    modelFile = folder / "Model" / "model.model";
    sharedModelFile = folder / "Model" / "shared.model";
    manualFile = folder / "manual.pdf";
    aboutFile = folder / "About" / "about.xml";
    factoryPresetsFolder = folder / presetsFolderName;
    factorySkinFile = folder / skinsFolderName / "default.xml";
    legalFolder = folder / "Legal";
}

void CAudioPluginDllFilePaths::CreateUserFolders(const Core::CFilePath& packageFolder, const char* subFolder)
{
    if (packageFolder.IsEmpty())
    {
        return;
    }
    userFolder = *subFolder ? packageFolder / subFolder : packageFolder;
    userSkinsFolder = System::BuildUserFolder(userFolder, "", skinsFolderName);
    userPresetsFolder = System::BuildUserFolder(userFolder, "", presetsFolderName);
}

} // namespace Nuvrel::Audio::Plugin
