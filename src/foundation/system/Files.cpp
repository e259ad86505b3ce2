/*
 * Judges paths by their text, and loads and saves whole files. Paths arrive in Windows notation
 * and pass through ToNativePath before a Native call or the C library sees them. LoadFile leaves
 * the checks to CReadableFile::Open, which asks IsPlainFile, and that refuses climbing steps; a
 * chosen path with `..` therefore goes through ResolveChosenPath first. SaveFile writes a
 * temporary file in full and only then moves it over the target.
 */
#include "foundation/system/Files.h"

#include "foundation/system/Native.h"
#include "foundation/system/ReadableFile.h"

#include "foundation/text/TextUtilities.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

namespace Nuvrel::System
{
namespace
{

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

/// Distinct for every call in every process, since several hosts may save the same preferences at once.
std::string MakeTemporaryPath(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    // Beside the target, so that the move stays within one file system. The process number tells
    // processes apart and the counter the calls within one, as in `a.xml.812-1.tmp`.
    return target + '.' + std::to_string(Native::GetProcessNumber()) + '-' + std::to_string(++counter) + ".tmp";
}

bool WriteToDisk(const std::string& path, std::string_view bytes)
{
    File file(std::fopen(path.c_str(), "wb"));
    if (!file)
    {
        return false;
    }
    // An empty view may hold a null pointer, which must not reach fwrite.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // The order matters: CommitToDisk covers only what fflush has already handed over from the C
    // library's buffer.
    const bool committed = written && std::fflush(file.get()) == 0 && Native::CommitToDisk(file.get());
    // Released, so that FileCloser does not close it again. The close comes first in the
    // condition, so it happens after a failed write too, and its own failure counts.
    return std::fclose(file.release()) == 0 && committed;
}

bool IsSeparator(char character)
{
    return character == '\\' || character == '/';
}

/// The names that Windows gives to devices in every folder, whatever follows them after a dot or a colon.
bool IsDeviceName(std::string_view name)
{
    name = name.substr(0, name.find_first_of(".:"));
    // Spaces before the dot or colon do not count either: `nul .txt` becomes `nul`. If only spaces
    // are left, npos + 1 is 0 and the name is empty.
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    const auto is = [](std::string_view text, std::string_view device) {
        return Core::EqualsIgnoringCase(text, device);
    };
    static constexpr std::string_view devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};
    if (std::ranges::any_of(devices, [&](std::string_view device) { return is(name, device); }))
    {
        return true;
    }

    // COM0 to COM9 and LPT0 to LPT9, with the superscript digits of the Western code page too.
    if (name.size() != 4)
    {
        return false;
    }
    const std::string_view port = name.substr(0, 3);
    const char digit = name[3];
    const bool isPortDigit = (digit >= '0' && digit <= '9') || digit == '\xB9' || digit == '\xB2' || digit == '\xB3';
    return (is(port, "COM") || is(port, "LPT")) && isPortDigit;
}

/// What a path's text alone tells: it has a name, takes no `..` step, and names no device.
bool IsOrdinaryFilePath(std::string_view path)
{
    if (path.empty() || path.starts_with("\\\\.\\") || path.starts_with("//./") || HasClimbingStep(path))
    {
        return false;
    }
    const auto lastSeparator = std::find_if(path.rbegin(), path.rend(), IsSeparator);
    // The distance to rend is the index just after the separator: 2 for `a\b`, and 0 without one.
    // A path that ends in a separator has an empty name and is refused.
    const std::string_view name = path.substr(static_cast<std::size_t>(path.rend() - lastSeparator));
    return !name.empty() && !IsDeviceName(name);
}

} // namespace

bool HasClimbingStep(Core::CTextView path)
{
    const std::string_view text = path;
    for (auto start = text.begin();;)
    {
        const auto end = std::find_if(start, text.end(), IsSeparator);
        if (Core::CFilePath::IsClimbingStep(std::string_view(start, end)))
        {
            return true;
        }
        // Tested after the step, so that the last one is checked too. After a trailing separator
        // that is an empty step, which does not climb.
        if (end == text.end())
        {
            return false;
        }
        start = end + 1;
    }
}

bool CreateFolderPath(Core::CTextView path)
{
    Native::CreateFolders(ToNativePath(path));
    return IsDirectory(path);
}

bool IsPlainFile(Core::CTextView path)
{
    return IsOrdinaryFilePath(path) && Native::IsPlainFile(ToNativePath(path));
}

Core::CFilePath ResolveChosenPath(Core::CTextView path)
{
    Core::CFilePath chosen(path);
    chosen.Normalize();
    const std::string_view text = chosen.GetView();
    // `text` looks into `chosen`, which must not change from here on.
    if (!chosen.IsAbsolute() || text.starts_with(R"(\\?\)") || text.starts_with(R"(\\.\)"))
    {
        return chosen;
    }

    // The root is the drive, or the server with its share.
    std::size_t rootLength = 3;
    if (text.starts_with(R"(\\)"))
    {
        // In `\\server\share\a`, the separators at 8 and 14 give a root of 15 characters.
        const std::size_t share = text.find(Core::CFilePath::Separator, 2);
        const std::size_t afterShare =
            share == std::string_view::npos ? share : text.find(Core::CFilePath::Separator, share + 1);
        if (afterShare == std::string_view::npos)
        {
            return chosen;
        }
        rootLength = afterShare + 1;
    }
    // The root is held back because ResolveDotSteps would take `C:` for a step that `..` may
    // remove. `C:\a\..\b` is split into `C:\` and `a\..\b`, which resolves to `b`, and gives
    // `C:\b`.
    Core::CFilePath steps(text.substr(rootLength));
    if (!steps.ResolveDotSteps())
    {
        return chosen;
    }
    return Core::CFilePath(text.substr(0, rootLength)) + steps;
}

std::optional<std::string> LoadFile(Core::CTextView path, std::int64_t maxLength)
{
    std::optional<CReadableFile> file = CReadableFile::Open(path);
    return file ? file->Read(maxLength) : std::nullopt;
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
    // Reached after a failed write or a failed move; either may leave the temporary file behind.
    std::remove(temporary.c_str());
    return false;
}

} // namespace Nuvrel::System
