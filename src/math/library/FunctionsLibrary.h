#pragma once

/// The named functions that formulas, response curves and stored documents are made of. None has any state.
/// `TFunction` and `TBinaryFunction` turn them into function objects.
///
/// Truth values are 1 and 0. An operand is false only when it equals 0, and a NaN is unequal to everything.
namespace Nuvrel::Math::FunctionsLibrary
{
/// Defined here, with the two range mappings below, so that the loops of curves and plots lose them entirely.
inline double Identity(double x)
{
    return x;
}

double Negate(double x);
double Square(double x);
double Abs(double x);
double Exp(double x);

/// The natural logarithm.
double Log(double x);

/// 0 for a negative number and for NaN.
double SquareRoot(double x);

/// Response curves that rise from (0, 0) to (1, 1), each more bent than the one before:
/// (b^x - 1) / (b - 1) for the bases 2, 11, 101 and 1001.
double NormExp(double x);
double NormExp1(double x);
double NormExp2(double x);
double NormExp3(double x);

/// The inverses of the four curves above.
double NormLog(double x);
double NormLog1(double x);
double NormLog2(double x);
double NormLog3(double x);

/// From a gain to decibels, and back.
double TodB(double gain);
double FromdB(double decibels);

/// Angles are in radians.
double Cos(double x);
double Sin(double x);
double Tan(double x);
double Cosh(double x);
double Sinh(double x);
double Tanh(double x);

double Floor(double x);
double Ceil(double x);

/// Rounds halves away from zero. NaN and the infinities give -2147483648.
double Round(double x);

double Sum(double a, double b);
double Difference(double a, double b);
double Product(double a, double b);
double Power(double a, double b);
double Average(double a, double b);

/// A division by zero gives an infinity or NaN.
double Division(double a, double b);

/// Both give `a` on a tie and when either argument is NaN.
double Max(double a, double b);
double Min(double a, double b);

/// The Euclidean length of (a, b); not a remainder.
double Module(double a, double b);

/// The absolute value of a - b.
double Distance(double a, double b);

double Equality(double a, double b);
double NotEqual(double a, double b);
double LowerThan(double a, double b);
double LowerThanEqual(double a, double b);
double GreaterThan(double a, double b);
double GreaterThanEqual(double a, double b);

double Not(double x);
double And(double a, double b);
double Or(double a, double b);

/// The first and the second variable of a surface.
double X(double x, double y);
double Y(double x, double y);

/// Maps [min, max] onto [0, 1], without clamping. An empty range gives x - min.
inline double NormalizeToRange(double x, double min, double max)
{
    return max == min ? x - min : (x - min) / (max - min);
}

/// Maps [0, 1] onto [min, max], without clamping.
inline double DenormalizeFromRange(double t, double min, double max)
{
    return min + (max - min) * t;
}
} // namespace Nuvrel::Math::FunctionsLibrary
