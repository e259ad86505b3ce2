#include "foundation/numeric/RandomGenerator.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace Nuvrel::Core
{
namespace
{
/// The only range that every C library is sure to cover.
constexpr int largestDraw = 0x7FFF;

int Draw()
{
    return std::rand() & largestDraw;
}
} // namespace

void SeedRandom()
{
    // Close seeds start out with close values, and the clock says little this early in a process: stir twice.
    constexpr int discardLimit = 10;
    std::srand(static_cast<unsigned>(std::clock()));
    std::srand(static_cast<unsigned>(Draw()));
    for (int discards = Draw() % discardLimit; discards > 0; --discards)
        Draw();
}

CRandomGenerator::CRandomGenerator()
{
    SeedRandom();
}

float CRandomGenerator::GetFloat(float min, float max)
{
    constexpr double scale = 1.0f / largestDraw;
    return static_cast<float>(min + Draw() * scale * (static_cast<double>(max) - min));
}

double CRandomGenerator::GetDouble(double min, double max)
{
    constexpr double scale = 1.0 / largestDraw;
    return min + Draw() * scale * (max - min);
}

int CRandomGenerator::GetInt(int min, int max)
{
    const std::int64_t range = std::int64_t{max} - min;
    return range > 0 ? min + static_cast<int>(Draw() % range) : min;
}
} // namespace Nuvrel::Core
