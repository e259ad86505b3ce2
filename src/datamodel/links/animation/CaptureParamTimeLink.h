#pragma once

#include "datamodel/links/animation/CaptureObjectTimeLink.h"

namespace Nuvrel::DataModel::Objects
{
/// Glides a parameter in a straight line to the value of another, as far as its own range allows.
///
/// A change of the source on the way starts a new glide, of the full duration, from where the destination is.
class CCaptureParamTimeLink final : public TCaptureObjectTimeLink<IConstCaptureParam, ICaptureParam>
{
public:
    using TCaptureObjectTimeLink::TCaptureObjectTimeLink;

private:
    bool StartTransition() override;
    bool ApplyProgress(double progress) override;

    double startValue = 0;
    double targetValue = 0;
};
} // namespace Nuvrel::DataModel::Objects
