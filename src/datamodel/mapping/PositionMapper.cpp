/*
 * Converts between parameter values and control positions, linearly or by ratio. Values are
 * rounded before they become positions, and results are rounded after they are computed from
 * positions. The linear batches share the header's templates with callers that add a step of their
 * own.
 */
#include "datamodel/mapping/PositionMapper.h"

#include "datamodel/mapping/Rounding.h"
#include "math/library/FunctionsLibrary.h"

#include <cmath>

namespace Nuvrel::DataModel::Objects
{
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

namespace
{
// The step that does nothing, which selects the template overloads for the plain batches.
constexpr auto unchanged = [](auto number) { return number; };
} // namespace

// Only a power of two whose reciprocal is a normal number has one; a product is then as exact as the quotient.
double CLinearPositionMapper::ExactReciprocal(double span)
{
    int exponent = 0;
    const double reciprocal = 1 / span;
    // `frexp` gives a magnitude of 0.5 just for powers of two: a span of 4 returns 0.25, while 10
    // gives 0.625 and returns 0. A normal number is never 0, so 0 can stand for "none".
    return std::abs(std::frexp(span, &exponent)) == 0.5 && std::isnormal(reciprocal) ? reciprocal : 0;
}

void CLinearPositionMapper::ValuesToPositions(std::span<double> values) const
{
    ValuesToPositions(values, unchanged);
}

void CLinearPositionMapper::PositionsToValues(std::span<double> positions) const
{
    PositionsToValues(positions, unchanged);
}

std::unique_ptr<IParamPositionMapper> CLinearPositionMapper::Clone() const
{
    return std::make_unique<CLinearPositionMapper>(*this);
}

double CLogPositionMapper::ValueToPosition(double value) const
{
    if (GetMin() == 0)
    {
        // Matches the way back, where a minimum of 0 makes the product 0 for positions from 0 up
        // to 1, and the maximum at 1.
        return value == GetMax() ? 1 : 0;
    }
    // In an empty range the logarithm would be 0, and the minimum would give 0 / 0; dividing by 1
    // puts it at 0.
    const double span = GetMin() == GetMax() ? 1 : std::log(GetMax() / GetMin());
    // In a range of 20 to 20000, 200 lies at log(10) / log(1000), a third of the travel.
    return std::log(Round(value) / GetMin()) / span;
}

double CLogPositionMapper::PositionToValue(double position) const
{
    // Weights the two ends geometrically: a third of the way from 20 to 20000 gives 200 before
    // rounding.
    return Round(std::pow(GetMin(), 1 - position) * std::pow(GetMax(), position));
}

std::unique_ptr<IParamPositionMapper> CLogPositionMapper::Clone() const
{
    return std::make_unique<CLogPositionMapper>(*this);
}
} // namespace Nuvrel::DataModel::Objects
