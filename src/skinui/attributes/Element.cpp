/*
 * Derives views of an element and looks up its attributes under the view's prefix. A view from
 * WithPrefix or WithoutPrefix is a copy that holds the same success flag, so a failed step on one
 * axis fails the whole element. Uncounted is the exception, with a flag of its own.
 */
#include "skinui/attributes/Element.h"

namespace Nuvrel::AppEngine
{

CElement CElement::WithPrefix(Core::CTextView more) const
{
    CElement view = *this;
    // Prefixes nest from the outside in: "x_curve." followed by "x_" gives "x_curve.x_".
    view.prefix = prefix + more;
    return view;
}

CElement CElement::WithoutPrefix() const
{
    CElement view = *this;
    view.prefix = "";
    return view;
}

CElement CElement::Uncounted() const
{
    // The constructor makes a fresh flag but also an empty prefix, so the present prefix is put
    // back.
    return CElement(context, attributes).WithPrefix(prefix);
}

bool CElement::Require(bool stepSucceeded) const
{
    // The flag only goes from true to false, so a later success cannot hide an earlier failure.
    if (!stepSucceeded)
        *succeeded = false;
    return stepSucceeded;
}

void CElement::Warn(Core::CTextView text) const
{
    context.Log(Core::MessageLevel::Warning, Core::CCharString(context.GetParser().GetCurrentElementName()) + text);
}

bool CElement::Is(const char* name, const char* keyword) const
{
    return AttributeEquals(attributes, Prefixed(name), keyword);
}

const char* CElement::GetText(const char* name, const char* defaultText) const
{
    return GetTextAttribute(attributes, Prefixed(name), defaultText);
}

bool CElement::GetBool(const char* name, bool defaultValue) const
{
    return GetBoolAttribute(attributes, Prefixed(name), defaultValue);
}

int CElement::GetInt(const char* name, int defaultValue) const
{
    return GetIntAttribute(attributes, Prefixed(name), defaultValue);
}

double CElement::GetReal(const char* name, double defaultValue) const
{
    return GetDoubleAttribute(attributes, Prefixed(name), defaultValue);
}

float CElement::GetFloat(const char* name, float defaultValue) const
{
    return static_cast<float>(GetReal(name, defaultValue));
}

Graphics::CRGBColor CElement::GetColor(const char* name, Graphics::CRGBColor defaultColor) const
{
    return GetColorAttribute(attributes, Prefixed(name), defaultColor);
}

std::optional<int> CElement::FindInt(const char* name) const
{
    constexpr int notGiven = -1;
    const int value = GetInt(name, notGiven);
    return value == notGiven ? std::nullopt : std::optional(value);
}

} // namespace Nuvrel::AppEngine
