#pragma once

#include "foundation/system/FilePath.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Nuvrel::System
{

/// A plain file on a disk, open for reading, and the place where it really lies.
///
/// Opening follows whatever links lie on the way, and GetFinalPath then tells where they led, so that a caller may
/// refuse a file that a link took elsewhere. What is read is what was checked: the file is never opened again by name.
/// Others may still write, rename or delete the file while it is open. For one thread at a time.
class CReadableFile
{
public:
    /// Nothing if the path is not a plain file (IsPlainFile), before and once it is open.
    static std::optional<CReadableFile> Open(Core::CTextView path);

    CReadableFile(CReadableFile&& other) noexcept;
    CReadableFile& operator=(CReadableFile&& other) noexcept;
    ~CReadableFile();

    /// Absolute, normalized, in the framework's notation, with every link on the way followed: one text for all the
    /// spellings of one name. A hard link is a name of its own.
    [[nodiscard]] const Core::CFilePath& GetFinalPath() const { return finalPath; }

    /// In bytes, when it was opened.
    [[nodiscard]] std::int64_t GetLength() const { return length; }

    /// The bytes from the start to the end; nothing if they cannot all be read or are more than `maxLength`, and then
    /// nothing past that length is read.
    [[nodiscard]] std::optional<std::string> Read(std::int64_t maxLength);

private:
    /// The system's handle, or its file descriptor.
    using Handle = std::intptr_t;

    CReadableFile(Handle handle, Core::CFilePath finalPath, std::int64_t length);

    Handle handle;
    Core::CFilePath finalPath;
    std::int64_t length;
};

/// Where a file or folder really lies, as CReadableFile::GetFinalPath tells it; nothing if there is none.
std::optional<Core::CFilePath> FindFinalPath(Core::CTextView path);

/// Whether a final path lies inside a final folder (given with or without its last separator), the folder itself
/// excepted. Windows compares names whatever their case.
bool IsInsideFolder(Core::CTextView finalPath, Core::CTextView finalFolder);

} // namespace Nuvrel::System
