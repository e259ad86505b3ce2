#pragma once

#include "foundation/log/MemMessageLog.h"

#include <optional>

namespace Nuvrel::AppEngine
{
/// What a message box tells the user after a skin has been parsed.
struct CSkinParsingReport
{
    Core::MessageLevel level; ///< The worst that is reported, which chooses the icon.
    Core::CCharString title;
    Core::CCharString text;
};

/// Lists the errors of the log, with its warnings and information if they are asked for; nothing if no box is due.
/// When there is neither an error nor a warning to show, "Skin parsing successful" is logged first.
[[nodiscard]] std::optional<CSkinParsingReport> ComposeSkinParsingReport(CoreUtilities::CMemMessageLog& log,
                                                                         bool showWarnings, bool showInformation);
} // namespace Nuvrel::AppEngine
