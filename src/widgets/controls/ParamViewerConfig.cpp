#include "widgets/controls/ParamViewerConfig.h"

#include "datamodel/mapping/PositionMapper.h"
#include "datamodel/mapping/Rounding.h"
#include "foundation/numeric/Saturate.h"
#include "math/Function.h"
#include "math/Pairwise.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace Nuvrel::DataModel::Controls
{

CParamViewerConfig::CParamViewerConfig(const Objects::IConstParamInfo& descriptor)
    : response(GetResponseCurveFunctions(Objects::EParamValueCurve::Linear))
{
    SetParamInfo(descriptor);
}

void CParamViewerConfig::SetParamInfo(const Objects::IConstParamInfo& descriptor)
{
    info = &descriptor;
    infoSubscription = info->GetInfoChangedEventProvider().Subscribe([this] { OnParamInfoChanged(); });
    OnParamInfoChanged();
    paramInfoChanged.Notify();
}

template <class Setting>
void CParamViewerConfig::Change(Setting& setting, Setting value)
{
    if (setting == value)
        return;

    setting = value;
    UpdateZoomTerms();
    changed.Notify();
}

void CParamViewerConfig::SetReverse(bool enable)
{
    if (enable == reverse)
        return;

    reverse = enable;
    reverseChanged.Notify();
    changed.Notify();
}

void CParamViewerConfig::SetResponseCurves(const Math::IFunction& positionToValue,
                                           const Math::IFunction& valueToPosition)
{
    response = {.direct = &positionToValue, .inverse = &valueToPosition};
    changed.Notify();
}

void CParamViewerConfig::SetResponseCurve(Objects::EParamValueCurve curve)
{
    const auto [direct, inverse] = GetResponseCurveFunctions(curve);
    SetResponseCurves(*direct, *inverse);
}

void CParamViewerConfig::SetLogScale(bool enable)
{
    Change(logScale, enable);
}

void CParamViewerConfig::SetUseParameterCurve(bool enable)
{
    Change(useParameterCurve, enable);
}

void CParamViewerConfig::SetZoom(double newZoom)
{
    if (newZoom == zoom)
        return;

    zoom = newZoom > 1 ? newZoom : 1;
    UpdateZoomTerms();
    zoomChanged.Notify();
    changed.Notify();
}

void CParamViewerConfig::SetOffset(double newOffset)
{
    if (newOffset == offset)
        return;

    offset = newOffset;
    UpdateZoomTerms();
    offsetChanged.Notify();
    changed.Notify();
}

void CParamViewerConfig::EnablePositionsZoom(bool enable)
{
    Change(positionsZoomEnabled, enable);
}

void CParamViewerConfig::SetPositionsZoomBaseFactor(int base)
{
    Change(positionsZoomBase, base);
}

void CParamViewerConfig::SetMaxPositionsZoom(int factor)
{
    Change(maxPositionsZoom, factor);
}

void CParamViewerConfig::SetPositionsCount(int count)
{
    const int previous = positionsCount;
    StorePositionsCount(count);
    if (positionsCount != previous)
        changed.Notify();
}

int CParamViewerConfig::GetEffectivePositionsCount() const
{
    if (positionsCount == continuousPositions)
        return continuousPositions;
    return Core::SaturateToInt(positionsZoomFactor * (positionsCount - 1) + 1);
}

double CParamViewerConfig::GetVisiblePositionsCount() const
{
    if (positionsCount == continuousPositions)
        return continuousPositions;
    return positionsZoomFactor * (positionsCount - 1) / zoom + 1;
}

void CParamViewerConfig::ResetPositionsCount()
{
    SetPositionsCount(GetNaturalPositionsCount());
}

double CParamViewerConfig::GetDefaultPosition(bool clamp) const
{
    return ValueToPosition(info->GetDefault(), clamp);
}

double CParamViewerConfig::GetRangeStartPosition(bool clamp) const
{
    return ValueToPosition(reverse ? range.maximum : range.minimum, clamp);
}

double CParamViewerConfig::GetRangeEndPosition(bool clamp) const
{
    return ValueToPosition(reverse ? range.minimum : range.maximum, clamp);
}

// The mappings of single numbers and of many share these, which the compiler may inline into each.

inline CParamViewerConfig::CMapping CParamViewerConfig::GetMapping() const
{
    const bool continuous = positionsCount == continuousPositions;
    return {.continuous = continuous,
            .steps = continuous ? 0 : GetEffectivePositionsCount() - 1,
            .curve = !logScale && useParameterCurve ? &info->GetPositionMapper() : nullptr};
}

inline double CParamViewerConfig::NormalizeValue(double value, const CMapping& mapping) const
{
    if (logScale)
        return range.minimum != 0 ? std::log(value / range.minimum) * range.inverseLogRatio : 0;
    if (mapping.curve)
        return mapping.curve->ValueToPosition(value);
    return (value - range.minimum) * range.inverseSpan;
}

inline double CParamViewerConfig::DenormalizeValue(double normalized, const CMapping& mapping) const
{
    if (logScale)
        return range.minimum * std::pow(range.ratio, normalized);
    if (mapping.curve)
        return mapping.curve->PositionToValue(normalized);
    return range.minimum + normalized * (range.maximum - range.minimum);
}

inline double CParamViewerConfig::SnapToSteps(double position, const CMapping& mapping)
{
    if (mapping.continuous)
        return position;

    return mapping.steps > 0 ? std::trunc(mapping.steps * position + 0.5) / mapping.steps : 0;
}

inline double CParamViewerConfig::MapValueToPosition(double value, bool clamp, const CMapping& mapping) const
{
    const double bent = response.inverse->GetValue(NormalizeValue(value, mapping));
    const double position = zoom * SnapToSteps(reverse ? 1 - bent : bent, mapping) - zoomTerm;
    return clamp ? ClampPosition(position) : position;
}

inline double CParamViewerConfig::MapPositionToValue(double position, const CMapping& mapping,
                                                     Objects::EParamType type) const
{
    const double snapped = SnapToSteps((position + zoomTerm) * inverseZoom, mapping);
    const double value = DenormalizeValue(response.direct->GetValue(reverse ? 1 - snapped : snapped), mapping);
    return RoundParamValue(value, range.minimum, range.maximum, type);
}

double CParamViewerConfig::ValueToPosition(double value, bool clamp) const
{
    return MapValueToPosition(value, clamp, GetMapping());
}

double CParamViewerConfig::PositionToValue(double position) const
{
    return MapPositionToValue(position, GetMapping(), info->GetType());
}

namespace
{
// The stages of the batches below, each an operation of Math::TransformPairwise. A stage is handed to `use`, which
// composes it with the others, so that one pass over the numbers does all that it can.

/// Snaps what `before` makes of each number to the steps, as SnapToSteps snaps.
template <class Before, class Use>
void WithSnap(bool continuous, int steps, Before before, Use use)
{
    if (continuous)
    {
        use(before);
        return;
    }
    if (steps <= 0)
    {
        use([](auto number) { return decltype(number){}; });
        return;
    }
    const double count = steps;
    use([before, count](auto number) {
        const auto rounded = count * before(number) + 0.5;
        if constexpr (std::is_same_v<decltype(rounded), const double>)
            return std::trunc(rounded) / count;
        else
            return Math::TruncatePair(rounded) / count;
    });
}

/// Takes each number from 1, or leaves it.
template <class Use>
void WithReverse(bool reverse, Use use)
{
    if (reverse)
        use([](auto number) { return 1.0 - number; });
    else
        use([](auto number) { return number; });
}

/// `scale` x number - `term`, or nothing where that leaves every number as it is, NaN and zeros of either sign
/// included: a scale of 1 and a term of positive zero.
template <class Use>
void WithZoom(double scale, double term, Use use)
{
    if (scale == 1 && term == 0 && !std::signbit(term))
        use([](auto number) { return number; });
    else
        use([scale, term](auto number) { return scale * number - term; });
}
} // namespace

// The batches take each stage for all the numbers at once, in the order of the single mappings, so that what does
// not depend on the number is decided once: the descriptor's mapper and the response curve see one call each. A
// linear mapper with a response curve that changes nothing takes the stages that follow or precede it in its own pass.

void CParamViewerConfig::NormalizeValues(std::span<double> values, const CMapping& mapping) const
{
    if (mapping.curve)
    {
        mapping.curve->ValuesToPositions(values);
        return;
    }
    for (double& value : values)
        value = NormalizeValue(value, mapping);
}

void CParamViewerConfig::DenormalizeValues(std::span<double> normalized, const CMapping& mapping) const
{
    if (mapping.curve)
    {
        mapping.curve->PositionsToValues(normalized);
        return;
    }
    for (double& value : normalized)
        value = DenormalizeValue(value, mapping);
}

void CParamViewerConfig::ValuesToPositions(std::span<double> values, bool clamp) const
{
    const CMapping mapping = GetMapping();
    const Objects::CLinearPositionMapper* const linear =
        mapping.curve && !clamp && Objects::IsIdentity(*response.inverse) ? mapping.curve->GetLinear() : nullptr;
    if (!linear)
    {
        NormalizeValues(values, mapping);
        response.inverse->GetValues(values);
    }
    if (clamp)
    {
        for (double& bent : values)
            bent = ClampPosition(zoom * SnapToSteps(reverse ? 1 - bent : bent, mapping) - zoomTerm);
        return;
    }
    WithReverse(reverse, [&](auto reversed) {
        WithSnap(mapping.continuous, mapping.steps, reversed, [&](auto snapped) {
            WithZoom(zoom, zoomTerm, [&](auto zoomed) {
                const auto stages = [snapped, zoomed](auto bent) { return zoomed(snapped(bent)); };
                if (linear)
                    linear->ValuesToPositions(values, stages);
                else
                    Math::TransformPairwise(values, stages);
            });
        });
    });
}

void CParamViewerConfig::PositionsToValues(std::span<double> positions) const
{
    const CMapping mapping = GetMapping();
    const Objects::CLinearPositionMapper* const linear =
        mapping.curve && Objects::IsIdentity(*response.direct) ? mapping.curve->GetLinear() : nullptr;
    const auto map = [&](auto unzoomed) {
        WithSnap(mapping.continuous, mapping.steps, unzoomed, [&](auto snapped) {
            WithReverse(reverse, [&](auto reversed) {
                const auto stages = [snapped, reversed](auto position) { return reversed(snapped(position)); };
                if (linear)
                {
                    linear->PositionsToValues(positions, stages);
                    return;
                }
                Math::TransformPairwise(positions, stages);
                response.direct->GetValues(positions);
                DenormalizeValues(positions, mapping);
            });
        });
    };
    // Without zoom the sum with the term can only change the sign of a zero, which the snap to the steps then takes
    // to the same step either way.
    const double term = zoomTerm;
    const double scale = inverseZoom;
    if (!mapping.continuous && term == 0 && scale == 1)
        map([](auto position) { return position; });
    else
        map([term, scale](auto position) { return (position + term) * scale; });
    RoundParamValues(positions, range.minimum, range.maximum, info->GetType());
}

bool CParamViewerConfig::IsMonotone() const
{
    // Rounding by the type, a linear normalisation, reversal, the snap to steps and a finite zoom each keep or
    // reverse the order of values, and make NaN of an infinity at most. A logarithm makes NaN of negative values; a
    // mapper of its own or a response curve promises neither.
    if (logScale || !Objects::IsIdentity(*response.inverse) || !std::isfinite(zoom) || !std::isfinite(zoomTerm))
        return false;
    const CMapping mapping = GetMapping();
    return mapping.curve ? mapping.curve->GetLinear() != nullptr : std::isfinite(range.inverseSpan);
}

void CParamViewerConfig::StorePositionsCount(int count)
{
    const int natural = GetNaturalPositionsCount();
    if (count < 0)
        positionsCount = natural;
    else
        positionsCount = std::max(natural == continuousPositions ? count : std::min(count, natural), 1);
}

void CParamViewerConfig::OnParamInfoChanged()
{
    StorePositionsCount(positionsCount);

    range = {.minimum = info->GetMin(), .maximum = info->GetMax()};
    if (range.maximum != range.minimum)
        range.inverseSpan = 1 / (range.maximum - range.minimum);
    if (range.minimum != 0)
        range.ratio = range.maximum / range.minimum;
    if (range.ratio != 1)
        range.inverseLogRatio = 1 / std::log(range.ratio);
    changed.Notify();
}

void CParamViewerConfig::UpdateZoomTerms()
{
    zoomTerm = (zoom - 1) * offset;
    inverseZoom = 1 / zoom;
    positionsZoomFactor = GetPositionsZoomFactor();
}

int CParamViewerConfig::GetNaturalPositionsCount() const
{
    if (IsTwoState(info->GetType()))
        return 2;

    const double count = info->GetMax() - info->GetMin() + 1;
    const bool countable = count > -1 && count <= std::numeric_limits<int>::max();
    if (info->GetType() != Objects::EParamType::Integer || !countable)
        return continuousPositions;
    return std::max(Core::SaturateToInt(count), 1);
}

double CParamViewerConfig::GetPositionsZoomFactor() const
{
    if (!positionsZoomEnabled)
        return 1;

    // The quotient of two logarithms falls just short at exact powers, such as 1000 to the base 10.
    constexpr double tolerance = 1e-9;
    double factor = std::floor(zoom);
    if (positionsZoomBase > 1)
        factor = std::pow(positionsZoomBase, std::floor(std::log(zoom) / std::log(positionsZoomBase) + tolerance));
    if (maxPositionsZoom != unlimitedZoom)
        factor = std::min<double>(factor, maxPositionsZoom);
    return std::max(factor, 1.0);
}

} // namespace Nuvrel::DataModel::Controls
