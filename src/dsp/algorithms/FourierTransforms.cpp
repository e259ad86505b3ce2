#include "dsp/algorithms/FourierTransforms.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace Nuvrel::Audio::DSP::Algorithm
{
namespace
{

using Complex = std::complex<double>;

/// Points on the first quadrant of the unit circle, read from the caller's table of cosines.
class CQuadrant
{
public:
    /// Rebuilds the table unless it divides the quadrant into at least `steps` steps already.
    CQuadrant(int steps, int* tableState, double* table) : cosines(table), size(std::max(steps, tableState[0]))
    {
        if (size == tableState[0])
            return;

        for (int step = 0; step < size; ++step)
            table[step] = std::cos(std::numbers::pi / 2 * step / size);
        tableState[0] = size;
    }

    /// The distance between the indexes of neighbouring points when the quadrant is divided into `steps` steps.
    int GetStride(int steps) const { return size / steps; }

    Complex operator[](int index) const { return {cosines[index], index == 0 ? 0.0 : cosines[size - index]}; }

private:
    const double* cosines;
    int size;
};

bool IsForward(int direction)
{
    return direction >= 0;
}

double GetSign(int direction)
{
    return IsForward(direction) ? 1.0 : -1.0;
}

Complex Load(const double* a, int index)
{
    return {a[2 * index], a[2 * index + 1]};
}

void Store(double* a, int index, Complex value)
{
    a[2 * index] = value.real();
    a[2 * index + 1] = value.imag();
}

/// The plain product, without the recovery of infinities that slows the standard operator down.
Complex Multiply(Complex x, Complex y)
{
    return {x.real() * y.real() - x.imag() * y.imag(), x.real() * y.imag() + x.imag() * y.real()};
}

void SumAndDifference(double& first, double& second)
{
    const double difference = first - second;
    first += second;
    second = difference;
}

/// Inline because a call, with its complex argument passed through memory, costs several times the arithmetic.
inline void Butterfly(double* a, int first, int second, Complex twiddle)
{
    const Complex even = Load(a, first);
    const Complex odd = Multiply(Load(a, second), twiddle);
    Store(a, first, even + odd);
    Store(a, second, even - odd);
}

void PermuteByBitReversal(int count, double* a)
{
    int reversed = 0;
    for (int index = 1; index < count; ++index)
    {
        int bit = count / 2;
        for (; (reversed & bit) != 0; bit /= 2)
            reversed ^= bit;
        reversed |= bit;

        if (index < reversed)
            std::swap_ranges(a + 2 * index, a + 2 * index + 2, a + 2 * reversed);
    }
}

/// The core of every transform: radix 2, decimation in time, over `count` complex values.
void TransformComplex(int count, int direction, double* a, const CQuadrant& quadrant)
{
    PermuteByBitReversal(count, a);
    for (int index = 0; index + 1 < count; index += 2)
        Butterfly(a, index, index + 1, 1.0);

    const double sign = GetSign(direction);
    for (int quarter = 1; 4 * quarter <= count; quarter *= 2)
    {
        const int stride = quadrant.GetStride(quarter);
        for (int block = 0; block < count; block += 4 * quarter)
        {
            for (int k = 0; k < quarter; ++k)
            {
                // Each point serves twice: as it is, and turned by a right angle.
                const Complex point = quadrant[k * stride];
                Butterfly(a, block + k, block + k + 2 * quarter, {point.real(), sign * point.imag()});
                Butterfly(a, block + k + quarter, block + k + 3 * quarter, {-point.imag(), sign * point.real()});
            }
        }
    }
}

/// Converts between the spectrum of a real signal and that of the same samples taken in pairs as `count` complex
/// values: towards the former in the forward direction, towards the latter in the backward one.
void UntangleSpectrum(int count, int direction, double* a, const CQuadrant& quadrant)
{
    SumAndDifference(a[0], a[1]);
    if (!IsForward(direction))
        Store(a, 0, Load(a, 0) / 2.0);

    for (int k = 1; k < count / 2; ++k)
    {
        const Complex point = quadrant[k * quadrant.GetStride(count / 2)];
        const Complex low = Load(a, k);
        const Complex high = std::conj(Load(a, count - k));
        const Complex even = (low + high) / 2.0;
        const Complex odd = Multiply((low - high) / 2.0, {point.imag(), -GetSign(direction) * point.real()});
        Store(a, k, even + odd);
        Store(a, count - k, std::conj(even - odd));
    }
}

void TransformReal(int n, int direction, double* a, const CQuadrant& quadrant)
{
    if (IsForward(direction))
    {
        TransformComplex(n / 2, direction, a, quadrant);
        UntangleSpectrum(n / 2, direction, a, quadrant);
    }
    else
    {
        UntangleSpectrum(n / 2, direction, a, quadrant);
        TransformComplex(n / 2, direction, a, quadrant);
    }
}

/// Mixes mirrored values so as to account for the half-sample shift between a cosine and a Fourier transform.
void RotateMirroredPairs(int n, int direction, double* a, const CQuadrant& quadrant)
{
    const int stride = quadrant.GetStride(n);
    for (int j = 1; j < n / 2; ++j)
    {
        const Complex point = quadrant[j * stride];
        const Complex rotation(point.real() + point.imag(), GetSign(direction) * (point.real() - point.imag()));
        const Complex pair = Multiply({a[j], a[n - j]}, rotation / 2.0);
        a[j] = pair.real();
        a[n - j] = pair.imag();
    }
    a[n / 2] *= std::numbers::sqrt2 / 2;
}

/// The two directions are each other's transposes: the same stages in the opposite order.
void TransformCosine(int n, int direction, double* a, const CQuadrant& quadrant)
{
    if (n < 2)
        return;

    const auto mixNeighbours = [&] {
        for (int j = 1; j + 1 < n; j += 2)
            SumAndDifference(a[j], a[j + 1]);
    };

    if (IsForward(direction))
    {
        RotateMirroredPairs(n, direction, a, quadrant);
        TransformReal(n, direction, a, quadrant);
        std::rotate(a + 1, a + 2, a + n);
        mixNeighbours();
    }
    else
    {
        mixNeighbours();
        std::rotate(a + 1, a + n - 1, a + n);
        Store(a, 0, Load(a, 0) * 2.0); // The backward real transform gives these two only half their weight.
        TransformReal(n, direction, a, quadrant);
        RotateMirroredPairs(n, direction, a, quadrant);
    }
}

/// A sine transform is a cosine transform with one side reversed and every other sign of the other side changed.
void TransformSine(int n, int direction, double* a, const CQuadrant& quadrant)
{
    const auto alternateSigns = [&] {
        for (int j = 1; j < n; j += 2)
            a[j] = -a[j];
    };

    if (IsForward(direction))
    {
        std::reverse(a + 1, a + n);
        TransformCosine(n, direction, a, quadrant);
        alternateSigns();
    }
    else
    {
        alternateSigns();
        TransformCosine(n, direction, a, quadrant);
        std::reverse(a + 1, a + n);
    }
}

/// Spreads the first `count` values of `a` over its even indexes and puts `odd` between them.
void Interleave(int count, double* a, const double* odd)
{
    for (int k = count - 1; k >= 0; --k)
        Store(a, k, {a[k], odd[k]});
}

/// The sums of mirrored values give the even results by a transform of half the length, their differences the odd ones.
void TransformSymmetric(int n, double* a, double* scratch, const CQuadrant& quadrant)
{
    if (n < 2)
    {
        SumAndDifference(a[0], a[1]);
        return;
    }

    const int half = n / 2;
    for (int j = 0; j < half; ++j)
        SumAndDifference(a[j], a[n - j]);

    TransformSymmetric(half, a, scratch, quadrant);
    std::reverse_copy(a + half + 1, a + n + 1, scratch);
    TransformCosine(half, ForwardTransform, scratch, quadrant);

    a[n] = a[half];
    Interleave(half, a, scratch);
}

/// As `TransformSymmetric`, with the roles of sums and differences exchanged.
void TransformAntisymmetric(int n, double* a, double* scratch, const CQuadrant& quadrant)
{
    if (n < 2)
    {
        a[0] = 0;
        return;
    }

    const int half = n / 2;
    for (int j = 1; j < half; ++j)
    {
        SumAndDifference(a[j], a[n - j]);
        std::swap(a[j], a[n - j]);
    }

    TransformAntisymmetric(half, a, scratch, quadrant);
    scratch[0] = a[half];
    std::reverse_copy(a + half + 1, a + n, scratch + 1);
    TransformSine(half, ForwardTransform, scratch, quadrant);

    Interleave(half, a, scratch);
}

} // namespace

void cdft(int n, int direction, double* a, int* tableState, double* table)
{
    TransformComplex(n / 2, direction, a, CQuadrant(n / 8, tableState, table));
}

void rdft(int n, int direction, double* a, int* tableState, double* table)
{
    TransformReal(n, direction, a, CQuadrant(n / 4, tableState, table));
}

void ddct(int n, int direction, double* a, int* tableState, double* table)
{
    TransformCosine(n, direction, a, CQuadrant(n, tableState, table));
}

void ddst(int n, int direction, double* a, int* tableState, double* table)
{
    TransformSine(n, direction, a, CQuadrant(n, tableState, table));
}

void dfct(int n, double* a, double* scratch, int* tableState, double* table)
{
    TransformSymmetric(n, a, scratch, CQuadrant(n / 2, tableState, table));
}

void dfst(int n, double* a, double* scratch, int* tableState, double* table)
{
    TransformAntisymmetric(n, a, scratch, CQuadrant(n / 2, tableState, table));
}

} // namespace Nuvrel::Audio::DSP::Algorithm
