#pragma once

#include "foundation/system/Environment.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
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

/// Whether the names of files differ only when more than their case does.
extern const bool namesIgnoreCase;

/// Whether the file system has a plain file on a disk there, asked without opening anything.
bool IsPlainFile(const std::string& path);

/// Opens a path that IsPlainFile accepted for reading, and checks that what was opened is such a file still: its
/// handle, or -1, with its length and where it really lies (a native path).
std::intptr_t OpenPlainFile(const std::string& path, std::int64_t& length, std::string& finalPath);

/// As many bytes as could be read, 0 at the end, less than 0 on failure.
std::int64_t ReadOpenFile(std::intptr_t file, char* buffer, std::size_t room);

void CloseFile(std::intptr_t file);

/// Where a file or folder really lies, every link followed; empty if nothing is there.
std::string FindFinalPath(const std::string& path);

/// Reads a file to its end, as `read(buffer, room)` gives its bytes: as many as it could, 0 at the end, less than 0 on
/// failure. Nothing, and no more read, once the file proves longer than `maxLength`; `expectedLength` is a hint.
template <class Read>
std::optional<std::string> ReadToEnd(std::int64_t expectedLength, std::int64_t maxLength, Read read)
{
    constexpr std::int64_t blockSize = 65536;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(std::min(expectedLength, maxLength)));
    for (;;)
    {
        const std::int64_t remaining = maxLength - static_cast<std::int64_t>(bytes.size());
        const auto room = static_cast<std::size_t>(remaining < blockSize ? remaining + 1 : blockSize);
        const std::size_t start = bytes.size();
        bytes.resize(start + room);
        const std::int64_t count = read(bytes.data() + start, room);
        if (count < 0 || count > remaining)
        {
            return std::nullopt;
        }
        bytes.resize(start + static_cast<std::size_t>(count));
        if (count == 0)
        {
            return bytes;
        }
    }
}

CModuleInfo FindModule(const void* address);

/// The real surroundings of the process.
IEnvironment& GetEnvironment();

} // namespace Nuvrel::System::Native
