#pragma once

#include "datamodel/wrappers/CaptureValueWrapper.h"
#include "skinui/attributes/Element.h"
#include "skinui/properties/PropertyTable.h"

#include <functional>

namespace Nuvrel::AppEngine
{

/// Turns properties of what an element has built into objects of the skin model:
///
///     CPublisher(element).Publish(Property::Loop, button, &CButton::GetLoop, &CButton::SetLoop);
///
/// An object is named with the element's "id", a dot, the element's prefix and the word of the property. None is made
/// for an element without an identifier, or for a name that the skin never uses.
///
/// The model owns the objects, and cuts them off from their owners when it is disconnected; the owners must live until
/// then. A name that is taken fails the element and gives false, so `&&` skips the rest of a group.
class CPublisher
{
public:
    explicit CPublisher(const CElement& element) : CPublisher(element, element.GetId()) {}

    /// With another identifier than the element's, which is borrowed.
    CPublisher(const CElement& element, const char* id) : element(element), id(id) {}

    /// Accessors are members of the owner, or callables that take it. Without events, every write notifies.
    template <class Owner, class Getter, class Setter>
    bool Publish(const CProperty& property, Owner& owner, Getter getter, Setter setter,
                 const DataModel::CPropertyEvents& events = {}, DataModel::CCaptureOperations capture = {}) const
    {
        using namespace DataModel::PropertyAccess;
        return AddParam(property, BindGetter<double>(owner, getter),
                        BindSetter<double, TProperty<Owner, Getter>>(owner, setter), events, std::move(capture));
    }

    template <class Owner, class Getter>
    bool PublishReadOnly(const CProperty& property, Owner& owner, Getter getter,
                         const DataModel::CPropertyEvents& events = {}) const
    {
        return AddConstParam(property, DataModel::PropertyAccess::BindGetter<double>(owner, getter), events);
    }

    /// A read-only text. What `read` gives must stay valid until it is next called.
    bool PublishText(const char* word, std::function<const char*()> read) const;

    /// Has a property saved with the state of the skin, if it is published.
    void MakePersistent(const CProperty& property) const;

    /// For the first pass: has a property published whether or not the skin names it.
    void MarkAsUsed(const CProperty& property) const;

private:
    using Reader = std::function<double()>;
    using Writer = std::function<void(double)>;

    bool AddParam(const CProperty& property, Reader read, Writer write, const DataModel::CPropertyEvents& events,
                  DataModel::CCaptureOperations capture) const;
    bool AddConstParam(const CProperty& property, Reader read, const DataModel::CPropertyEvents& events) const;

    template <class Interface, class Wrapper, class... Arguments>
    bool Add(const CProperty& property, Reader read, Arguments&&... arguments) const;

    template <class Kind>
    UsageMask GetUsage(const Core::CCharString& name) const;

    Core::CCharString GetName(const char* word) const;
    DataModel::Objects::CParamInfo Describe(const CProperty& property, double currentValue) const;
    double ReadBound(const CProperty::CBound& bound) const;

    CElement element;
    const char* id;
};

} // namespace Nuvrel::AppEngine
