/*
 * Replaces delimited names in a text by their values, in one pass from left to right.
 * SubstituteNames builds the new text in a separate string, and SubstituteNamesInAttributes runs
 * it on a copy of each value that contains the delimiter. The inserted text is charged to the
 * expansion budget.
 */
#include "SkinEngine/parser/macros/Substitution.h"

#include "SkinEngine/SkinLimits.h"
#include "SkinEngine/parser/ExpansionBudget.h"

#include <cstring>

namespace Nuvrel::AppEngine
{
bool SubstituteNames(const Containers::IConstNamedAttributes& names, Core::CCharString& text, char delimiter)
{
    constexpr auto none = std::string_view::npos;
    const std::string_view source = text.GetView();
    CExpansionBudget budget;
    Core::CCharString result;
    std::size_t copied = 0;

    for (std::size_t opening = source.find(delimiter); opening != none;)
    {
        const std::size_t closing = source.find(delimiter, opening + 1);
        if (closing == none)
            break;

        const Core::CCharString name = source.substr(opening + 1, closing - opening - 1);
        const Core::CTextView value = names.GetAttribute(name.GetCString());
        if (value.IsNull())
        {
            // The closing delimiter is tried as the next opening one, and copied stays put so that
            // the skipped text is kept. With % as delimiter and only c known, as 1, %b%c% becomes
            // %b1.
            opening = closing;
            continue;
        }

        result += source.substr(copied, opening - copied);
        result += value;
        if (result.GetLength() > Limits::MaxSubstitutedLength)
            budget.Exhaust(CExpansionBudget::Resource::AttributeLength, result.GetLength());
        if (!budget.Spend(CExpansionBudget::Resource::Text, value.GetLength()))
            return false;

        copied = closing + 1;
        opening = source.find(delimiter, copied);
    }

    if (copied == 0)
        return false;
    // source is a view into text, so the tail is joined to result before text is assigned.
    text = std::move(result) + source.substr(copied);
    return true;
}

bool SubstituteNamesInAttributes(const Containers::IConstNamedAttributes& names,
                                 Containers::INamedAttributes& attributes, char delimiter)
{
    bool changed = false;
    ForEachAttribute(attributes, [&](const char* name, const char* value) {
        if (!std::strchr(value, delimiter))
            return;

        Core::CCharString text = value;
        if (SubstituteNames(names, text, delimiter))
        {
            attributes.SetAttribute(name, text.GetCString());
            changed = true;
        }
    });
    return changed;
}
} // namespace Nuvrel::AppEngine
