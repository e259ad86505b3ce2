#pragma once

#include "SkinEngine/parser/AttributeReaders.h"
#include "skinui/factory/SkinBuildContext.h"

#include <memory>
#include <optional>

namespace Nuvrel::AppEngine
{

/// The element that is being built, as attribute readers, connectors and publishers see it. It lasts for one handler.
///
/// It remembers whether any of their steps has failed, so a handler is a plain list of steps:
///
///     void BuildPad(const CElement& element)
///     {
///         auto pad = std::make_unique<CPad>(element.GetNotFound<ICaptureParam>());
///         RecordParamConnection(element.WithPrefix("x_"), pad->GetXControl());
///         ReadParamControlAttributes(element.WithPrefix("x_"), pad->GetXControl());
///         PlaceLightWidget(element, std::move(pad), EMouseDefault::Sensitive, ReadGivenSize(element));
///     }
///
///     constexpr CSkinElement elements[] = {{"PAD", StartStyledElement<BuildPad>, {"x_param_id"}}};
class CElement
{
public:
    using Attributes = Containers::IConstNamedAttributes;

    /// Both are borrowed.
    CElement(CSkinBuildContext& context, const Attributes& attributes) : context(context), attributes(attributes) {}

    /// The same element with `more` after its prefix, which precedes the names of attributes and properties.
    /// That is how one element has several axes.
    [[nodiscard]] CElement WithPrefix(Core::CTextView more) const;
    [[nodiscard]] CElement WithoutPrefix() const;

    /// The same element, for steps whose failure is not to count.
    [[nodiscard]] CElement Uncounted() const;

    CSkinBuildContext& GetContext() const { return context; }
    const Attributes& GetAttributes() const { return attributes; }
    const char* GetPrefix() const { return prefix.GetCString(); }

    /// What a widget is made over, until its connection runs.
    template <class Interface>
    Interface& GetNotFound() const
    {
        return context.GetModel().GetNotFound<Interface>();
    }

    // The outcome

    /// Fails the element unless the step has succeeded, and passes the result on.
    bool Require(bool stepSucceeded) const;
    bool Succeeded() const { return *succeeded; }

    /// Logs an error, and fails the element.
    void Fail(const Core::CCharString& text) const { Require(context.Fail(text)); }

    /// Logs the name of the element followed by `text`.
    void Warn(Core::CTextView text) const;

    // Attributes, each looked for under the prefix. See `AttributeReaders.h` for how they are read.

    /// Empty without one. It takes no prefix.
    const char* GetId() const { return GetTextAttribute(attributes, "id"); }
    bool HasId() const { return *GetId() != '\0'; }

    Core::CCharString Prefixed(const char* name) const { return prefix + name; }

    bool Has(const char* name) const { return HasAttribute(attributes, Prefixed(name)); }
    bool Is(const char* name, const char* keyword) const;
    const char* GetText(const char* name, const char* defaultText = "") const;
    bool GetBool(const char* name, bool defaultValue = false) const;
    int GetInt(const char* name, int defaultValue) const;
    double GetReal(const char* name, double defaultValue) const;
    float GetFloat(const char* name, float defaultValue) const;
    Graphics::CRGBColor GetColor(const char* name, Graphics::CRGBColor defaultColor) const;

    /// An integer such as "width", for which -1 says the same as no attribute.
    std::optional<int> FindInt(const char* name) const;

    template <class Value, std::size_t Count>
    Value GetKeyword(const char* name, const TKeyword<Value> (&keywords)[Count], Value defaultValue) const
    {
        return GetKeywordAttribute(attributes, Prefixed(name), keywords, defaultValue);
    }

private:
    CSkinBuildContext& context;
    const Attributes& attributes;
    Core::CCharString prefix;
    std::shared_ptr<bool> succeeded = std::make_shared<bool>(true); // One for all the prefixes of an element.
};

using ElementBuilder = void (*)(const CElement& element);

/// The start handler of an element that `Build` builds.
template <ElementBuilder Build>
bool StartElement(CSkinBuildContext& context, const CElement::Attributes& attributes)
{
    const CElement element(context, attributes);
    Build(element);
    return element.Succeeded();
}

/// The same for an element whose font and text colour hold for itself and its content, as those of every widget do.
template <ElementBuilder Build>
bool StartStyledElement(CSkinBuildContext& context, const CElement::Attributes& attributes)
{
    context.PushTextStyle(attributes);
    return StartElement<Build>(context, attributes);
}

} // namespace Nuvrel::AppEngine
