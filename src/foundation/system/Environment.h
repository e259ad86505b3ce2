#pragma once

#include "foundation/system/FilePath.h"
#include "foundation/system/ModuleInfo.h"

namespace Nuvrel::System
{

/// The folders that the platform assigns.
enum class StandardFolder
{
    AppData,
    Documents,
    CommonAppData
};

/// The surroundings of the library: where it is installed, where the user's files go, and the desktop.
///
/// Use it through Folders.h, ModuleInfo.h and Shell.h. It is an interface so that a test can keep off the real ones.
class IEnvironment
{
public:
    virtual ~IEnvironment() = default;

    /// Creates the folder if need be. Empty if the platform has none.
    virtual Core::CFilePath GetStandardFolder(StandardFolder folder) const = 0;

    virtual CModuleInfo GetLibrary() const = 0;
    virtual CModuleInfo GetHost() const = 0;

    virtual bool Open(const Core::CCharString& fileOrAddress) = 0;
};

/// The real environment, unless it has been replaced.
IEnvironment& GetEnvironment();

/// Replaces the environment for the whole process, and returns the previous replacement. Null restores the real one.
IEnvironment* SetEnvironment(IEnvironment* replacement);

} // namespace Nuvrel::System
