#pragma once

#include "datamodel/descriptors/ParamType.h"

#include <span>

namespace Nuvrel::DataModel::Objects
{
/// Rounds to a number of significant digits, halves away from zero; with fewer than one digit, to a whole number.
///
/// Below 0.1 the zero in front of the first digit counts as one: -0.04567 with two digits gives -0.05.
[[nodiscard]] double RoundToDigits(double x, int digits);

/// The nearest value that a parameter of the given type can take.
///
/// A two-state type gives one end of the range, and the minimum for the exact midpoint. An integer rounds halves away
/// from zero and is not clamped. Any other type leaves the value as it is.
[[nodiscard]] double RoundParamValue(double value, double minimum, double maximum, EParamType type);

/// `RoundParamValue` of each value in place, for less than a call apiece.
void RoundParamValues(std::span<double> values, double minimum, double maximum, EParamType type);
} // namespace Nuvrel::DataModel::Objects
