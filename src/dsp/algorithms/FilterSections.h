#pragma once

#include <cmath>
#include <limits>

namespace Nuvrel::Audio::DSP::Algorithm
{

/// (b0 + b1/z + b2/z^2) / (1 - a1/z - a2/z^2). Note the signs: the feedback is added.
struct CBiquadCoefficients
{
    double b0 = 0;
    double b1 = 0;
    double b2 = 0;
    double a1 = 0;
    double a2 = 0;
};

/// (b0 + b1/z) / (1 - a1/z).
struct CFirstOrderCoefficients
{
    double b0 = 0;
    double b1 = 0;
    double a1 = 0;
};

/// Ends a decay one octave above the subnormal numbers, before the next multiplication can reach them.
inline double FlushDecay(double value)
{
    return std::abs(value) < 2 * std::numeric_limits<double>::min() ? 0 : value;
}

/// A second-order section in direct form I, whose state stays meaningful while the coefficients move.
class CBiquadSection
{
public:
    CBiquadCoefficients coefficients;

    double Process(double x)
    {
        const auto& [b0, b1, b2, a1, a2] = coefficients;
        const double y = FlushDecay(a1 * y1 + b1 * x1 + a2 * y2 + b2 * x2 + b0 * x);
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

    void Reset() { x1 = x2 = y1 = y2 = 0; }

private:
    double x1 = 0;
    double x2 = 0;
    double y1 = 0;
    double y2 = 0;
};

/// The first-order stage that completes a filter of odd order.
class CFirstOrderSection
{
public:
    CFirstOrderCoefficients coefficients;

    double Process(double x)
    {
        y1 = FlushDecay(coefficients.a1 * y1 + coefficients.b1 * x1 + coefficients.b0 * x);
        x1 = x;
        return y1;
    }

    void Reset() { x1 = y1 = 0; }

private:
    double x1 = 0;
    double y1 = 0;
};

} // namespace Nuvrel::Audio::DSP::Algorithm
