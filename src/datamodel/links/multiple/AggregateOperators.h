#pragma once

#include "foundation/text/TextView.h"

#include <span>

namespace Nuvrel::DataModel::Objects
{
/// Combines the values of the sources of a link, given in their order, into one.
using AggregateOperator = double (*)(std::span<const double> values);

namespace Aggregate
{
/// Each gives 0 for no value.
double Max(std::span<const double> values);
double Min(std::span<const double> values);
double Mean(std::span<const double> values);
} // namespace Aggregate

/// The operator that a skin names; the mean for an unknown or empty name.
///
/// "max", "min" and "mean" are negated by a leading "-". "<", "<=", ">", ">=" and "=" give 1 when that relation holds
/// between each value and the next, and 0 when it does not.
[[nodiscard]] AggregateOperator FindAggregateOperator(Core::CTextView name);
} // namespace Nuvrel::DataModel::Objects
