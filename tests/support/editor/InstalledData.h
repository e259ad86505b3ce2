#pragma once

#include "foundation/system/FilePath.h"

namespace Nuvrel::Testing
{

/// A file of the data folder that is installed with the plug-in, which the build copies beside the test program.
Core::CFilePath GetInstalledData(const char* name);

/// Copies the installed factory skin into the data folder of a library, as an installation would.
void InstallFactorySkin(const Core::CFilePath& library);

} // namespace Nuvrel::Testing
