#include "SkinEngine/parser/ExpansionBudget.h"

#include "SkinEngine/SkinLimits.h"
#include "foundation/containers/NamedAttributes.h"
#include "foundation/threads/StackFrames.h"

#include <array>
#include <cstring>

namespace Nuvrel::AppEngine
{
namespace
{
struct Allowance
{
    std::int64_t limit;
    const char* failure;
};

/// In the order of the resources.
constexpr std::array Allowances{
    Allowance{Limits::MaxNestingDepth, "Parsing stopped: elements, definitions or files are nested too deeply."},
    Allowance{Limits::MaxElements, "Parsing stopped: the document expands to too many elements."},
    Allowance{Limits::MaxFiles, "Parsing stopped: the document includes too many files."},
    Allowance{Limits::MaxPageElements, "Parsing stopped: the skin has too many widgets."},
    Allowance{Limits::MaxWindows, "Parsing stopped: the skin has too many widgets with windows of their own."},
    Allowance{Limits::MaxExpandedText, "Parsing stopped: the document expands to too much text."},
    Allowance{Limits::MaxReaderMemory, "Parsing stopped: reading the XML takes too much memory."},
    Allowance{Limits::MaxReaderAllocations, "Parsing stopped: too many files are included or entities expanded."},
    Allowance{Limits::MaxBuiltItems, "Parsing stopped: the collections have too many items."},
    Allowance{Limits::MaxObjects, "Parsing stopped: the model has too many objects."},
    Allowance{Limits::MaxHistorySamples, "Parsing stopped: the histories are too long."},
    Allowance{Limits::MaxLinkEnds, "Parsing stopped: the links have too many ends."},
    Allowance{Limits::MaxPatterns, "Parsing stopped: the document uses too many name patterns."},
    Allowance{Limits::MaxPatternTests, "Parsing stopped: matching the names against the patterns takes too long."},
    Allowance{Limits::MaxPatternWork, "Parsing stopped: the names and the patterns that they are matched against are "
                                      "too long."},
};

/// What an attribute costs beyond its characters, so that a swarm of tiny ones is not free.
constexpr std::int64_t AttributeOverhead = 16;

constexpr std::size_t IndexOf(CExpansionBudget::Resource resource)
{
    return static_cast<std::size_t>(resource);
}
} // namespace

struct CExpansionBudget::Account
{
    std::array<std::int64_t, Allowances.size()> spent{};
    const char* failure = nullptr;
    const CExpansionBudget* outermost = nullptr; // Null while no load is running.
};

CExpansionBudget::Account& CExpansionBudget::GetAccountOfThread()
{
    // It has no destructor, so a host's thread may outlive the library.
    static thread_local constinit Account account;
    return account;
}

CExpansionBudget::CExpansionBudget(int nestingLevels) : account(GetAccountOfThread()), heldLevels(nestingLevels)
{
    // A load whose frames the system abandoned leaves its account to nobody: this one starts afresh.
    if (account.outermost && Threads::HasLeftTheStack(account.outermost))
        account = Account();
    if (!account.outermost)
        account.outermost = this;
    Spend(Resource::Nesting, heldLevels);
}

CExpansionBudget::~CExpansionBudget()
{
    Refund(Resource::Nesting, heldLevels);
    // Holders inside it that were abandoned never gave back what they held.
    if (account.outermost == this)
        account = Account();
}

bool CExpansionBudget::Spend(Resource resource, std::int64_t amount)
{
    std::int64_t& spent = account.spent[IndexOf(resource)];
    spent += amount;
    if (spent > Allowances[IndexOf(resource)].limit)
        Exhaust(resource);
    return !IsExhausted();
}

bool CExpansionBudget::SpendOn(const Containers::IConstNamedAttributes& attributes)
{
    std::int64_t cost = 0;
    ForEachAttribute(attributes, [&cost](const char* name, const char* value) {
        cost += AttributeOverhead + static_cast<std::int64_t>(std::strlen(name) + std::strlen(value));
    });
    return Spend(Resource::Text, cost);
}

void CExpansionBudget::Refund(Resource resource, std::int64_t amount)
{
    account.spent[IndexOf(resource)] -= amount;
}

void CExpansionBudget::Exhaust(Resource resource)
{
    if (!account.failure)
        account.failure = Allowances[IndexOf(resource)].failure;
}

const char* CExpansionBudget::GetFailure() const
{
    return account.failure;
}
} // namespace Nuvrel::AppEngine
