#include "foundation/log/MemMessageLog.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace Nuvrel::CoreUtilities
{

using Core::MessageLevel;

const char* CMemMessageLog::GetLevelName(MessageLevel level)
{
    switch (level)
    {
    case MessageLevel::Error:
        return "Error";
    case MessageLevel::Warning:
        return "Warning";
    case MessageLevel::Info:
        return "Info";
    default:
        return "Message";
    }
}

namespace
{
constexpr unsigned char continuationMask = 0xC0, continuation = 0x80;

/// Moves a cut back to the start of the character that it would split.
std::size_t ToCharacterStart(std::string_view text, std::size_t cut)
{
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & continuationMask) == continuation)
        --cut;
    return cut;
}

/// The beginning and the end of a long text, which usually says what was wrong with the rest, and how much of it was
/// left out between them.
Core::CCharString Shortened(std::string_view text)
{
    if (text.size() <= CMemMessageLog::MaxTextLength)
        return Core::CCharString(text);

    const std::size_t headEnd = ToCharacterStart(text, CMemMessageLog::MaxTextLength - CMemMessageLog::KeptEndLength);
    const std::size_t tailStart = ToCharacterStart(text, text.size() - CMemMessageLog::KeptEndLength);
    const std::string note = "... (" + std::to_string(tailStart - headEnd) + " characters left out) ...";
    return Core::CCharString(std::string(text.substr(0, headEnd)) + note + std::string(text.substr(tailStart)));
}
} // namespace

void CMemMessageLog::Log(MessageLevel level, const char* text, unsigned verbosity)
{
    // As an unsigned number, "no limit" is the highest limit there is.
    if (verbosity <= static_cast<unsigned>(verbosityLimit))
    {
        entries.push_back({level, Shortened(text ? text : ""), verbosityLimit});
    }
}

void CMemMessageLog::ClearLevel(MessageLevel level)
{
    std::erase_if(entries, [level](const Entry& entry) { return entry.level == level; });
}

int CMemMessageLog::GetMessagesCount(MessageLevel level) const
{
    return static_cast<int>(
        std::ranges::count_if(entries, [&](const Entry& entry) { return entry.level == level && IsVisible(entry); }));
}

int CMemMessageLog::GetTotalCount() const
{
    return static_cast<int>(std::ranges::count_if(entries, [this](const Entry& entry) { return IsVisible(entry); }));
}

void CMemMessageLog::CopyLevelTo(Core::IMessageLog& target, MessageLevel level) const
{
    for (const Entry& entry : entries)
    {
        if (entry.level == level && IsVisible(entry))
            target.Log(level, entry.text.GetCString());
    }
}

void CMemMessageLog::PrintMessage(const Entry& entry) const
{
    if (IsVisible(entry))
    {
        std::printf("%s: %s\n", GetLevelName(entry.level), entry.text.GetCString());
    }
}

void CMemMessageLog::PrintAll() const
{
    for (const Entry& entry : entries)
    {
        PrintMessage(entry);
    }
}

template <class Predicate>
void CMemMessageLog::PrintLastIf(Predicate matches) const
{
    const auto last = std::find_if(entries.rbegin(), entries.rend(),
                                   [&](const Entry& entry) { return IsVisible(entry) && matches(entry); });
    if (last != entries.rend())
    {
        PrintMessage(*last);
    }
}

void CMemMessageLog::PrintLast() const
{
    PrintLastIf([](const Entry&) { return true; });
}

void CMemMessageLog::PrintLastOfLevel(MessageLevel level) const
{
    PrintLastIf([level](const Entry& entry) { return entry.level == level; });
}

} // namespace Nuvrel::CoreUtilities
