/*
 * Implements the scalar functions, mostly as direct calls of the standard math library. The
 * exponential and logarithmic curves share two templates over an integer base, which keeps each
 * curve and its inverse on the same formula. Comparisons and logic turn their condition into 1 or
 * 0 through one helper. Only SquareRoot and Round divert awkward arguments; elsewhere NaN and
 * infinities follow the usual floating-point rules.
 */
#include "math/library/FunctionsLibrary.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Nuvrel::Math::FunctionsLibrary
{
namespace
{
constexpr double DecibelsPerDecade = 20;

template <int Base>
double NormalizedExp(double x)
{
    // Scales the curve so that x = 1 gives 1. For base 11, x = 0.5 gives (3.317 - 1) / 10, about
    // 0.232.
    constexpr double scale = 1.0 / (Base - 1);
    return (std::pow(double{Base}, x) - 1) * scale;
}

template <int Base>
double NormalizedLog(double x)
{
    // Solves the exponential curve for its exponent: for base 11, 0.232 gives log(3.32) / log(11),
    // about 0.5. Below -1 / (Base - 1) the argument of the logarithm is negative and the result is
    // NaN.
    return std::log((Base - 1) * x + 1) / std::log(double{Base});
}

double Truth(bool condition)
{
    return condition ? 1 : 0;
}
} // namespace

double Negate(double x)
{
    return -x;
}

double Square(double x)
{
    return x * x;
}

double Abs(double x)
{
    return std::abs(x);
}

double Exp(double x)
{
    return std::exp(x);
}

double Log(double x)
{
    return std::log(x);
}

double SquareRoot(double x)
{
    // The comparison is false for NaN, which therefore never reaches std::sqrt.
    return x > 0 ? std::sqrt(x) : 0;
}

double NormExp(double x)
{
    return NormalizedExp<2>(x);
}

double NormExp1(double x)
{
    return NormalizedExp<11>(x);
}

double NormExp2(double x)
{
    return NormalizedExp<101>(x);
}

double NormExp3(double x)
{
    return NormalizedExp<1001>(x);
}

double NormLog(double x)
{
    return NormalizedLog<2>(x);
}

double NormLog1(double x)
{
    return NormalizedLog<11>(x);
}

double NormLog2(double x)
{
    return NormalizedLog<101>(x);
}

double NormLog3(double x)
{
    return NormalizedLog<1001>(x);
}

double TodB(double gain)
{
    // A gain of 10 gives 20, and a gain of 0 gives minus infinity.
    return DecibelsPerDecade * std::log10(gain);
}

double FromdB(double decibels)
{
    // The constant is a double, so 1 / 20 is 0.05 and not 0: 40 decibels give 10^2 = 100.
    return std::pow(10.0, decibels * (1 / DecibelsPerDecade));
}

double Cos(double x)
{
    return std::cos(x);
}

double Sin(double x)
{
    return std::sin(x);
}

double Tan(double x)
{
    return std::tan(x);
}

double Cosh(double x)
{
    return std::cosh(x);
}

double Sinh(double x)
{
    return std::sinh(x);
}

double Tanh(double x)
{
    return std::tanh(x);
}

double Floor(double x)
{
    return std::floor(x);
}

double Ceil(double x)
{
    return std::ceil(x);
}

double Round(double x)
{
    // Handled first, because converting NaN or an infinity to an integer is undefined.
    if (!std::isfinite(x))
    {
        return std::numeric_limits<std::int32_t>::min();
    }
    // Larger magnitudes could leave the 32-bit range in the cast below, so they stay in floating
    // point.
    if (std::abs(x) >= std::numeric_limits<std::int32_t>::max())
    {
        return std::round(x);
    }
    // Not std::round, which differs just below one half and can give -0.
    return static_cast<std::int32_t>(x > 0 ? x + 0.5 : x - 0.5);
}

double Sum(double a, double b)
{
    return a + b;
}

double Difference(double a, double b)
{
    return a - b;
}

double Product(double a, double b)
{
    return a * b;
}

double Power(double a, double b)
{
    return std::pow(a, b);
}

double Average(double a, double b)
{
    return (a + b) * 0.5;
}

double Division(double a, double b)
{
    return a / b;
}

double Max(double a, double b)
{
    // The order of the operands decides the NaN case: (NaN, 1) gives NaN, but (1, NaN) gives 1.
    return b > a ? b : a;
}

double Min(double a, double b)
{
    return a > b ? b : a;
}

double Module(double a, double b)
{
    // Squaring large arguments by hand could overflow where std::hypot does not.
    return std::hypot(a, b);
}

double Distance(double a, double b)
{
    return std::abs(a - b);
}

double Equality(double a, double b)
{
    return Truth(a == b);
}

double NotEqual(double a, double b)
{
    return Truth(a != b);
}

double LowerThan(double a, double b)
{
    return Truth(a < b);
}

double LowerThanEqual(double a, double b)
{
    return Truth(a <= b);
}

double GreaterThan(double a, double b)
{
    return Truth(a > b);
}

double GreaterThanEqual(double a, double b)
{
    return Truth(a >= b);
}

double Not(double x)
{
    return Truth(x == 0);
}

double And(double a, double b)
{
    return Truth(a != 0 && b != 0);
}

double Or(double a, double b)
{
    return Truth(a != 0 || b != 0);
}

double X(double x, double /*y*/)
{
    return x;
}

double Y(double /*x*/, double y)
{
    return y;
}
} // namespace Nuvrel::Math::FunctionsLibrary
