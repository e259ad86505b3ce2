/*
 * Stores element names that stand for another element, and fills in their default attributes when
 * such an element is met. Define checks and keeps a copy of the attributes; ApplyDefinition later
 * merges that copy into an element and names the base to continue with.
 */
#include "SkinEngine/parser/macros/DefineParser.h"

#include "SkinEngine/parser/AttributeReaders.h"
#include "SkinEngine/parser/ExpansionBudget.h"
#include "SkinEngine/parser/ReservedNames.h"

namespace Nuvrel::AppEngine
{
void CDefineParser::Define(const char* name, const Containers::IConstNamedAttributes& attributes)
{
    // The old definition goes before the new one is checked, so an invalid redefinition leaves the
    // name undefined.
    const bool wasDefined = definitions.Remove(name) != nullptr;
    AddDefinition(name, attributes);
    if (wasDefined)
        messages.Warning(name,
                         ": this element has already been defined. The new definition overrides the previous one.");
}

void CDefineParser::AddDefinition(const char* name, const Containers::IConstNamedAttributes& attributes)
{
    if (!HasAttribute(attributes, ReservedNames::BaseType))
        messages.Error(name, ": invalid definition, the mandatory 'base_type' attribute is not defined");
    else if (AttributeEquals(attributes, ReservedNames::BaseType, name))
        messages.Error(name, ": base_type cannot be the same as the defined element name.");
    else
        definitions.Add(name, std::make_unique<Serialization::CSerializableNamedAttributes>(attributes));
}

const char* CDefineParser::GetBaseType(const char* name) const
{
    const auto* definition = definitions.Find(name);
    return definition ? definition->GetAttribute(ReservedNames::BaseType) : nullptr;
}

// Resolves one step only: if the base is itself a defined name, the caller has to apply that one
// in turn.
const char* CDefineParser::ApplyDefinition(const char* name, Containers::INamedAttributes& attributes) const
{
    const auto* definition = definitions.Find(name);
    if (!definition)
        return nullptr;

    CExpansionBudget().SpendOn(*definition);
    ForEachAttribute(*definition, [&attributes](const char* attribute, const char* defaultValue) {
        // What the element states itself wins: with a default image="big.png", an element with
        // image="small.png" keeps its own. "base_type" is copied like any other default.
        if (!HasAttribute(attributes, attribute))
            attributes.SetAttribute(attribute, defaultValue);
    });
    return definition->GetAttribute(ReservedNames::BaseType);
}
} // namespace Nuvrel::AppEngine
