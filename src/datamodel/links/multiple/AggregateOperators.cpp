/*
 * Reduces a list of numbers to one, with a plain function for each operator and a table that finds
 * the function by name. The negated and ordering operators are templates, so that each instance is
 * an ordinary function pointer that fits the table.
 */
#include "datamodel/links/multiple/AggregateOperators.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <string_view>
#include <utility>

namespace Nuvrel::DataModel::Objects
{
double Aggregate::Max(std::span<const double> values)
{
    return values.empty() ? 0 : std::ranges::max(values);
}

double Aggregate::Min(std::span<const double> values)
{
    return values.empty() ? 0 : std::ranges::min(values);
}

double Aggregate::Mean(std::span<const double> values)
{
    // The start value 0.0 keeps the sum in double; an integer 0 would truncate every partial sum.
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

namespace
{
template <AggregateOperator Operator>
double Negated(std::span<const double> values)
{
    return 0 - Operator(values); // Unlike a minus sign, this never makes the -0 that would show as "-0.00".
}

template <class Relation>
double IsOrdered(std::span<const double> values)
{
    // Looks for the first neighbours that break the relation. For 1, 2, 2 the pair (2, 2) breaks
    // "<" and gives 0, while "<=" gives 1. No value or a single one has no pair, and so gives 1.
    return std::ranges::adjacent_find(values, std::not_fn(Relation())) == values.end() ? 1 : 0;
}

constexpr std::pair<std::string_view, AggregateOperator> operators[] = {
    {"max", Aggregate::Max},           {"min", Aggregate::Min},
    {"mean", Aggregate::Mean},         {"-max", Negated<Aggregate::Max>},
    {"-min", Negated<Aggregate::Min>}, {"-mean", Negated<Aggregate::Mean>},
    {"<", IsOrdered<std::less<>>},     {"<=", IsOrdered<std::less_equal<>>},
    {">", IsOrdered<std::greater<>>},  {">=", IsOrdered<std::greater_equal<>>},
    {"=", IsOrdered<std::equal_to<>>},
};
} // namespace

AggregateOperator FindAggregateOperator(Core::CTextView name)
{
    for (const auto& [operatorName, function] : operators)
    {
        if (name.compare(operatorName) == 0)
        {
            return function;
        }
    }
    return Aggregate::Mean;
}
} // namespace Nuvrel::DataModel::Objects
