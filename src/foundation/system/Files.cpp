#include "foundation/system/Files.h"

#include "foundation/system/Native.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <memory>

namespace Nuvrel::System
{
namespace
{

constexpr std::size_t readBlockSize = 16384;

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

/// Distinct for every call in every process, since several hosts may save the same preferences at once.
std::string MakeTemporaryPath(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    return target + '.' + std::to_string(Native::GetProcessNumber()) + '-' + std::to_string(++counter) + ".tmp";
}

bool WriteToDisk(const std::string& path, std::string_view bytes)
{
    File file(std::fopen(path.c_str(), "wb"));
    if (!file)
    {
        return false;
    }
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    const bool committed = written && std::fflush(file.get()) == 0 && Native::CommitToDisk(file.get());
    return std::fclose(file.release()) == 0 && committed;
}

} // namespace

bool CreateFolderPath(Core::CTextView path)
{
    Native::CreateFolders(ToNativePath(path));
    return IsDirectory(path);
}

std::optional<std::string> LoadFile(Core::CTextView path)
{
    const File file(std::fopen(ToNativePath(path).c_str(), "rb"));
    if (!file)
    {
        return std::nullopt;
    }

    std::string bytes;
    std::array<char, readBlockSize> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
    {
        bytes.append(block.data(), count);
    }
    if (std::ferror(file.get()))
    {
        return std::nullopt;
    }
    return bytes;
}

bool SaveFile(Core::CTextView path, std::string_view bytes)
{
    if (path.empty())
    {
        return false;
    }
    const std::string target = ToNativePath(path);
    const std::string temporary = MakeTemporaryPath(target);
    if (WriteToDisk(temporary, bytes) && Native::MoveOver(temporary, target))
    {
        return true;
    }
    std::remove(temporary.c_str());
    return false;
}

} // namespace Nuvrel::System
