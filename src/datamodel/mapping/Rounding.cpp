#include "datamodel/mapping/Rounding.h"

#include <cmath>

namespace Nuvrel::DataModel::Objects
{
namespace
{
double PowerOfTen(double exponent)
{
    return exponent < 0 ? 1 / std::pow(10.0, -exponent) : std::pow(10.0, exponent);
}

double RoundMagnitude(double magnitude, int digits)
{
    const double factor = digits < 1 ? 1 : PowerOfTen(digits - std::trunc(std::log10(magnitude) + 1));
    const double rounded = std::floor(magnitude * factor + 0.5) / factor;

    // The scaling overflows when there are more digits than a double can tell apart.
    return std::isfinite(rounded) ? rounded : magnitude;
}
} // namespace

double RoundToDigits(double x, int digits)
{
    return x == 0 ? 0 : std::copysign(RoundMagnitude(std::abs(x), digits), x);
}

double RoundParamValue(double value, double minimum, double maximum, EParamType type)
{
    if (IsTwoState(type))
    {
        return value - minimum > (maximum - minimum) * 0.5 ? maximum : minimum;
    }
    return type == EParamType::Integer ? RoundToDigits(value, 0) : value;
}

void RoundParamValues(std::span<double> values, double minimum, double maximum, EParamType type)
{
    if (!IsTwoState(type) && type != EParamType::Integer)
    {
        return;
    }
    for (double& value : values)
    {
        value = RoundParamValue(value, minimum, maximum, type);
    }
}
} // namespace Nuvrel::DataModel::Objects
