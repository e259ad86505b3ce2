#include "datamodel/mapping/PositionMapper.h"

#include "datamodel/mapping/Rounding.h"
#include "math/Pairwise.h"
#include "math/library/FunctionsLibrary.h"

#include <cmath>

namespace Nuvrel::DataModel::Objects
{
namespace
{
/// The reciprocal of a span by which a product gives exactly the quotient by the span, or 0 if there is none. Only a
/// power of two whose reciprocal is a normal number has one; a product is then as exact as the quotient.
double ExactReciprocal(double span)
{
    int exponent = 0;
    const double reciprocal = 1 / span;
    return std::abs(std::frexp(span, &exponent)) == 0.5 && std::isnormal(reciprocal) ? reciprocal : 0;
}
} // namespace

double CBaseRangeMapper::Round(double value) const
{
    return RoundParamValue(value, minimum, maximum, type);
}

void CBaseRangeMapper::Round(std::span<double> values) const
{
    RoundParamValues(values, minimum, maximum, type);
}

double CLinearPositionMapper::ValueToPosition(double value) const
{
    return Math::FunctionsLibrary::NormalizeToRange(Round(value), GetMin(), GetMax());
}

double CLinearPositionMapper::PositionToValue(double position) const
{
    return Round(Math::FunctionsLibrary::DenormalizeFromRange(position, GetMin(), GetMax()));
}

// The batches do what NormalizeToRange and DenormalizeFromRange do, in the same order, with what does not depend on
// the number worked out once.

void CLinearPositionMapper::ValuesToPositions(std::span<double> values) const
{
    Round(values);
    const double min = GetMin();
    const double max = GetMax();
    const double span = max - min;
    if (max == min)
        Math::TransformPairwise(values, [min](auto value) { return value - min; });
    else if (const double reciprocal = ExactReciprocal(span); reciprocal != 0)
        Math::TransformPairwise(values, [min, reciprocal](auto value) { return (value - min) * reciprocal; });
    else
        Math::TransformPairwise(values, [min, span](auto value) { return (value - min) / span; });
}

void CLinearPositionMapper::PositionsToValues(std::span<double> positions) const
{
    const double min = GetMin();
    const double span = GetMax() - min;
    Math::TransformPairwise(positions, [min, span](auto position) { return min + span * position; });
    Round(positions);
}

std::unique_ptr<IParamPositionMapper> CLinearPositionMapper::Clone() const
{
    return std::make_unique<CLinearPositionMapper>(*this);
}

double CLogPositionMapper::ValueToPosition(double value) const
{
    if (GetMin() == 0)
    {
        return value == GetMax() ? 1 : 0;
    }
    const double span = GetMin() == GetMax() ? 1 : std::log(GetMax() / GetMin());
    return std::log(Round(value) / GetMin()) / span;
}

double CLogPositionMapper::PositionToValue(double position) const
{
    return Round(std::pow(GetMin(), 1 - position) * std::pow(GetMax(), position));
}

std::unique_ptr<IParamPositionMapper> CLogPositionMapper::Clone() const
{
    return std::make_unique<CLogPositionMapper>(*this);
}
} // namespace Nuvrel::DataModel::Objects
