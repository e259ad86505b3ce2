#pragma once

/// Fast Fourier, cosine and sine transforms of doubles: in place, unscaled and free of allocations.
///
/// `n` is a power of two, at least 2. `direction` picks one of two transforms by its sign.
///
/// All of them take the same two work arrays, which the caller keeps between calls. `table` caches a quarter of a
/// cosine wave, and `tableState[0]` its length: set that to 0 before the first call, and the table is built when it is
/// needed. A table serves every shorter transform as well. Threads must not share work arrays.
namespace Nuvrel::Audio::DSP::Algorithm
{

constexpr int ForwardTransform = 1;
constexpr int BackwardTransform = -1;

/// Transforms N = n/2 complex values x(j) = a[2j] + i a[2j+1]. `table` has room for n/4 values.
///
///     forward:   X(k) = sum of x(j) exp(+2 pi i j k / N)
///     backward:  X(k) = sum of x(j) exp(-2 pi i j k / N)
///
/// One after the other, they multiply the data by N.
void cdft(int n, int direction, double* a, int* tableState, double* table);

/// Transforms n real values. `table` has room for n/4 values.
///
///     forward:   R(k) = sum of a[j] cos(2 pi j k / n),  I(k) = sum of a[j] sin(2 pi j k / n)
///
/// The spectrum is packed as R(0), R(n/2), R(1), I(1), ... R(n/2-1), I(n/2-1). The backward transform takes it in that
/// form and gives the signal multiplied by n/2.
void rdft(int n, int direction, double* a, int* tableState, double* table);

/// Cosine transform of n values. `table` has room for n values.
///
///     forward (type III):  C(k) = sum of a[j] cos(pi j (k + 1/2) / n)
///     backward (type II):  C(k) = sum of a[j] cos(pi (j + 1/2) k / n)
void ddct(int n, int direction, double* a, int* tableState, double* table);

/// Sine transform of n values. `table` has room for n values.
///
///     forward (type III):  S(k) = sum over j = 1..n of A(j) sin(pi j (k + 1/2) / n),  0 <= k < n
///     backward (type II):  S(k) = sum of a[j] sin(pi (j + 1/2) k / n),                0 < k <= n
///
/// Where an index runs from 1 to n, a[0] stands for element n.
void ddst(int n, int direction, double* a, int* tableState, double* table);

/// Cosine transform (type I) of the n + 1 values that make half of a symmetric signal.
/// `scratch` and `table` have room for n/2 values each.
///
///     C(k) = sum over j = 0..n of a[j] cos(pi j k / n),  0 <= k <= n
void dfct(int n, double* a, double* scratch, int* tableState, double* table);

/// Sine transform (type I) of the values a[1..n-1] that make half of an antisymmetric signal; a[0] becomes 0.
/// `scratch` and `table` have room for n/2 values each.
///
///     S(k) = sum over j = 1..n-1 of a[j] sin(pi j k / n),  0 < k < n
void dfst(int n, double* a, double* scratch, int* tableState, double* table);

} // namespace Nuvrel::Audio::DSP::Algorithm
