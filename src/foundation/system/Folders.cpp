/*
 * Builds folder paths from the environment's standard folders and from where this library and the
 * host program lie. The functions for sub-folders all end in BuildUserFolder, which also tries to
 * create the folder; the library and host variants only supply the leaf. GetDllDataFolder and
 * GetHostDataFolder go through GetDataFolder instead and create nothing.
 */
#include "foundation/system/Folders.h"

#include "foundation/system/Environment.h"
#include "foundation/system/Files.h"

namespace Nuvrel::System
{
namespace
{

using Core::CFilePath;
using Core::CTextView;

Core::CCharString GetLibraryName()
{
    return GetModuleInfoFromAddress().path.GetBaseName();
}

Core::CCharString GetHostName()
{
    return GetProcessModuleInfo().path.GetBaseName();
}

CFilePath GetDataFolder(const CFilePath& module)
{
    // Without the test, an unknown module would give the relative name ` data`.
    return module.IsEmpty() ? CFilePath() : module.GetFolder() / (module.GetBaseName() + " data");
}

} // namespace

CFilePath GetAppDataFolder()
{
    return GetEnvironment().GetStandardFolder(StandardFolder::AppData);
}

CFilePath GetDocumentsFolder()
{
    return GetEnvironment().GetStandardFolder(StandardFolder::Documents);
}

CFilePath GetCommonAppDataFolder()
{
    return GetEnvironment().GetStandardFolder(StandardFolder::CommonAppData);
}

CFilePath BuildUserFolder(CTextView baseFolder, CTextView subFolder, CTextView leaf)
{
    // Joining onto an empty path adds no separator, so going on would create `subFolder\leaf`
    // relative to the current folder.
    if (baseFolder.empty())
    {
        return {};
    }
    // An empty sub-folder adds nothing, as `C:\Data\` already ends in a separator when the leaf
    // follows. An empty leaf leaves the path ending in one.
    const CFilePath folder = CFilePath(baseFolder) / subFolder / leaf;
    // The result is not used: the path is returned even if the folder could not be created.
    CreateFolderPath(folder);
    return folder;
}

CFilePath GetAppDataSubfolder(CTextView subFolder, CTextView leaf)
{
    return BuildUserFolder(GetAppDataFolder(), subFolder, leaf);
}

CFilePath GetLibraryAppDataFolder(CTextView subFolder)
{
    return GetAppDataSubfolder(subFolder, GetLibraryName());
}

CFilePath GetHostAppDataFolder(CTextView subFolder)
{
    return GetAppDataSubfolder(subFolder, GetHostName());
}

CFilePath GetDocumentsSubfolder(CTextView subFolder, CTextView leaf)
{
    return BuildUserFolder(GetDocumentsFolder(), subFolder, leaf);
}

CFilePath GetLibraryDocumentsFolder(CTextView subFolder)
{
    return GetDocumentsSubfolder(subFolder, GetLibraryName());
}

CFilePath GetHostDocumentsFolder(CTextView subFolder)
{
    return GetDocumentsSubfolder(subFolder, GetHostName());
}

CFilePath GetCommonAppDataSubfolder(CTextView subFolder, CTextView leaf)
{
    return BuildUserFolder(GetCommonAppDataFolder(), subFolder, leaf);
}

CFilePath GetLibraryCommonAppDataFolder(CTextView subFolder)
{
    return GetCommonAppDataSubfolder(subFolder, GetLibraryName());
}

CFilePath GetHostCommonAppDataFolder(CTextView subFolder)
{
    return GetCommonAppDataSubfolder(subFolder, GetHostName());
}

CFilePath GetDllDataFolder()
{
    return GetDataFolder(GetModuleInfoFromAddress().path);
}

CFilePath GetHostDataFolder()
{
    return GetDataFolder(GetProcessModuleInfo().path);
}

} // namespace Nuvrel::System
