/*
 * Takes the place of the process's environment on construction and puts the previous one back on
 * destruction, so nested instances must end in reverse order.
 */
#include "support/foundation/FakeEnvironment.h"

#include "foundation/system/Files.h"

namespace Nuvrel::Testing
{

CFakeEnvironment::CFakeEnvironment()
    : moduleHandle(System::GetModuleInfoFromAddress().handle), previous(System::SetEnvironment(this))
{
}

CFakeEnvironment::~CFakeEnvironment()
{
    System::SetEnvironment(previous);
}

Core::CFilePath CFakeEnvironment::GetStandardFolder(System::StandardFolder folder) const
{
    // Any folder other than AppData and Documents gets this one.
    const Core::CFilePath* path = &commonAppData;
    if (folder == System::StandardFolder::AppData)
    {
        path = &appData;
    }
    else if (folder == System::StandardFolder::Documents)
    {
        path = &documents;
    }
    System::CreateFolderPath(*path);
    return *path;
}

bool CFakeEnvironment::Open(const Core::CCharString& fileOrAddress)
{
    // The request is recorded even when openSucceeds makes the call report failure.
    opened.emplace_back(fileOrAddress);
    return openSucceeds;
}

} // namespace Nuvrel::Testing
