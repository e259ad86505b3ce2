/*
 * Names a property, asks the model factory's exposure whether the skin uses that name, and if so
 * wraps the accessors in an object that the skin model takes over. Parameters go through Add,
 * while texts follow the same steps in PublishText with a simpler descriptor. MarkAsUsed feeds the
 * exposure during the first pass, and GetUsage consults it when objects are to be made. All of
 * them build names with GetName, which keeps the two passes in agreement.
 */
#include "skinui/properties/Publisher.h"

#include "datamodel/descriptors/StringInfo.h"
#include "datamodel/text/EnumToText.h"
#include "datamodel/text/ParamValueToText.h"

namespace Nuvrel::AppEngine
{

using namespace DataModel;
using namespace DataModel::Objects;

namespace
{

// Names win over a format. The first name belongs to the fixed minimum, and an attribute that
// replaces that bound is not looked at here, so a property with names needs a minimum without an
// attribute.
std::unique_ptr<IParamValueToText> MakeConverter(const CProperty& property)
{
    if (property.texts.names)
        return std::make_unique<CEnumToText>(property.texts.names, static_cast<int>(property.minimum.value));
    if (property.texts.format)
        return std::make_unique<CParamValueToText>(property.texts.format);

    // A descriptor without one would show no decimals unless it is a real, and hide the position of a control.
    return CParamInfo().GetValueToText().Clone();
}

} // namespace

// An empty identifier counts as unused without asking the exposure. The identifier is
// dereferenced, so it must not be null.
template <class Kind>
UsageMask CPublisher::GetUsage(const Core::CCharString& name) const
{
    const ISkinModelExposure& exposure = element.GetContext().GetModelFactory().GetExposure();
    return *id ? exposure.GetUsage<Kind>(name.GetCString()) : Usage::None;
}

template <class Interface, class Wrapper, class... Arguments>
bool CPublisher::Add(const CProperty& property, Reader read, Arguments&&... arguments) const
{
    const Core::CCharString name = GetName(property.word);
    const UsageMask usage = GetUsage<ParamValue>(name);
    // Success, since nothing went wrong: a chain of calls joined by `&&` goes on to the next
    // property.
    if (usage == Usage::None)
        return true;

    // The current value has to be read before the reader is moved into the wrapper on the next
    // line.
    const CParamInfo info = Describe(property, read());
    auto wrapper = std::make_unique<Wrapper>(info, std::move(read), std::forward<Arguments>(arguments)...);
    ISkinModel& model = element.GetContext().GetModel();
    return element.Require(model.Add<Interface>(name.GetCString(), std::move(wrapper), usage));
}

bool CPublisher::AddParam(const CProperty& property, Reader read, Writer write, const CPropertyEvents& events,
                          CCaptureOperations capture) const
{
    return Add<ICaptureParam, CParamWrapper>(property, std::move(read), std::move(write), events, std::move(capture));
}

bool CPublisher::AddConstParam(const CProperty& property, Reader read, const CPropertyEvents& events) const
{
    return Add<IConstCaptureParam, CConstParamWrapper>(property, std::move(read), events);
}

bool CPublisher::PublishText(const char* word, std::function<const char*()> read) const
{
    const Core::CCharString name = GetName(word);
    const UsageMask usage = GetUsage<StringValue>(name);
    if (usage == Usage::None)
        return true;

    CStringInfo info;
    info.SetName(name.GetCString());
    auto wrapper = std::make_unique<CConstStringWrapper>(info, std::move(read));
    ISkinModel& model = element.GetContext().GetModel();
    return element.Require(model.AddConstString(name.GetCString(), std::move(wrapper), usage));
}

// Does nothing for an unused name, so no identifier is saved that has no object behind it.
void CPublisher::MakePersistent(const CProperty& property) const
{
    const Core::CCharString name = GetName(property.word);
    if (GetUsage<ParamValue>(name) != Usage::None)
        element.GetContext().GetModelFactory().AddPersistentId(name);
}

// Does not ask for the usage, because it is what creates it. A later GetUsage for the same name
// then lets the property through.
void CPublisher::MarkAsUsed(const CProperty& property) const
{
    if (*id)
        element.GetContext().GetModelFactory().GetExposure().AddUsedName(GetName(property.word).GetCString());
}

Core::CCharString CPublisher::GetName(const char* word) const
{
    // With the id "knob", the word "value" and no prefix this is "knob.value"; a prefix goes after
    // the dot.
    return Core::CCharString(id) + "." + element.Prefixed(word);
}

CParamInfo CPublisher::Describe(const CProperty& property, double currentValue) const
{
    // The name made for a missing title is a temporary that lives until the end of this statement,
    // long enough for the constructor to read it.
    return {property.type,
            ReadBound(property.minimum),
            ReadBound(property.maximum),
            property.defaultValue == CProperty::EDefault::Current ? currentValue : 0,
            property.title ? property.title : GetName(property.word).GetCString(),
            "",
            "",
            MakeConverter(property)};
}

double CPublisher::ReadBound(const CProperty::CBound& bound) const
{
    // For {"max_zoom", 10} the attribute is read with 10 as its fallback; a bound without an
    // attribute is taken as it is.
    return bound.attribute ? element.GetReal(bound.attribute, bound.value) : bound.value;
}

} // namespace Nuvrel::AppEngine
