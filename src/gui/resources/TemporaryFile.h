#pragma once

#include <string>

namespace Nuvrel::GUI
{

/// Creates an empty file of a new name in the user's temporary folder, for the system calls that read only from a file.
/// Its name begins with the first three letters of `prefix`. Empty if it cannot be created.
std::string CreateTemporaryFile(const char* prefix);

} // namespace Nuvrel::GUI
