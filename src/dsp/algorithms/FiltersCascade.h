#pragma once

#include "dsp/algorithms/Denormals.h"
#include "dsp/algorithms/FilterSections.h"

#include <span>
#include <vector>

namespace Nuvrel::Audio::DSP::Algorithm
{

/// A filter of any order for one channel: biquads in a row, then a first-order stage if the order is odd.
///
/// It calculates in double precision and is silent until it has been designed. Only the constructors and SetCapacity
/// allocate, so the order and the design may change on the audio thread. Angles are in radians per sample.
template <class Sample>
class TFiltersCascade
{
public:
    /// Has room for the given order, and takes it.
    explicit TFiltersCascade(int order);
    virtual ~TFiltersCascade() = default;

    /// Makes room for a number of biquads.
    void SetCapacity(int sectionCount);

    /// Uses as many biquads as the order needs and the capacity allows. Stages that a higher order brings in start
    /// from silence; the others keep their state. Design the filter again afterwards.
    void SetOrder(int order);

    void Reset();

    Sample ProcessSample(Sample input)
    {
        double value = input;
        for (CBiquadSection& section : GetActiveSections())
            value = section.Process(value);
        if (odd)
            value = firstOrder.Process(value);
        return FlushDenormal(static_cast<Sample>(value));
    }

    /// Takes the coefficients of the stages that both cascades use, and leaves the state alone.
    void CopyCoefficients(const TFiltersCascade& source);

    /// Designs the Butterworth low-pass.
    void DesignLowPass(double angle);

    /// Designs the all-pass that has the poles of the Butterworth low-pass.
    void DesignAllPass(double angle);

    /// The same, from a low-pass of the same order that has already been designed.
    void DesignAllPassFrom(const TFiltersCascade& lowPass);

    std::span<const CBiquadSection> GetSections() const { return {sections.data(), activeSections}; }
    bool IsOdd() const { return odd; }
    const CFirstOrderSection& GetFirstOrderSection() const { return firstOrder; }

private:
    std::span<CBiquadSection> GetActiveSections() { return {sections.data(), activeSections}; }

    std::vector<CBiquadSection> sections;
    std::size_t activeSections = 0;
    CFirstOrderSection firstOrder;
    bool odd = false;
    int currentOrder = 0;
};

/// A cascade that is used with Butterworth designs.
template <class Sample>
class TButterworthFilter : public TFiltersCascade<Sample>
{
public:
    using TFiltersCascade<Sample>::TFiltersCascade;
};

extern template class TFiltersCascade<float>;

} // namespace Nuvrel::Audio::DSP::Algorithm
