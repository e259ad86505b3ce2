#include "SkinEngine/parser/SkinParsingReport.h"

#include "SkinEngine/SkinLimits.h"

#include <algorithm>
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

/// Each level has its own quota, so that a flood of information cannot push the errors out.
Core::CCharString ListMessages(const CMemMessageLog& log, const std::vector<ListedLevel>& levels)
{
    Core::CCharString text;
    std::vector<int> counts(levels.size());
    for (const CMemMessageLog::Entry& entry : log.GetEntries())
    {
        const auto listed = std::ranges::find(levels, entry.level, &ListedLevel::level);
        if (listed == levels.end())
            continue;

        const int count = ++counts[listed - levels.begin()];
        if (count <= Limits::MaxReportedMessages)
            text += Core::CCharString(Bullet) + listed->prefix + entry.text;
        else if (count == Limits::MaxReportedMessages + 1)
            text += Core::CCharString(Bullet) + listed->prefix + "...";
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
