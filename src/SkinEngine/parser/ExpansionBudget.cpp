/*
 * Keeps one account per thread of what the running load has spent, and measures it against a table
 * of limits. The first budget object made while no load is running becomes the outermost, and its
 * destructor resets the account; those made inside it add to the same figures. The first limit
 * passed is recorded, and from then on `Spend` returns false whatever resource it is asked for.
 * `DescribeFailure` builds the user's message from that record and the matching row of the table.
 */
#include "SkinEngine/parser/ExpansionBudget.h"

#include "SkinEngine/SkinLimits.h"
#include "foundation/containers/NamedAttributes.h"
#include "foundation/text/CharString.h"
#include "foundation/threads/StackFrames.h"
#include "foundation/threads/ThreadStorage.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>

namespace Nuvrel::AppEngine
{
namespace
{
struct Allowance
{
    // The highest total still allowed: with a limit of 100, reaching 100 passes and 101 fails.
    std::int64_t limit;
    const char* failure;
    const char* counted; ///< What the figures of the message count.
};

// The nesting row below writes 16 out in its text, so a change of the constant must stop the build
// until the text follows.
static_assert(Limits::HeavyNestingLevels == 16, "The message of the nesting says what a file counts for");

/// In the order of the resources.
constexpr std::array Allowances{
    Allowance{Limits::MaxNestingDepth, "Parsing stopped: elements, definitions or files are nested too deeply",
              "levels, where an included file or a collection item counts for 16"},
    Allowance{Limits::MaxElements, "Parsing stopped: the document expands to too many elements",
              "elements read or replayed, a round of a repeat counting as one"},
    Allowance{Limits::MaxFiles, "Parsing stopped: the document includes too many files",
              "files, the document included, counted each time that one is included"},
    Allowance{Limits::MaxPageElements, "Parsing stopped: the skin has too many widgets",
              "elements of its page, containers, fonts and tooltips included"},
    Allowance{Limits::MaxWindows, "Parsing stopped: the skin has too many widgets with windows of their own",
              "windows, the skin's own included"},
    Allowance{Limits::MaxExpandedText, "Parsing stopped: the document expands to too much text",
              "bytes read, replayed or substituted"},
    Allowance{Limits::MaxSubstitutedLength, "Parsing stopped: an attribute expands to too much text", "bytes"},
    Allowance{Limits::MaxReaderMemory, "Parsing stopped: reading the XML takes too much memory", "bytes"},
    Allowance{Limits::MaxReaderAllocations, "Parsing stopped: too many files are included or entities expanded",
              "bytes allocated in all"},
    Allowance{Limits::MaxBuiltItems, "Parsing stopped: the collections have too many items",
              "items built in all collections"},
    Allowance{Limits::MaxObjects, "Parsing stopped: the model has too many objects", "objects and links"},
    Allowance{Limits::MaxHistorySamples, "Parsing stopped: the histories are too long", "samples"},
    Allowance{Limits::MaxLinkEnds, "Parsing stopped: the links have too many ends", "ends named"},
    Allowance{Limits::MaxPatterns, "Parsing stopped: the document uses too many name patterns", "patterns"},
    Allowance{Limits::MaxPatternTests, "Parsing stopped: matching the names against the patterns takes too long",
              "tries"},
    Allowance{Limits::MaxPatternWork,
              "Parsing stopped: the names and the patterns that they are matched against are too long",
              "characters compared"},
};

/// What an attribute costs beyond its characters, so that a swarm of tiny ones is not free.
constexpr std::int64_t AttributeOverhead = 16;

// The enumerators have no values of their own, so they count from 0 in the order of declaration
// and index both the table and `spent`.
constexpr std::size_t IndexOf(CExpansionBudget::Resource resource)
{
    return static_cast<std::size_t>(resource);
}
// Compares the number of rows, not their order, which has to be kept by hand. `PatternWork` must
// stay the last resource, or this line must name the new last one.
static_assert(Allowances.size() == IndexOf(CExpansionBudget::Resource::PatternWork) + 1, "One allowance a resource");
} // namespace

struct CExpansionBudget::Account
{
    /// What ran out first, and how much of it the load had reached then.
    struct Failure
    {
        Resource resource;
        std::int64_t reached;
    };

    std::array<std::int64_t, Allowances.size()> spent{};
    std::optional<Failure> failure;
    // Kept apart from `failure`, so that a fault stops the load without giving `DescribeFailure` a
    // resource to blame.
    bool faulted = false;
    const CExpansionBudget* outermost = nullptr; // Null while no load is running.
};

CExpansionBudget::Account& CExpansionBudget::GetAccountOfThread()
{
    // It has no destructor, so a host's thread may outlive the library.
    static thread_local constinit Account account;
    return account;
}

const void* TouchAccountOfThread()
{
    return &CExpansionBudget::GetAccountOfThread();
}
const Threads::CThreadStorageSite accountOfThreadSite(&TouchAccountOfThread);

void CExpansionBudget::CloseAbandonedAccount()
{
    // A load whose frames the system abandoned leaves its account to nobody: the next one starts afresh.
    Account& account = GetAccountOfThread();
    if (account.outermost && Threads::HasLeftTheStack(account.outermost))
        account = Account();
}

CExpansionBudget::CExpansionBudget(int nestingLevels) : account(GetAccountOfThread()), heldLevels(nestingLevels)
{
    // Has to come before the test of `outermost`. With a stale pointer left there, this holder
    // would count as an inner one, inherit the old figures and any old failure, and not reset the
    // account at its end.
    CloseAbandonedAccount();
    if (!account.outermost)
        account.outermost = this;
    // A constructor has no result to give, so the caller learns of an exhausted account from
    // `IsExhausted` or its next `Spend`.
    Spend(Resource::Nesting, heldLevels);
}

CExpansionBudget::~CExpansionBudget()
{
    // Only the levels come back when an inner holder ends; the elements, text and other amounts
    // spent under it stay charged to the load.
    Refund(Resource::Nesting, heldLevels);
    // Holders inside it that were abandoned never gave back what they held.
    if (account.outermost == this)
        account = Account();
}

// The amount is added even when it passes the limit, so the message shows what was asked for: 990
// spent and 50 more against a limit of 1000 is reported as 1 040. The result covers the whole
// account, so a spend within its own limit still returns false after another resource ran out.
bool CExpansionBudget::Spend(Resource resource, std::int64_t amount)
{
    std::int64_t& spent = account.spent[IndexOf(resource)];
    spent += amount;
    if (spent > Allowances[IndexOf(resource)].limit)
        Exhaust(resource, spent);
    return !IsExhausted();
}

// Adds up all the attributes and charges them in one go. An attribute `count="3"` costs 16 + 5 + 1
// = 22.
bool CExpansionBudget::SpendOn(const Containers::IConstNamedAttributes& attributes)
{
    std::int64_t cost = 0;
    ForEachAttribute(attributes, [&cost](const char* name, const char* value) {
        cost += AttributeOverhead + static_cast<std::int64_t>(std::strlen(name) + std::strlen(value));
    });
    return Spend(Resource::Text, cost);
}

// Callers give back no more than they spent, since the figure is not held at zero.
void CExpansionBudget::Refund(Resource resource, std::int64_t amount)
{
    account.spent[IndexOf(resource)] -= amount;
}

void CExpansionBudget::Exhaust(Resource resource, std::int64_t reached)
{
    // Later failures are dropped, so the message names the limit that stopped the load and not one
    // passed while the work was winding down.
    if (!account.failure)
        account.failure = Account::Failure{resource, reached};
}

void CExpansionBudget::StopAfterFault()
{
    account.faulted = true;
}

bool CExpansionBudget::IsExhausted() const
{
    return account.failure.has_value() || account.faulted;
}

Core::CCharString CExpansionBudget::FormatAmount(std::int64_t amount)
{
    const std::string digits = std::to_string(amount < 0 ? -amount : amount);
    std::string grouped = amount < 0 ? "-" : "";
    for (std::size_t index = 0; index < digits.size(); ++index)
    {
        // A space goes in wherever a multiple of three digits is still to come. For 1025 that is
        // at index 1, with three left, giving "1 025". The test of `index` keeps 123 from starting
        // with a space, and the sign, added beforehand, is not counted as a digit.
        if (index > 0 && (digits.size() - index) % 3 == 0)
            grouped += ' ';
        grouped += digits[index];
    }
    return Core::CCharString(grouped);
}

Core::CCharString CExpansionBudget::DescribeFailure() const
{
    if (!account.failure)
        return {};
    const Allowance& allowance = Allowances[IndexOf(account.failure->resource)];
    return Core::CCharString(allowance.failure) + " (" + FormatAmount(account.failure->reached) + " " +
           allowance.counted + "; at most " + FormatAmount(allowance.limit) + ").";
}
} // namespace Nuvrel::AppEngine
