#include "SkinEngine/parser/SkinParsingReport.h"

#include "SkinEngine/SkinLimits.h"

#include "foundation/text/NumberText.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Nuvrel::AppEngine
{
using Core::MessageLevel;
using CoreUtilities::CMemMessageLog;

namespace
{
constexpr const char* Bullet = "\n- ";

/// A level that a report lists, and what it writes before the messages of that level.
struct ListedLevel
{
    MessageLevel level;
    const char* prefix;
};

/// One message as the report lists it: the first time that it was logged, and how often it was.
struct ListedMessage
{
    const ListedLevel* level;
    std::string_view text;
    int times;
};

/// Each message is listed once, where it first came: a mistake in content that is built many times, such as the items
/// of a collection, is one line. Each level has its own quota of lines, so that a flood of information cannot push the
/// errors out.
Core::CCharString ListMessages(const CMemMessageLog& log, const std::vector<ListedLevel>& levels)
{
    std::vector<ListedMessage> listed;
    std::vector<std::unordered_map<std::string_view, std::size_t>> placesOfLevels(levels.size());
    std::vector<char> cut(levels.size(), false);
    for (const CMemMessageLog::Entry& entry : log.GetEntries())
    {
        const auto level = std::ranges::find(levels, entry.level, &ListedLevel::level);
        if (level == levels.end())
            continue;

        const auto levelIndex = static_cast<std::size_t>(level - levels.begin());
        auto& places = placesOfLevels[levelIndex];
        const std::string_view text(entry.text.GetCString(), entry.text.GetLength());
        if (const auto place = places.find(text); place != places.end())
            ++listed[place->second].times;
        else if (std::ssize(places) < Limits::MaxReportedMessages)
        {
            places.emplace(text, listed.size());
            listed.push_back({&*level, text, 1});
        }
        else if (!std::exchange(cut[levelIndex], true))
            listed.push_back({&*level, "...", 1});
    }

    Core::CCharString text;
    for (const ListedMessage& message : listed)
    {
        text += Core::CCharString(Bullet) + message.level->prefix + Core::CTextView(message.text);
        if (message.times > 1)
            text += Core::CCharString(" (") + Core::IntToString(message.times) + " times)";
    }
    return text;
}

CSkinParsingReport MakeReport(MessageLevel level, const char* title, const char* heading, Core::CTextView messages)
{
    return {level, title, Core::CCharString(heading) + messages};
}
} // namespace

std::optional<CSkinParsingReport> ComposeSkinParsingReport(CMemMessageLog& log, bool showWarnings, bool showInformation)
{
    std::vector<ListedLevel> levels{{MessageLevel::Error, "error: "}};
    if (showWarnings)
        levels.push_back({MessageLevel::Warning, "warning: "});
    if (showInformation)
        levels.push_back({MessageLevel::Info, "info: "});

    if (log.GetMessagesCount(MessageLevel::Error) > 0)
    {
        return MakeReport(MessageLevel::Error, "Skin Parsing Error",
                          "There were errors while parsing the skin:", ListMessages(log, levels));
    }
    if (showWarnings && log.GetMessagesCount(MessageLevel::Warning) > 0)
    {
        levels.erase(levels.begin());
        return MakeReport(MessageLevel::Warning, "Skin Parsing Warning",
                          "There were warnings while parsing the skin:", ListMessages(log, levels));
    }

    log.Log(MessageLevel::Info, "Skin parsing successful");
    if (!showInformation)
        return std::nullopt;
    return MakeReport(MessageLevel::Info, "Skin Parsing Info",
                      "Information logged during skin parsing:", ListMessages(log, {{MessageLevel::Info, ""}}));
}
} // namespace Nuvrel::AppEngine
