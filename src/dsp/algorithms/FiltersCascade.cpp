/*
 * Designs Butterworth low-passes, and all-passes with the same poles, as biquads plus an optional
 * first-order stage. The order decides which stages run and where the poles lie, so it has to be
 * set before a design. Designing and copying write coefficients only, so the signal state survives
 * them.
 */
#include "dsp/algorithms/FiltersCascade.h"

#include <algorithm>
#include <numbers>

namespace Nuvrel::Audio::DSP::Algorithm
{

template <class Sample>
TFiltersCascade<Sample>::TFiltersCascade(int order)
{
    // Room comes first, because SetOrder uses no more sections than exist.
    SetCapacity(order / 2);
    SetOrder(order);
}

template <class Sample>
void TFiltersCascade<Sample>::SetCapacity(int sectionCount)
{
    sections.resize(std::max(sectionCount, 0));
    // Keeps the active span inside the vector after it shrinks; growing activates nothing until
    // SetOrder.
    activeSections = std::min(activeSections, sections.size());
}

template <class Sample>
void TFiltersCascade<Sample>::SetOrder(int order)
{
    const std::size_t wanted = std::min<std::size_t>(sections.size(), std::max(order / 2, 0));
    // Going from order 4 to 6 clears only section 2, so sections 0 and 1 play on.
    for (std::size_t index = activeSections; index < wanted; ++index)
        sections[index].Reset();
    activeSections = wanted;

    const bool isOdd = order % 2 != 0;
    if (isOdd && !odd && order > currentOrder)
        firstOrder.Reset();
    odd = isOdd;
    currentOrder = order;
}

template <class Sample>
void TFiltersCascade<Sample>::Reset()
{
    for (CBiquadSection& section : GetActiveSections())
        section.Reset();
    firstOrder.Reset();
}

template <class Sample>
void TFiltersCascade<Sample>::CopyCoefficients(const TFiltersCascade& source)
{
    for (std::size_t index = 0; index < std::min(activeSections, source.activeSections); ++index)
        sections[index].coefficients = source.sections[index].coefficients;
    if (odd)
        firstOrder.coefficients = source.firstOrder.coefficients;
}

template <class Sample>
void TFiltersCascade<Sample>::DesignLowPass(double angle)
{
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);

    // The bilinear transform of each pair of poles, whose quality factor is 1 / (2 sin(poleAngle)).
    for (std::size_t index = 0; index < activeSections; ++index)
    {
        // Order 4 gives pi/8 and 3 pi/8, hence quality factors of about 1.31 and 0.54.
        const double poleAngle = (static_cast<double>(index) + 0.5) * (std::numbers::pi / currentOrder);
        const double alpha = std::sin(poleAngle) * sine;
        const double scale = 1 / (alpha + 1);
        const double b1 = scale * (1 - cosine);
        // The numerator sums to 1 - a1 - a2, which makes the gain 1 at zero frequency.
        sections[index].coefficients = {b1 / 2, b1, b1 / 2, scale * 2 * cosine, (alpha - 1) * scale};
    }

    if (odd)
    {
        // At an angle of pi/2 the scale is 1/2, which gives b0 = b1 = 0.5 and a1 = 0.
        const double scale = 1 / (cosine + sine + 1);
        firstOrder.coefficients = {sine * scale, sine * scale, (cosine - sine + 1) * scale};
    }
}

template <class Sample>
void TFiltersCascade<Sample>::DesignAllPass(double angle)
{
    DesignLowPass(angle);
    // Working in place is possible because the conversion reads only the feedback coefficients,
    // which it leaves as they are.
    DesignAllPassFrom(*this);
}

template <class Sample>
void TFiltersCascade<Sample>::DesignAllPassFrom(const TFiltersCascade& lowPass)
{
    // The numerator of an all-pass is its denominator read backwards.
    CopyCoefficients(lowPass);
    for (CBiquadSection& section : GetActiveSections())
    {
        CBiquadCoefficients& coefficients = section.coefficients;
        coefficients = {-coefficients.a2, -coefficients.a1, 1, coefficients.a1, coefficients.a2};
    }
    if (odd)
        firstOrder.coefficients = {-firstOrder.coefficients.a1, 1, firstOrder.coefficients.a1};
}

// The header declares this instantiation extern, so the member definitions for float are generated
// here; another sample type needs its own line.
template class TFiltersCascade<float>;

} // namespace Nuvrel::Audio::DSP::Algorithm
