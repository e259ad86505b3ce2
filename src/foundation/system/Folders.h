#pragma once

#include "foundation/system/FilePath.h"

namespace Nuvrel::System
{

// The folders of the platform. Each is empty if the platform cannot supply it, and so is every path built on it: files
// must never land in the host's current folder.

Core::CFilePath GetAppDataFolder();
Core::CFilePath GetDocumentsFolder();
Core::CFilePath GetCommonAppDataFolder();

/// Gives baseFolder\subFolder\leaf, without the sub-folder if that is empty, and tries to create it.
Core::CFilePath BuildUserFolder(Core::CTextView baseFolder, Core::CTextView subFolder, Core::CTextView leaf);

// BuildUserFolder on each of the platform's folders. Where no leaf is given, it is the base name of this library's
// file, or of the host program's.

Core::CFilePath GetAppDataSubfolder(Core::CTextView subFolder, Core::CTextView leaf);
Core::CFilePath GetLibraryAppDataFolder(Core::CTextView subFolder);
Core::CFilePath GetHostAppDataFolder(Core::CTextView subFolder);

Core::CFilePath GetDocumentsSubfolder(Core::CTextView subFolder, Core::CTextView leaf);
Core::CFilePath GetLibraryDocumentsFolder(Core::CTextView subFolder);
Core::CFilePath GetHostDocumentsFolder(Core::CTextView subFolder);

Core::CFilePath GetCommonAppDataSubfolder(Core::CTextView subFolder, Core::CTextView leaf);
Core::CFilePath GetLibraryCommonAppDataFolder(Core::CTextView subFolder);
Core::CFilePath GetHostCommonAppDataFolder(Core::CTextView subFolder);

/// The folder installed beside this library: "C:\Plugins\Scope data" for C:\Plugins\Scope.dll. It is not created.
Core::CFilePath GetDllDataFolder();

/// The same for the host program.
Core::CFilePath GetHostDataFolder();

} // namespace Nuvrel::System
