#pragma once

namespace Nuvrel::Core
{
/// Seeds the C library's random generator from the processor clock.
void SeedRandom();

/// Draws values from the C library's random generator, 15 bits at a time on every platform.
///
/// Good enough to randomise a parameter or a start phase; not for statistics, and not for secrets.
class CRandomGenerator
{
public:
    /// Runs `SeedRandom`.
    CRandomGenerator();

    /// A value in [min, max]: both ends can be drawn.
    [[nodiscard]] static float GetFloat(float min, float max);

    /// A value in [min, max]: both ends can be drawn.
    [[nodiscard]] static double GetDouble(double min, double max);

    /// A value in [min, max); `min` when that range is empty.
    [[nodiscard]] static int GetInt(int min, int max);
};
} // namespace Nuvrel::Core
