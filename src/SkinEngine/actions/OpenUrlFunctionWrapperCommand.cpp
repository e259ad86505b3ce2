/*
 * Passes the connected string's current value to the shell at each execution.
 */
#include "SkinEngine/actions/OpenUrlFunctionWrapperCommand.h"

#include "foundation/system/Shell.h"

namespace Nuvrel::AppEngine
{
void COpenUrlFunctionWrapperCommand::Execute()
{
    if (url)
        System::OpenWithShell(url->GetValue());
}
} // namespace Nuvrel::AppEngine
