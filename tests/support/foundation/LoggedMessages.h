#pragma once

#include "foundation/log/MemMessageLog.h"

#include <string>
#include <vector>

namespace Nuvrel::Testing
{

/// The texts of those entries of a log that have one level.
template <class Entries>
std::vector<std::string> ListMessages(const Entries& entries, Core::MessageLevel level)
{
    std::vector<std::string> texts;
    for (const CoreUtilities::CMemMessageLog::Entry& entry : entries)
    {
        if (entry.level == level)
            texts.emplace_back(entry.text.GetView());
    }
    return texts;
}

} // namespace Nuvrel::Testing
