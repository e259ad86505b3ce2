#pragma once

#include "datamodel/wrappers/CaptureValueWrapper.h"

namespace Nuvrel::DataModel
{
/// A read-only wrapper of one field of a small structure that the owner gives out whole, such as a point or a size:
///
///     auto left = CConstFieldWrapper::Create(cell, info, &ICell::GetPosition, &C2DPoint::x, cell.GetMoveEvent());
template <class EventProvider = Core::CEventProvider>
class TConstCaptureValueSubStructWrapper final : public TConstCaptureValueWrapper<ParamValue, EventProvider>
{
public:
    using TConstCaptureValueWrapper<ParamValue, EventProvider>::TConstCaptureValueWrapper;

    /// The field is a data member of the structure, or its getter.
    template <class Owner, class Getter, class Field>
    static std::unique_ptr<Objects::IConstCaptureParamWrapper> Create(Owner& owner,
                                                                      const Objects::IConstParamInfo& info,
                                                                      Getter getter, Field field,
                                                                      const CPropertyEvents& events = {})
    {
        return std::make_unique<TConstCaptureValueSubStructWrapper>(
            info, PropertyAccess::BindFieldGetter(owner, getter, field), events);
    }
};

/// A writable wrapper of one field. A write hands the whole structure back, with the rest as it is at that moment:
///
///     auto width = CFieldWrapper::Create(cell, info, &ICell::GetSize, &ICell::SetSize, &C2DSize::width);
template <class EventProvider = Core::CEventProvider>
class TCaptureValueSubStructWrapper final : public TCaptureValueWrapper<ParamValue, EventProvider>
{
public:
    using TCaptureValueWrapper<ParamValue, EventProvider>::TCaptureValueWrapper;

    /// The field is a data member of the structure.
    template <class Owner, class Getter, class Setter, class Field>
    static std::unique_ptr<Objects::ICaptureParamWrapper> Create(Owner& owner, const Objects::IConstParamInfo& info,
                                                                 Getter getter, Setter setter, Field field,
                                                                 const CPropertyEvents& events = {},
                                                                 CCaptureOperations capture = {})
    {
        using namespace PropertyAccess;
        return std::make_unique<TCaptureValueSubStructWrapper>(info, BindFieldGetter(owner, getter, field),
                                                               BindFieldSetter(owner, getter, setter, field), events,
                                                               std::move(capture));
    }
};

using CConstFieldWrapper = TConstCaptureValueSubStructWrapper<>;
using CFieldWrapper = TCaptureValueSubStructWrapper<>;
} // namespace Nuvrel::DataModel
