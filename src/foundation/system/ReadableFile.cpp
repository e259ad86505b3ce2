/*
 * Reads plain files through a handle that one CReadableFile owns, and compares places on the disk.
 * Open has the path checked before it opens anything, and Native checks again what was opened.
 * IsInsideFolder compares text alone, so both its paths must be final ones, as FindFinalPath gives
 * them.
 */
#include "foundation/system/ReadableFile.h"

#include "foundation/system/Files.h"
#include "foundation/system/Native.h"
#include "foundation/text/TextUtilities.h"

#include <utility>

namespace Nuvrel::System
{
namespace
{

constexpr std::intptr_t noFile = -1;

Core::CFilePath ToFinalPath(const std::string& nativePath)
{
    Core::CFilePath path = FromNativePath(nativePath);
    // IsInsideFolder counts on single backslashes as separators.
    path.Normalize();
    return path;
}

} // namespace

std::optional<CReadableFile> CReadableFile::Open(Core::CTextView path)
{
    if (!IsPlainFile(path))
    {
        return std::nullopt;
    }
    std::int64_t length = 0;
    std::string finalPath;
    const std::intptr_t handle = Native::OpenPlainFile(ToNativePath(path), length, finalPath);
    if (handle == noFile)
    {
        return std::nullopt;
    }
    return CReadableFile(handle, ToFinalPath(finalPath), length);
}

CReadableFile::CReadableFile(Handle handle, Core::CFilePath finalPath, std::int64_t length)
    : handle(handle), finalPath(std::move(finalPath)), length(length)
{
}

// The source is left with noFile, so that only one destructor closes the handle.
CReadableFile::CReadableFile(CReadableFile&& other) noexcept
    : handle(std::exchange(other.handle, noFile)), finalPath(std::move(other.finalPath)), length(other.length)
{
}

CReadableFile& CReadableFile::operator=(CReadableFile&& other) noexcept
{
    // The old handle passes to `other`, whose destructor closes it; assigning an object to itself
    // changes nothing.
    std::swap(handle, other.handle);
    std::swap(finalPath, other.finalPath);
    std::swap(length, other.length);
    return *this;
}

CReadableFile::~CReadableFile()
{
    if (handle != noFile)
    {
        Native::CloseFile(handle);
    }
}

std::optional<std::string> CReadableFile::Read(std::int64_t maxLength)
{
    // Refuses early by the length found on opening; ReadToEnd still enforces the limit, since the
    // file may have grown.
    if (length > maxLength)
    {
        return std::nullopt;
    }
    return Native::ReadToEnd(length, maxLength, [this](char* buffer, std::size_t room) {
        return Native::ReadOpenFile(handle, buffer, room);
    });
}

std::optional<Core::CFilePath> FindFinalPath(Core::CTextView path)
{
    if (path.empty())
    {
        return std::nullopt;
    }
    const std::string finalPath = Native::FindFinalPath(ToNativePath(path));
    if (finalPath.empty())
    {
        return std::nullopt;
    }
    return ToFinalPath(finalPath);
}

bool IsInsideFolder(Core::CTextView finalPath, Core::CTextView finalFolder)
{
    std::string_view folder = finalFolder;
    // The separator is tested for separately below, so `C:\` must become `C:`.
    while (folder.ends_with(Core::CFilePath::Separator))
    {
        folder.remove_suffix(1);
    }
    const std::string_view path = finalPath;
    // For `C:\Skins`, character 8 of the path must be a separator, which rules out `C:\Skins2\a`.
    // The folder itself, with or without a trailing separator, is not inside.
    if (folder.empty() || path.size() <= folder.size() + 1 || path[folder.size()] != Core::CFilePath::Separator)
    {
        return false;
    }
    const std::string_view start = path.substr(0, folder.size());
    return Native::namesIgnoreCase ? Core::EqualsIgnoringCase(start, folder) : start == folder;
}

} // namespace Nuvrel::System
