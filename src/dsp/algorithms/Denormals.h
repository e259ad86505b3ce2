#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace Nuvrel::Audio::DSP::Algorithm
{

/// Gives 0 for a subnormal number, with which a processor calculates many times more slowly.
///
/// A decaying recursion would otherwise end among them. The processor's own flush mode belongs to the host.
template <std::floating_point T>
T FlushDenormal(T value)
{
    return std::abs(value) < std::numeric_limits<T>::min() ? T{0} : value;
}

} // namespace Nuvrel::Audio::DSP::Algorithm
