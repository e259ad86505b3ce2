#pragma once

#include "foundation/system/FilePath.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Nuvrel::Testing
{

// Links that a skin's folder may hold. Each is false where it cannot be made: a test then skips what needs it.
// The forms on native paths need nothing of the framework, for programs that see only the built library.

/// A symbolic link to a file or a folder. `target` is written into the link as it stands: relative to the link's
/// folder, or absolute. Under Wine, whose own calls make none, the link is made by the host.
bool MakeSymbolicLink(const std::filesystem::path& link, const std::filesystem::path& target);
bool MakeSymbolicLink(const Core::CFilePath& link, std::string_view target);

/// A junction to a folder, which Windows lets anyone make; none elsewhere, nor under Wine.
bool MakeJunction(const std::filesystem::path& link, const std::filesystem::path& folder);
bool MakeJunction(const Core::CFilePath& link, const Core::CFilePath& folder);

/// A second name of a file.
bool MakeHardLink(const Core::CFilePath& link, const Core::CFilePath& file);

/// Every kind of link that leads from `folder` to `file` in `outside`, a folder beside it: a relative and an absolute
/// link to the file, a relative and an absolute link to its folder, and a junction. The paths, relative to `folder`,
/// of the file through those that could be made.
std::vector<std::string> MakeLinksOut(const Core::CFilePath& folder, const Core::CFilePath& outside,
                                      std::string_view file);

/// Under Wine, deletes a folder with all in it as the host does, which removes links to folders and does not follow
/// them; false elsewhere.
bool RemoveOnHost(const std::filesystem::path& path);

} // namespace Nuvrel::Testing
