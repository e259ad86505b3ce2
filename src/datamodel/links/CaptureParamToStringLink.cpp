/*
 * Turns a parameter's value into text for a string. The converter's event and the source's
 * descriptor event both lead to Push, so the text follows format and unit as well as value.
 */
#include "datamodel/links/CaptureParamToStringLink.h"

namespace Nuvrel::DataModel::Objects
{
CCaptureParamToStringLink::CCaptureParamToStringLink(const IConstCaptureParam* initialSource,
                                                     ICaptureString* initialDestination)
    : TBaseCaptureObjectLink(nullptr, initialDestination),
      formatSubscription(converter.GetEventProvider().Subscribe([this] { Push(); }))
{
    SetSource(initialSource); // Only now does that reach the hooks below.
}

void CCaptureParamToStringLink::Update()
{
    if (GetSource() && GetDestination())
    {
        GetDestination()->SetValue(converter.ValueToText(GetSource()->GetValue()).GetCString());
    }
}

void CCaptureParamToStringLink::OnSourceDetach()
{
    infoSubscription.Disconnect();
}

void CCaptureParamToStringLink::OnSourceAttach()
{
    if (!GetSource())
    {
        converter.SetParamInfo(CParamInfo());
        return;
    }
    const IConstParamInfo& info = GetSource()->GetInfo();
    // The lambda holds a reference to the source's descriptor, so OnSourceDetach must end this
    // subscription first.
    infoSubscription = info.GetInfoChangedEventProvider().Subscribe([this, &info] { converter.SetParamInfo(info); });
    // The link is disabled during the exchange, so a push from this does nothing yet.
    converter.SetParamInfo(info);
}
} // namespace Nuvrel::DataModel::Objects
