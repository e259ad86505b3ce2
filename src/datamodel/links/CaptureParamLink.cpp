/*
 * Maps the source's change onto the destination, keeping the last value seen as the start of the
 * next change.
 */
#include "datamodel/links/CaptureParamLink.h"

#include <utility>

namespace Nuvrel::DataModel::Objects
{
void CCaptureParamLink::Update()
{
    const IConstCaptureParam* from = GetSource();
    if (!from)
    {
        return;
    }
    const double current = from->GetValue();
    // Stored before the checks below, so a change that finds no destination is not carried into
    // the next.
    const double previous = std::exchange(lastSourceValue, current);
    if (IsModifyOnly() && current == previous)
    {
        return;
    }
    if (ICaptureParam* to = GetDestination())
    {
        to->SetValue(MapChange(from->GetInfo(), previous, current, *to, EDirection::Forward));
    }
}

void CCaptureParamLink::OnEnable()
{
    if (GetSource())
    {
        lastSourceValue = GetSource()->GetValue();
    }
}
} // namespace Nuvrel::DataModel::Objects
