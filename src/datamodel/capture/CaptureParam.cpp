#include "datamodel/capture/CaptureParam.h"

#include <algorithm>
#include <cmath>

namespace Nuvrel::DataModel::Objects
{
template <class EventProvider>
TCaptureParam<EventProvider>::TCaptureParam(const IConstParamInfo& source)
    : TBaseCaptureObject<ParamValue, EventProvider>(source), value(source.GetDefault())
{
}

template <class EventProvider>
TCaptureParam<EventProvider>::TCaptureParam(const TCaptureParam& other) : TCaptureParam(other.GetInfo())
{
    value = other.value.load();
}

template <class EventProvider>
TCaptureParam<EventProvider>& TCaptureParam<EventProvider>::operator=(const TCaptureParam& other)
{
    this->GetInfo() = other.GetInfo();
    value = other.value.load();
    return *this;
}

template <class EventProvider>
void TCaptureParam<EventProvider>::SetValue(double newValue)
{
    // Not std::clamp, for which a minimum above the maximum is an error.
    const IConstParamInfo& range = this->GetInfo();
    const double clamped = std::min(std::max(newValue, range.GetMin()), range.GetMax());
    if (!std::isnan(clamped) && clamped != value)
    {
        value = clamped;
        this->NotifyValueChanged();
    }
}

template class TCaptureParam<Core::CEventProvider>;
template class TCaptureParam<System::CMTEventProvider>;

CCaptureParam& CCaptureParam::operator=(const CCaptureParam& other)
{
    TCaptureParam::operator=(other);
    return *this;
}

void CCaptureParam::SetValue(double newValue)
{
    TCaptureParam::SetValue(newValue);
    valueSet.Notify();
}
} // namespace Nuvrel::DataModel::Objects
