#include "widgets/controls/ParamViewerConfig.h"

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
/// Each number becomes `after` of `before` of it snapped to the steps, as SnapToSteps snaps, two numbers at a time.
template <class Before, class After>
void SnapEach(std::span<double> numbers, bool continuous, int steps, Before before, After after)
{
    if (continuous)
    {
        Math::TransformPairwise(numbers, [before, after](auto number) { return after(before(number)); });
        return;
    }
    if (steps <= 0)
    {
        Math::TransformPairwise(numbers, [after](auto number) { return after(decltype(number){}); });
        return;
    }
    const double count = steps;
    Math::TransformPairwise(numbers, [before, after, count](auto number) {
        const auto rounded = count * before(number) + 0.5;
        if constexpr (std::is_same_v<decltype(rounded), const double>)
            return after(std::trunc(rounded) / count);
        else
            return after(Math::TruncatePair(rounded) / count);
    });
}
} // namespace

// The batches take each stage for all the numbers at once, in the order of the single mappings, so that what does
// not depend on the number is decided once: the descriptor's mapper and the response curve see one call each.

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
    NormalizeValues(values, mapping);
    response.inverse->GetValues(values);
    if (clamp)
    {
        for (double& bent : values)
            bent = ClampPosition(zoom * SnapToSteps(reverse ? 1 - bent : bent, mapping) - zoomTerm);
        return;
    }
    if (reverse)
        Math::TransformPairwise(values, [](auto bent) { return 1.0 - bent; });
    // Locals, which the compiler need not read again after each number it stores.
    const double scale = zoom;
    const double term = zoomTerm;
    SnapEach(
        values, mapping.continuous, mapping.steps, [](auto bent) { return bent; },
        [scale, term](auto snapped) { return scale * snapped - term; });
}

void CParamViewerConfig::PositionsToValues(std::span<double> positions) const
{
    const CMapping mapping = GetMapping();
    const double term = zoomTerm;
    const double scale = inverseZoom;
    SnapEach(
        positions, mapping.continuous, mapping.steps,
        [term, scale](auto position) { return (position + term) * scale; }, [](auto snapped) { return snapped; });
    if (reverse)
        Math::TransformPairwise(positions, [](auto snapped) { return 1.0 - snapped; });
    response.direct->GetValues(positions);
    DenormalizeValues(positions, mapping);
    RoundParamValues(positions, range.minimum, range.maximum, info->GetType());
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
