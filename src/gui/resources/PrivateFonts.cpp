#include "gui/resources/PrivateFonts.h"

#include "foundation/system/FileLoad.h"
#include "foundation/system/FilePath.h"
#include "foundation/system/Files.h"
#include "foundation/system/windows/Win32.h"
#include "gui/resources/TemporaryFile.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Nuvrel::GUI
{
namespace
{

/// The copies that the fonts of each path were added from, in the order added.
class CFontCopies
{
public:
    CFontCopies() = default;
    CFontCopies(const CFontCopies&) = delete;
    CFontCopies& operator=(const CFontCopies&) = delete;

    /// As the library leaves, its fonts go with their copies.
    ~CFontCopies()
    {
        for (auto& [path, copies] : byPath)
        {
            for (const std::string& copy : copies)
                Remove(copy);
        }
        DeleteLeftovers();
    }

    void Add(Core::CTextView path, std::string copy)
    {
        const std::scoped_lock guard(lock);
        byPath[std::string(path)].push_back(std::move(copy));
    }

    /// Removes the fonts of the last copy of the path, and the copy. False if there is none.
    bool RemoveLast(Core::CTextView path)
    {
        const std::scoped_lock guard(lock);
        const auto found = byPath.find(path);
        if (found == byPath.end())
            return false;
        const std::string copy = std::move(found->second.back());
        found->second.pop_back();
        if (found->second.empty())
            byPath.erase(found);
        const bool removed = Remove(copy);
        DeleteLeftovers();
        return removed;
    }

private:
    bool Remove(const std::string& copy)
    {
        const bool removed = RemoveFontResourceExA(copy.c_str(), FR_PRIVATE, nullptr) != FALSE;
        // The system keeps the file open while a device context still uses one of its fonts.
        if (!System::RemoveFile(copy))
            leftovers.push_back(copy);
        return removed;
    }

    void DeleteLeftovers()
    {
        std::erase_if(leftovers, [](const std::string& copy) { return System::RemoveFile(copy); });
    }

    std::mutex lock;
    std::map<std::string, std::vector<std::string>, std::less<>> byPath;
    std::vector<std::string> leftovers;
};

CFontCopies& GetFontCopies()
{
    static CFontCopies copies;
    return copies;
}

/// The extension of the file's name, by which the system may tell kinds of font files apart; empty unless it is a
/// short one of letters and digits.
std::string GetFontExtension(Core::CTextView path)
{
    const Core::CFilePath name(Core::CFilePath(path).GetFileName());
    std::string extension(name.GetExtension());
    constexpr std::size_t longest = 5;
    const bool plain = extension.size() > 1 && extension.size() <= longest &&
                       std::all_of(extension.begin() + 1, extension.end(),
                                   [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; });
    return plain ? extension : "";
}

/// A new file in the temporary folder that holds the bytes; nothing if it cannot be written.
std::optional<std::string> WriteCopy(Core::CTextView path, std::string_view bytes)
{
    const std::string reserved = CreateTemporaryFile("FNT");
    if (reserved.empty())
        return std::nullopt;
    std::string copy = reserved + GetFontExtension(path);
    if (copy != reserved && !MoveFileExA(reserved.c_str(), copy.c_str(), 0))
    {
        System::RemoveFile(reserved);
        return std::nullopt;
    }
    if (!System::SaveFile(copy, bytes))
    {
        System::RemoveFile(copy);
        return std::nullopt;
    }
    return copy;
}

} // namespace

bool AddPrivateFont(Core::CTextView path)
{
    const std::optional<std::string> bytes = System::CFileLoad::Load(path, maxFontFileBytes);
    if (!bytes || bytes->empty())
        return false;
    std::optional<std::string> copy = WriteCopy(path, *bytes);
    if (!copy)
        return false;
    if (AddFontResourceExA(copy->c_str(), FR_PRIVATE, nullptr) == 0)
    {
        System::RemoveFile(*copy);
        return false;
    }
    GetFontCopies().Add(path, std::move(*copy));
    return true;
}

bool RemovePrivateFont(Core::CTextView path)
{
    return GetFontCopies().RemoveLast(path);
}

} // namespace Nuvrel::GUI
