#pragma once

#include "foundation/system/FilePath.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Nuvrel::System
{

/// True for a folder too.
bool FileExists(Core::CTextView path);

bool IsDirectory(Core::CTextView path);

/// Whether two paths lead to one file or folder, through whatever links. False if the file system cannot tell.
bool IsSameFile(Core::CTextView first, Core::CTextView second);

/// In bytes, without opening the file. 0 for whatever is not an ordinary file, such as a folder or a device.
std::int64_t GetFileLength(Core::CTextView path);

/// Creates a folder with its missing parents, and tells whether it is there now. A relative path is refused.
bool CreateFolderPath(Core::CTextView path);

/// Whether a path may be read as a file that the user was handed: it names a plain file on a disk, and says so by its
/// text alone. Asked of the file system without opening anything.
///
/// Refused, as a missing file is: a folder; a device, a pipe or a socket, which may never end or never answer (`COM1`,
/// `NUL` or `CON` name devices on Windows in any folder and with any extension, and `\\.\` leads to devices too);
/// and a path with a `..` step, whose place depends on the links on its way, so that a path resolved against a folder
/// cannot leave it that way (CFilePath::ResolveDotSteps takes out the steps that stay inside).
bool IsPlainFile(Core::CTextView path);

/// Whether a path takes a `..` step, or one that Windows takes as such (CFilePath::IsClimbingStep).
bool HasClimbingStep(Core::CTextView path);

/// A path that was chosen rather than written in a file (by the user in a dialog or a preset, or by the system), in the
/// form in which to check and read it: normalized, with its `.` and `..` steps taken out after its root (`C:\` or
/// `\\server\share\`), as Windows takes them when it opens the path. The steps are the chooser's own, and the file's
/// folder is then the one that the paths written inside it are resolved against.
///
/// Only normalized: a relative path; one that Windows takes as it stands (`\\?\`, `\\.\`); and one that climbs
/// above its root or has other steps of dots and spaces alone. IsPlainFile refuses those that keep a `..`.
Core::CFilePath ResolveChosenPath(Core::CTextView path);

inline constexpr std::int64_t unlimitedLength = INT64_MAX;

/// The bytes of a file, or nothing if it is not a plain file (IsPlainFile), cannot be read to its end, or is longer
/// than `maxLength`. Nothing past that length is read, and what the path leads to is checked again once it is open.
std::optional<std::string> LoadFile(Core::CTextView path, std::int64_t maxLength = unlimitedLength);

/// Creates or replaces a file, in a folder that exists.
///
/// The bytes go to a new file beside it, which takes its place only once it is safely on the disk. After any failure,
/// even a crash, the old file is intact.
bool SaveFile(Core::CTextView path, std::string_view bytes);

/// Deletes a file; never a folder.
bool RemoveFile(Core::CTextView path);

/// The form in which to hand a path to a library that opens the file itself.
///
/// The framework's paths are in Windows notation everywhere. Elsewhere than on Windows, drive Z: is the root.
std::string ToNativePath(Core::CTextView path);

/// The reverse of ToNativePath.
Core::CFilePath FromNativePath(Core::CTextView nativePath);

} // namespace Nuvrel::System
