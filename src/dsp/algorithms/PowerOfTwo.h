#pragma once

#include <bit>

namespace Nuvrel::Audio::DSP::Algorithm
{

/// The nearest power of two, the lower one at equal distance, for a number from 0 to 2^30. 0 gives 0.
constexpr int NearestPowerOfTwo(int number)
{
    const auto lower = static_cast<int>(std::bit_floor(static_cast<unsigned>(number)));
    return number - lower > lower / 2 ? 2 * lower : lower;
}

} // namespace Nuvrel::Audio::DSP::Algorithm
