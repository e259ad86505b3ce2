#pragma once

#include "foundation/text/CharString.h"

#include <cstdint>

namespace Nuvrel::Containers
{
class IConstNamedAttributes;
}

namespace Nuvrel::AppEngine
{
/// Draws on the account of the load that is running on this thread. `SkinLimits.h` has the amounts.
///
/// Create one on the stack around any work that a file can multiply. The outermost one opens a fresh account and those
/// inside it share that account, which is how the parsers of collection items inherit the limits of their document.
/// Once one resource has run out, the whole account stays exhausted, and everything that expands stops. The outermost
/// holder closes the account, and one whose outermost holder has left the stack without closing it is closed as
/// `StackFrames.h` tells.
class CExpansionBudget
{
public:
    enum class Resource
    {
        Nesting,
        Elements,
        Files,
        PageElements,
        Windows,
        Text,
        AttributeLength, ///< Of one attribute after substitution, which the caller checks.
        ReaderMemory,
        ReaderAllocations,
        Items,
        Objects,
        HistorySamples,
        LinkEnds,
        Patterns,
        PatternTests,
        PatternWork
    };

    /// Holds `nestingLevels` for as long as it lives, which may be what exhausts the account.
    explicit CExpansionBudget(int nestingLevels = 0);
    CExpansionBudget(const CExpansionBudget&) = delete;
    CExpansionBudget& operator=(const CExpansionBudget&) = delete;
    ~CExpansionBudget();

    /// False if the account is exhausted, now or since earlier.
    bool Spend(Resource resource, std::int64_t amount = 1);

    /// Spends the text that a copy of the attributes takes.
    bool SpendOn(const Containers::IConstNamedAttributes& attributes);

    /// Gives back something that was only held. It does not revive an exhausted account.
    void Refund(Resource resource, std::int64_t amount);

    /// For a limit that the caller checks itself: `reached` is how much the load asked for, past the limit.
    void Exhaust(Resource resource, std::int64_t reached);

    /// Stops the load for good, as a resource that ran out does, after an exception left a handler's work half done:
    /// what the load has built may rest on objects that the exception's way out took away, so nothing more of it may
    /// run, link or build on them. The caller tells the user why; `DescribeFailure` adds nothing for it.
    void StopAfterFault();

    [[nodiscard]] bool IsExhausted() const;

    /// Where a load begins: closes this thread's account if its outermost holder has left the stack unclosed, which a
    /// holder made as deep as that one was cannot tell from one still running.
    static void CloseAbandonedAccount();

    /// Tells the user what ran out first, how much the load had reached then, and the limit; empty while nothing has.
    [[nodiscard]] Core::CCharString DescribeFailure() const;

    /// Writes a number as the messages of the limits do, in groups of three digits: "1 025".
    [[nodiscard]] static Core::CCharString FormatAmount(std::int64_t amount);

private:
    struct Account;

    static Account& GetAccountOfThread();
    friend const void* TouchAccountOfThread(); // So that a thread's account is made when its storage is.

    Account& account;
    const int heldLevels;
};
} // namespace Nuvrel::AppEngine
