#pragma once

#include "foundation/system/Environment.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace Nuvrel::System::Native
{

// What windows/ and posix/ each supply to the portable sources of this folder. Paths are native ones.

std::int64_t ReadCounter();
std::int64_t GetCounterFrequency();
unsigned GetProcessNumber();

/// Creates what is missing of an absolute path, as far as it can.
void CreateFolders(const std::string& path);

/// Returns once what has been flushed to the file is on the disk.
bool CommitToDisk(std::FILE* file);

/// Renames a file, replacing any of the new name in the same step.
bool MoveOver(const std::string& source, const std::string& target);

CModuleInfo FindModule(const void* address);

/// The real surroundings of the process.
IEnvironment& GetEnvironment();

} // namespace Nuvrel::System::Native
