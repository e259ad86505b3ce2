/*
 * Turns the attributes of a REPEAT element into a series of index values and runs a callback for
 * each. Read settles the name, the list, the start and the number of rounds; ForEachRound then
 * uses them unchanged, and can run more than once. Before the first Read there are no rounds.
 */
#include "SkinEngine/parser/macros/RepeatIndexes.h"

#include "SkinEngine/parser/AttributeReaders.h"
#include "SkinEngine/parser/ExpansionBudget.h"
#include "SkinEngine/parser/ReservedNames.h"
#include "foundation/numeric/Saturate.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/StringTokenIterator.h"
#include "math/formula/Formula.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Nuvrel::AppEngine
{
namespace
{
constexpr const char* DefaultIndexName = "index";
constexpr char ListSeparator = ';';

/// An integer, or a formula whose fraction is dropped. An absent or empty attribute is 0.
std::optional<int> EvaluateIntAttribute(const Containers::IConstNamedAttributes& attributes, const char* name, int line,
                                        CParserMessages messages)
{
    const Core::CTextView text = GetTextAttribute(attributes, name);
    // Only a text that is an integer to its last character is taken here: "12" is, while "3.7"
    // goes on to the formula and becomes 3. An empty text parses to its full length of 0 and
    // leaves the value 0.
    if (int value = 0; Core::ParseInteger(text, value) == text.GetLength())
        return value;
    if (const auto constant = Math::CreateConstantFromFormula(text))
        return Core::SaturateToInt(constant->GetValue());

    messages.Error("Line ", Core::IntToString(line), ":'", text, "' is an invalid formula.");
    return std::nullopt;
}
} // namespace

bool CRepeatIndexes::Read(const Containers::IConstNamedAttributes& attributes, int line, CParserMessages messages)
{
    // Both are evaluated before either is judged, so that one pass reports both mistakes.
    const std::optional<int> givenCount = EvaluateIntAttribute(attributes, ReservedNames::Count, line, messages);
    const std::optional<int> givenStart = EvaluateIntAttribute(attributes, ReservedNames::Start, line, messages);
    if (HasAttribute(attributes, ReservedNames::IndexList) && HasAttribute(attributes, ReservedNames::Count))
        messages.Warning("REPEAT: index_list attribute overrides count attribute");

    name = GetTextAttribute(attributes, ReservedNames::IndexName, DefaultIndexName);
    list = GetTextAttribute(attributes, ReservedNames::IndexList);
    start = givenStart.value_or(0);
    // Items are one more than separators: "a;b;c" has 2 and gives 3 rounds. An empty list falls
    // back to the count, where a negative number means no rounds.
    count = list.IsEmpty() ? std::max(givenCount.value_or(0), 0)
                           : static_cast<int>(std::ranges::count(list, ListSeparator)) + 1;
    return givenCount && givenStart;
}

void CRepeatIndexes::ForEachRound(const Round& run) const
{
    CExpansionBudget budget;
    // All rounds are charged at once, before the first one runs.
    budget.Spend(CExpansionBudget::Resource::Elements, count);

    Core::CStringTokenIterator listed(list, ListSeparator);
    listed.First();
    for (std::int64_t round = 0; round < count && !budget.IsExhausted(); ++round, listed.Next())
    {
        // Start 5 and count 3 give 5, 6 and 7. The 64-bit round keeps the sum from overflowing
        // when start is near the largest int. A list ignores start.
        const Core::CCharString index = list.IsEmpty() ? std::to_string(start + round) : listed.GetToken();
        Containers::CNamedAttributes parameters;
        parameters.SetAttribute(name.GetCString(), index.GetCString());
        run(parameters);
    }
}
} // namespace Nuvrel::AppEngine
