/*
 * Converts between control travel and parameter values by way of positions on the parameter's
 * scale. The forward mapping bends the control with the curve and spreads the result over the
 * sweep; the backward one undoes these steps in reverse order. Both take the sweep from the same
 * helper, so its clamping cannot differ between the two directions.
 */
#include "plugin/midi/ControlMapping.h"

#include "math/Function.h"

#include <algorithm>

namespace Nuvrel::Audio::Plugin
{
using namespace DataModel::Objects;

namespace
{

/// Into the range from 0 to 1. NaN gives 0.
double LimitPosition(double position)
{
    // NaN fails the comparison, whereas `std::min` alone would pass it on.
    return position > 0 ? std::min(position, 1.0) : 0;
}

/// The range of a setting, in positions on the scale of its parameter.
struct Sweep
{
    double start;
    double length; ///< Negative for a reversed range.
};

Sweep GetSweep(const IParamPositionMapper& mapper, const IMIDICCSetting& setting)
{
    const double start = LimitPosition(mapper.ValueToPosition(setting.GetMin()));
    const double end = LimitPosition(mapper.ValueToPosition(setting.GetMax()));
    return {start, end - start};
}

} // namespace

double MapControlToParamValue(const IConstParamInfo& info, const IMIDICCSetting& setting, double control)
{
    const IParamPositionMapper& mapper = info.GetPositionMapper();
    const Sweep sweep = GetSweep(mapper, setting);
    const double share = GetResponseCurveFunctions(setting.GetCurve()).direct->GetValue(control);
    // For a sweep from 0.75 to 0.25 the length is -0.5, so a share of 1 gives position 0.25.
    return mapper.PositionToValue(sweep.start + share * sweep.length);
}

double MapParamToControlValue(const IConstParamInfo& info, const IMIDICCSetting& setting, double value)
{
    const IParamPositionMapper& mapper = info.GetPositionMapper();
    const Sweep sweep = GetSweep(mapper, setting);
    const double distance = mapper.ValueToPosition(value) - sweep.start;
    // An empty range cannot be divided by, so the distance itself stands in for the share.
    const double share = sweep.length != 0 ? distance / sweep.length : distance;
    return GetResponseCurveFunctions(setting.GetCurve()).inverse->GetValue(LimitPosition(share));
}

const char* GetResponseCurveDisplayName(EParamValueCurve curve, bool forOutput)
{
    const bool listed = curve >= EParamValueCurve::Log3 && curve <= EParamValueCurve::Exp3;
    const int index = static_cast<int>(listed ? curve : EParamValueCurve::Linear);
    // The names mirror each other around Linear: of 13, index 5, Fast, becomes 12 - 5 = 7, Slow.
    return ResponseCurveDisplayNames[forOutput ? responseCurveCount - 1 - index : index];
}

} // namespace Nuvrel::Audio::Plugin
