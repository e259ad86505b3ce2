#pragma once

#include "datamodel/links/CaptureObjectLink.h"
#include "datamodel/links/ParamMapping.h"

namespace Nuvrel::DataModel::Objects
{
/// Maps one parameter onto another.
///
/// In the difference mode, what the source did while the link was disabled or paused never reaches the destination.
class CCaptureParamLink final : public TCaptureObjectLink<IConstCaptureParam, ICaptureParam>, public CParamMapping
{
public:
    using TCaptureObjectLink::TCaptureObjectLink;

    using CParamMapping::SetResponseCurve;

private:
    void Update() override;
    void OnEnable() override;
    void OnMappingChanged() override { Push(); }

    double lastSourceValue = 0;
};
} // namespace Nuvrel::DataModel::Objects
