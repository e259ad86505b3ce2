#pragma once

#include "foundation/log/MessageLog.h"
#include "foundation/text/CharString.h"

#include <cstddef>
#include <vector>

namespace Nuvrel::CoreUtilities
{

/// Keeps messages in the order of their arrival, for the caller to count and present. For one thread at a time.
///
/// A message is visible while the verbosity limit is at least what it was when the message was logged. Only visible
/// messages are counted and printed.
///
/// A message longer than `MaxTextLength` keeps only its beginning and its last `KeptEndLength` characters, with a note
/// of how much was left out between them: a message may quote a file, and the whole of a formula of megabytes helps
/// nobody in a message box, while the end of the message often says what was wrong.
class CMemMessageLog : public Core::IMessageLog
{
public:
    static constexpr int NoVerbosityLimit = -1;
    static constexpr std::size_t MaxTextLength = 1000;
    static constexpr std::size_t KeptEndLength = 200;

    struct Entry
    {
        Core::MessageLevel level;
        Core::CCharString text;
        int verbosityLimit; ///< The limit that was in force when the message was logged.
    };

    /// "Error", "Warning", "Info", and "Message" for any other level.
    static const char* GetLevelName(Core::MessageLevel level);

    /// Drops the message if its verbosity is above the limit.
    void Log(Core::MessageLevel level, const char* text, unsigned verbosity = 0) override;

    void SetVerbosityLimit(int limit) { verbosityLimit = limit; }

    void Clear() { entries.clear(); }
    void ClearLevel(Core::MessageLevel level);

    int GetMessagesCount(Core::MessageLevel level) const;
    int GetTotalCount() const;

    /// Logs the visible messages of one level again, in their order, into another log.
    void CopyLevelTo(Core::IMessageLog& target, Core::MessageLevel level) const;

    /// Every stored message, visible or not.
    const std::vector<Entry>& GetEntries() const { return entries; }
    bool IsVisible(const Entry& entry) const { return verbosityLimit >= entry.verbosityLimit; }

    /// These write lines such as "Warning: text" to the standard output.
    void PrintMessage(const Entry& entry) const;
    void PrintAll() const;
    void PrintLast() const;
    void PrintLastOfLevel(Core::MessageLevel level) const;

private:
    template <class Predicate>
    void PrintLastIf(Predicate matches) const;

    int verbosityLimit = NoVerbosityLimit;
    std::vector<Entry> entries;
};

} // namespace Nuvrel::CoreUtilities
