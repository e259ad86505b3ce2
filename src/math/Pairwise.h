#pragma once

#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>

namespace Nuvrel::Math
{
/// Two doubles that one instruction of the processor works on together.
using CDoublePair [[gnu::vector_size(16)]] = double;

/// The comparisons of two pairs, lane by lane: all bits set where it holds.
using CMaskPair [[gnu::vector_size(16)]] = long long;

/// `std::trunc` of each number of a pair, with the same results, the signs of zeros included.
inline CDoublePair TruncatePair(CDoublePair pair)
{
    using CIntPair [[gnu::vector_size(8)]] = int;
    const CMaskPair sign = reinterpret_cast<CMaskPair>(pair) & reinterpret_cast<CMaskPair>(CDoublePair{-0.0, -0.0});
    const auto magnitude = reinterpret_cast<CDoublePair>(reinterpret_cast<CMaskPair>(pair) ^ sign);
    // Within the range of an int, a conversion truncates both at once; NaN is not within it.
    const CMaskPair small = magnitude < 0x1p31;
    if ((small[0] & small[1]) == 0)
        return CDoublePair{std::trunc(pair[0]), std::trunc(pair[1])};
    const auto whole = __builtin_convertvector(__builtin_convertvector(pair, CIntPair), CDoublePair);
    return reinterpret_cast<CDoublePair>(reinterpret_cast<CMaskPair>(whole) | sign);
}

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

/// Sets each number to `operation` of its index, counted from `first`, two numbers at a time where it can.
///
/// `operation` is as for TransformPairwise. Indices are exact below 2 to the 53rd.
template <class Operation>
void GeneratePairwise(std::span<double> numbers, double first, Operation operation)
{
    // Two pairs of indices, which count on apart, as each addition waits for the one before it.
    std::size_t index = 0;
    const auto put = [&numbers](std::size_t at, CDoublePair result) {
        std::memcpy(&numbers[at], &result, sizeof result);
    };
    for (CDoublePair even = {first, first + 1}, odd = even + 2; index + 4 <= numbers.size();
         index += 4, even += 4, odd += 4)
    {
        put(index, operation(even));
        put(index + 2, operation(odd));
    }
    if (index + 2 <= numbers.size())
    {
        put(index, operation(CDoublePair{first, first + 1} + static_cast<double>(index)));
        index += 2;
    }
    for (; index < numbers.size(); ++index)
        numbers[index] = operation(first + static_cast<double>(index));
}

/// The least and the greatest of some numbers, unless one of them is NaN.
struct CExtremes
{
    double least = 0;
    double greatest = 0;
    bool unordered = false; ///< Whether a number is NaN, which leaves the other two undefined.
};

/// The extremes of at least one number, in one pass and four at a time. Of two zeros of either sign, either may be
/// taken for the lesser.
inline CExtremes FindExtremes(std::span<const double> numbers)
{
    const auto load = [&numbers](std::size_t index) {
        CDoublePair pair;
        std::memcpy(&pair, &numbers[index], sizeof pair);
        return pair;
    };

    // Two of each, so that no comparison waits for the one before it.
    const CDoublePair first = {numbers.front(), numbers.front()};
    CDoublePair least[2] = {first, first};
    CDoublePair greatest[2] = {first, first};
    CMaskPair unordered[2] = {};
    std::size_t index = 0;
    for (; index + 4 <= numbers.size(); index += 4)
    {
        for (int half = 0; half < 2; ++half)
        {
            const CDoublePair pair = load(index + 2 * half);
            const CMaskPair notANumber = pair != pair;
            unordered[half] = unordered[half] | notANumber;
            least[half] = pair < least[half] ? pair : least[half];
            greatest[half] = pair > greatest[half] ? pair : greatest[half];
        }
    }
    const CMaskPair unorderedPair = unordered[0] | unordered[1];
    const CDoublePair leastPair = least[0] < least[1] ? least[0] : least[1];
    const CDoublePair greatestPair = greatest[0] > greatest[1] ? greatest[0] : greatest[1];
    CExtremes extremes{.least = leastPair[0] < leastPair[1] ? leastPair[0] : leastPair[1],
                       .greatest = greatestPair[0] > greatestPair[1] ? greatestPair[0] : greatestPair[1],
                       .unordered = (unorderedPair[0] | unorderedPair[1]) != 0};
    for (; index < numbers.size(); ++index)
    {
        const double number = numbers[index];
        extremes.unordered |= number != number;
        extremes.least = number < extremes.least ? number : extremes.least;
        extremes.greatest = number > extremes.greatest ? number : extremes.greatest;
    }
    return extremes;
}
} // namespace Nuvrel::Math
