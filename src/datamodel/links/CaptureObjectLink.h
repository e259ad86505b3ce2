#pragma once

#include "datamodel/links/BaseCaptureObjectLink.h"

namespace Nuvrel::DataModel
{
/// A link that copies the value of its source as it is.
template <class Source, class Destination>
class TCaptureObjectLink : public TBaseCaptureObjectLink<Source, Destination>
{
public:
    using TBaseCaptureObjectLink<Source, Destination>::TBaseCaptureObjectLink;

protected:
    void Update() override
    {
        if (this->GetSource() && this->GetDestination())
        {
            this->GetDestination()->SetValue(this->GetSource()->GetValue());
        }
    }
};

namespace Objects
{
using CCaptureCurveLink = TCaptureObjectLink<IConstCaptureCurve, ICaptureCurve>;
using CCaptureStringLink = TCaptureObjectLink<IConstCaptureString, ICaptureString>;
} // namespace Objects
} // namespace Nuvrel::DataModel
