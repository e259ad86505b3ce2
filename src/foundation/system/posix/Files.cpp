/*
 * Carries out the file operations on POSIX, translating between native paths and the framework's,
 * which have backslashes and a drive Z: for the root. The functions that take a framework path
 * translate it themselves; those in Native take a path that is native already. OpenPlainFile,
 * ReadOpenFile and CloseFile share a bare descriptor, which passes to the caller once opening
 * succeeds.
 */
#include "foundation/system/Files.h"

#include "foundation/system/Native.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Nuvrel::System
{
namespace
{

constexpr std::string_view rootDrive = "Z:";

/// Closes a file descriptor.
class CDescriptor
{
public:
    explicit CDescriptor(int descriptor) : descriptor(descriptor) {}
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    ~CDescriptor()
    {
        if (descriptor >= 0)
        {
            close(descriptor);
        }
    }

    int Get() const { return descriptor; }

    /// Hands the descriptor over to the caller, who closes it.
    int Release() { return std::exchange(descriptor, -1); }

private:
    // Negative after a failed open or Release, and then there is nothing to close.
    int descriptor;
};

} // namespace

bool FileExists(Core::CTextView path)
{
    return access(ToNativePath(path).c_str(), F_OK) == 0;
}

bool IsDirectory(Core::CTextView path)
{
    std::error_code ignored;
    return std::filesystem::is_directory(ToNativePath(path), ignored);
}

bool IsSameFile(Core::CTextView first, Core::CTextView second)
{
    std::error_code ignored;
    return std::filesystem::equivalent(ToNativePath(first), ToNativePath(second), ignored);
}

std::int64_t GetFileLength(Core::CTextView path)
{
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(ToNativePath(path), error);
    // 0 also stands for a file that cannot be measured.
    return error ? 0 : static_cast<std::int64_t>(length);
}

bool RemoveFile(Core::CTextView path)
{
    return unlink(ToNativePath(path).c_str()) == 0;
}

// Z:\home\a becomes /home/a. Another drive letter stays, so C:\a becomes C:/a, which is a relative
// path.
std::string ToNativePath(Core::CTextView path)
{
    const bool onRootDrive = path.starts_with(rootDrive) || path.starts_with("z:");
    std::string native(path.substr(onRootDrive ? rootDrive.size() : 0));
    std::ranges::replace(native, '\\', '/');
    return native;
}

Core::CFilePath FromNativePath(Core::CTextView nativePath)
{
    std::string path(nativePath.starts_with('/') ? rootDrive : "");
    path += nativePath;
    std::ranges::replace(path, '/', '\\');
    return path;
}

bool Native::IsPlainFile(const std::string& path)
{
    struct stat status
    {
    };
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

const bool Native::namesIgnoreCase = false;

std::intptr_t Native::OpenPlainFile(const std::string& path, std::int64_t& length, std::string& finalPath)
{
    // Without waiting, should a pipe have taken the file's place since it was looked at.
    CDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status
    {
    };
    // Asks the open descriptor rather than the path, so type and length belong to the file that
    // will be read.
    if (file.Get() < 0 || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
    {
        return -1;
    }
    // The system keeps the place where it found the descriptor's file, with the links on the way followed.
    std::error_code error;
    finalPath = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file.Get()), error).string();
    if (error || !finalPath.starts_with('/'))
    {
        return -1;
    }
    length = status.st_size;
    // From here on the caller must close it; the returns above leave that to the destructor.
    return file.Release();
}

std::int64_t Native::ReadOpenFile(std::intptr_t file, char* buffer, std::size_t room)
{
    return read(static_cast<int>(file), buffer, room);
}

void Native::CloseFile(std::intptr_t file)
{
    close(static_cast<int>(file));
}

std::string Native::FindFinalPath(const std::string& path)
{
    std::error_code error;
    std::string found = std::filesystem::canonical(path, error).string();
    return error ? std::string() : found;
}

void Native::CreateFolders(const std::string& path)
{
    // A path from another drive is relative by now, and would otherwise create folders below the
    // working directory.
    if (path.starts_with('/'))
    {
        std::error_code ignored;
        std::filesystem::create_directories(path, ignored);
    }
}

bool Native::CommitToDisk(std::FILE* file)
{
    // Covers what the stream has already passed to the system; bytes still in its buffer need a
    // flush first.
    return fsync(fileno(file)) == 0;
}

bool Native::MoveOver(const std::string& source, const std::string& target)
{
    // Replaces an existing target in one step; it fails across file systems.
    return std::rename(source.c_str(), target.c_str()) == 0;
}

unsigned Native::GetProcessNumber()
{
    return static_cast<unsigned>(getpid());
}

} // namespace Nuvrel::System
