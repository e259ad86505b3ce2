#pragma once

#include "datamodel/descriptors/ParamType.h"
#include "datamodel/mapping/ResponseCurve.h"
#include "foundation/containers/NamedAttributes.h"
#include "foundation/geometry/RGBColor.h"

#include <cstddef>

/// \file
/// Typed values of an element's attributes. No reader fails: what is absent or unreadable gives the default.
/// Words are compared exactly, case included. A number may be followed by anything, so "12px" is 12.

namespace Nuvrel::AppEngine
{
/// The name of an attribute as an argument: a C string, or a text put together in the call, as `prefix + "min"`.
class CAttributeName
{
public:
    CAttributeName(const char* name) : text(name) {}
    CAttributeName(const Core::CCharString& name) : text(name.GetCString()) {}

    operator const char*() const { return text; }

private:
    const char* text;
};

[[nodiscard]] bool HasAttribute(const Containers::IConstNamedAttributes& attributes, CAttributeName name);

/// False when the attribute is absent, even for an empty keyword.
[[nodiscard]] bool AttributeEquals(const Containers::IConstNamedAttributes& attributes, CAttributeName name,
                                   Core::CTextView keyword);

/// The text stays the attributes'. An empty attribute is not an absent one.
[[nodiscard]] const char* GetTextAttribute(const Containers::IConstNamedAttributes& attributes, CAttributeName name,
                                           const char* defaultText = "");

/// Only "true" overrides a default of false, and only "false" a default of true.
[[nodiscard]] bool GetBoolAttribute(const Containers::IConstNamedAttributes& attributes, CAttributeName name,
                                    bool defaultValue = false);

[[nodiscard]] int GetIntAttribute(const Containers::IConstNamedAttributes& attributes, CAttributeName name,
                                  int defaultValue);

[[nodiscard]] double GetDoubleAttribute(const Containers::IConstNamedAttributes& attributes, CAttributeName name,
                                        double defaultValue);

/// Only the default is in single precision.
[[nodiscard]] double GetFloatAttribute(const Containers::IConstNamedAttributes& attributes, CAttributeName name,
                                       float defaultValue);

/// Reads "#RRGGBB". Any text with a '#' counts as a colour, and is read from its second character on.
[[nodiscard]] Graphics::CRGBColor GetColorAttribute(const Containers::IConstNamedAttributes& attributes,
                                                    CAttributeName name, Graphics::CRGBColor defaultColor);

/// A word that an attribute may hold, and what it stands for.
template <class Value>
struct TKeyword
{
    const char* word;
    Value value;
};

/// Chooses by a table of words: `GetKeywordAttribute(attributes, "align", {{"left", Left}, {"right", Right}}, Center)`.
template <class Value, std::size_t Count>
[[nodiscard]] Value GetKeywordAttribute(const Containers::IConstNamedAttributes& attributes, CAttributeName name,
                                        const TKeyword<Value> (&keywords)[Count], Value defaultValue)
{
    for (const auto& [word, value] : keywords)
    {
        if (AttributeEquals(attributes, name, word))
            return value;
    }
    return defaultValue;
}

/// "log3", "log2", "log1", "square_root", "log", "exp", "square", "exp1", "exp2" or "exp3"; otherwise linear.
[[nodiscard]] DataModel::Objects::EParamValueCurve ReadResponseCurveType(
    const Containers::IConstNamedAttributes& attributes, CAttributeName name);

/// "boolean", "integer" or "enumeration" (an integer too); otherwise real.
[[nodiscard]] DataModel::Objects::EParamType ReadParamType(const Containers::IConstNamedAttributes& attributes,
                                                           CAttributeName name);
} // namespace Nuvrel::AppEngine
