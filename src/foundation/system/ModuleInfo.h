#pragma once

#include "foundation/system/FilePath.h"

namespace Nuvrel::System
{

/// A library or program that is loaded in this process.
struct CModuleInfo
{
    void* handle = nullptr; ///< Its instance handle.
    Core::CFilePath path;   ///< Empty if it is not known.
};

/// The module that contains the address; with null, this library.
CModuleInfo GetModuleInfoFromAddress(const void* address = nullptr);

/// The host program.
CModuleInfo GetProcessModuleInfo();

/// Valid for as long as the information is.
const char* GetModuleInfoPath(const CModuleInfo& info);

/// The path without its folder. Valid for as long as the information is.
const char* GetModuleInfoFileName(const CModuleInfo& info);

} // namespace Nuvrel::System
