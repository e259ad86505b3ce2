/*
 * Carries out the file operations on Windows. Native paths differ from the framework's only in
 * that forward slashes become backslashes. Questions about identity or final place open a handle
 * and ask it, while simpler ones read the attributes by name. OpenPlainFile passes its handle on
 * as an integer, which ReadOpenFile and CloseFile turn back.
 */
#include "foundation/system/Files.h"

#include "foundation/system/Native.h"
#include "foundation/system/windows/Handle.h"

#include <algorithm>
#include <array>

#include <io.h>
#include <shlobj.h>

namespace Nuvrel::System
{
namespace
{

/// The volume of a file or folder and its number there. Some network drives number nothing.
std::optional<std::array<DWORD, 3>> Identify(Core::CTextView path)
{
    constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // Access 0 suffices to query the file without reading it, and backup semantics are needed to
    // open a folder.
    const CHandle file(CreateFileA(ToNativePath(path).c_str(), 0, shareAll, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    // A number of 0 is no identity: files without one would all seem the same on their volume.
    if (!file || !GetFileInformationByHandle(file.Get(), &info) || (info.nFileIndexHigh | info.nFileIndexLow) == 0)
    {
        return std::nullopt;
    }
    return std::array{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

} // namespace

bool FileExists(Core::CTextView path)
{
    return GetFileAttributesA(ToNativePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsDirectory(Core::CTextView path)
{
    const DWORD attributes = GetFileAttributesA(ToNativePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsSameFile(Core::CTextView first, Core::CTextView second)
{
    const auto identity = Identify(first);
    // Two empty results compare equal, so without the first test two missing files would pass as
    // one.
    return identity && identity == Identify(second);
}

std::int64_t GetFileLength(Core::CTextView path)
{
    WIN32_FILE_ATTRIBUTE_DATA file{};
    if (!GetFileAttributesExA(ToNativePath(path).c_str(), GetFileExInfoStandard, &file) ||
        (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    {
        return 0;
    }
    // The shift binds before the or: high 1 and low 5 give 4294967301.
    return std::int64_t{file.nFileSizeHigh} << 32 | file.nFileSizeLow;
}

bool RemoveFile(Core::CTextView path)
{
    return DeleteFileA(ToNativePath(path).c_str()) != FALSE;
}

std::string ToNativePath(Core::CTextView path)
{
    std::string native(path);
    std::ranges::replace(native, '/', '\\');
    return native;
}

Core::CFilePath FromNativePath(Core::CTextView nativePath)
{
    // The conversion is the same in both directions.
    return ToNativePath(nativePath);
}

bool Native::IsPlainFile(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA file{};
    return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file) &&
           (file.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

const bool Native::namesIgnoreCase = true;

namespace
{

/// The path of an open file or folder, every link and junction followed, without the `\\?\` that the system puts
/// in front; empty if it cannot tell.
std::string GetFinalPath(HANDLE file)
{
    std::string path(MAX_PATH, '\0');
    for (;;)
    {
        const DWORD length = GetFinalPathNameByHandleA(file, path.data(), static_cast<DWORD>(path.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
        {
            return {};
        }
        // On success the length leaves out the terminating null; if the buffer is too small it is
        // the size needed, null included. A path of 300 characters first returns 301, and with 301
        // bytes then 300.
        if (length < path.size())
        {
            path.resize(length);
            break;
        }
        path.resize(length);
    }
    constexpr std::string_view network = R"(\\?\UNC\)";
    constexpr std::string_view local = R"(\\?\)";
    // Tested first, because a network path also starts with the local prefix: \\?\UNC\server\share
    // becomes \\server\share, and \\?\C:\a becomes C:\a.
    if (path.starts_with(network))
    {
        return R"(\\)" + path.substr(network.size());
    }
    return path.starts_with(local) ? path.substr(local.size()) : path;
}

} // namespace

std::intptr_t Native::OpenPlainFile(const std::string& path, std::int64_t& length, std::string& finalPath)
{
    constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // Without backup semantics a folder cannot be opened, so this fails for one.
    CHandle file(
        CreateFileA(path.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size{};
    if (!file || GetFileType(file.Get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.Get(), &size))
    {
        return -1;
    }
    finalPath = GetFinalPath(file.Get());
    if (finalPath.empty())
    {
        return -1;
    }
    length = size.QuadPart;
    return reinterpret_cast<std::intptr_t>(file.Release());
}

std::int64_t Native::ReadOpenFile(std::intptr_t file, char* buffer, std::size_t room)
{
    DWORD count = 0;
    // 0 bytes means the end of the file, -1 a failure.
    return ReadFile(reinterpret_cast<HANDLE>(file), buffer, static_cast<DWORD>(room), &count, nullptr) ? count : -1;
}

void Native::CloseFile(std::intptr_t file)
{
    CloseHandle(reinterpret_cast<HANDLE>(file));
}

std::string Native::FindFinalPath(const std::string& path)
{
    constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const CHandle file(
        CreateFileA(path.c_str(), 0, shareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return file ? GetFinalPath(file.Get()) : std::string();
}

void Native::CreateFolders(const std::string& path)
{
    // Creates the folders on the way as well. The result, which is an error for an existing folder
    // too, is dropped.
    SHCreateDirectoryExA(nullptr, path.c_str(), nullptr);
}

bool Native::CommitToDisk(std::FILE* file)
{
    return _commit(_fileno(file)) == 0;
}

bool Native::MoveOver(const std::string& source, const std::string& target)
{
    // Replaces an existing target, and returns only once the move has reached the disk.
    return MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

unsigned Native::GetProcessNumber()
{
    return GetCurrentProcessId();
}

} // namespace Nuvrel::System
