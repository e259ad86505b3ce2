#pragma once

#include <cstddef>
#include <cstring>
#include <span>

namespace Nuvrel::Math
{
/// Two doubles that one instruction of the processor works on together.
using CDoublePair [[gnu::vector_size(16)]] = double;

/// Replaces each number by `operation` of it, two numbers at a time where it can, which spares long loops of
/// arithmetic half their instructions.
///
/// `operation` takes and gives either a `double` or a `CDoublePair`, and must do the same operations, in the same
/// order, on each number of a pair as on a number alone, so that the results do not depend on the pairing.
template <class Operation>
void TransformPairwise(std::span<double> numbers, Operation operation)
{
    std::size_t index = 0;
    for (; index + 2 <= numbers.size(); index += 2)
    {
        CDoublePair pair;
        std::memcpy(&pair, &numbers[index], sizeof pair);
        pair = operation(pair);
        std::memcpy(&numbers[index], &pair, sizeof pair);
    }
    for (; index < numbers.size(); ++index)
        numbers[index] = operation(numbers[index]);
}
} // namespace Nuvrel::Math
