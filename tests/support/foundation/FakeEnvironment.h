#pragma once

#include "foundation/system/Environment.h"
#include "support/foundation/TempFolder.h"

#include <string>
#include <vector>

namespace Nuvrel::Testing
{

/// For as long as it lives, moves the library, the host and the user's folders into a temporary folder, and records
/// what is handed to the shell instead of opening it.
///
/// The paths may be changed; an empty one is a folder that the platform cannot supply.
class CFakeEnvironment final : public System::IEnvironment
{
public:
    CFakeEnvironment();
    ~CFakeEnvironment() override;

    Core::CFilePath GetStandardFolder(System::StandardFolder folder) const override;
    System::CModuleInfo GetLibrary() const override { return {moduleHandle, libraryPath}; }
    System::CModuleInfo GetHost() const override { return {moduleHandle, hostPath}; }
    bool Open(const Core::CCharString& fileOrAddress) override;

    const CTempFolder root;
    Core::CFilePath libraryPath = root.GetPath("Plugins/Scope.dll");
    Core::CFilePath hostPath = root.GetPath("Programs/Host.exe");
    Core::CFilePath appData = root.GetPath("AppData");
    Core::CFilePath documents = root.GetPath("Documents");
    Core::CFilePath commonAppData = root.GetPath("CommonAppData");

    std::vector<std::string> opened;
    bool openSucceeds = true;

private:
    void* const moduleHandle; // The real one, which windows need.
    System::IEnvironment* const previous;
};

} // namespace Nuvrel::Testing
