/*
 * Holds the variables of a skin as text, and removes local ones when their scope ends. Declare
 * serves both kinds; DeclareLocal also notes the name and a depth, which LeaveScope compares with
 * its own to find what has expired.
 */
#include "SkinEngine/parser/macros/SkinVariables.h"

#include "SkinEngine/parser/AttributeReaders.h"
#include "SkinEngine/parser/ReservedNames.h"
#include "foundation/numeric/Saturate.h"
#include "foundation/text/NumberText.h"
#include "math/formula/Formula.h"

namespace Nuvrel::AppEngine
{
Core::CCharString FormatNumber(double value)
{
    constexpr int significantDigits = 20;
    const int whole = Core::SaturateToInt(value);
    // 3.0 becomes "3". A fraction, or a number beyond the int range, differs from its saturated
    // value and is written as a real.
    return whole == value ? Core::IntToString(whole)
                          : Core::RealToString(value, std::chars_format::general, significantDigits);
}

bool CSkinVariables::Declare(const Containers::IConstNamedAttributes& attributes)
{
    const char* id = GetTextAttribute(attributes, ReservedNames::Id);
    if (*id == '\0')
    {
        messages.Error("mandatory id for VARIABLE attribute empty or missing");
        return false;
    }
    if (HasAttribute(values, id) && !GetBoolAttribute(attributes, ReservedNames::Override))
        messages.Warning(id, " variable already in use. New definition will overwrite previous one.");

    // A formula takes precedence over a value. The value is stored as it stands: value="2+3" stays
    // "2+3", while formula="2+3" gives "5".
    const char* formula = attributes.GetAttribute(ReservedNames::Formula);
    if (!formula)
    {
        Set(id, GetTextAttribute(attributes, ReservedNames::Value));
        return true;
    }

    const auto constant = Math::CreateConstantFromFormula(formula);
    if (!constant)
    {
        // Nothing has been set yet, so an earlier value of the variable survives.
        messages.Error(id, ":'", formula, "' is an invalid formula.");
        return false;
    }
    Set(id, FormatNumber(constant->GetValue()).GetCString());
    return true;
}

bool CSkinVariables::DeclareLocal(const Containers::IConstNamedAttributes& attributes)
{
    const char* id = GetTextAttribute(attributes, ReservedNames::Id);
    // Must be asked before Declare, which adds the name. A variable that already existed is
    // overwritten but not noted, so it outlives the scope with its new value.
    const bool isNew = !HasAttribute(values, id);
    const bool declared = Declare(attributes);
    if (declared && isNew)
        locals.push_back({depth - 1, id});
    return declared;
}

void CSkinVariables::LeaveScope()
{
    --depth;
    PopLocalVariables();
}

void CSkinVariables::PopLocalVariables()
{
    for (; !locals.empty() && locals.back().depth > depth; locals.pop_back())
        values.RemoveAttribute(locals.back().name.GetCString());
}

void CSkinVariables::Clear()
{
    values.Clear();
    locals.clear();
    depth = 0;
}
} // namespace Nuvrel::AppEngine
