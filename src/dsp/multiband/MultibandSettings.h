#pragma once

namespace Nuvrel::Audio::DSP
{

/// The shape of a multiband filter.
struct CMultibandSettings
{
    /// The range of every crossover, in Hz.
    double minFrequency = 20;
    double maxFrequency = 22000;

    /// Slope n is n times 6 dB per octave, from a Butterworth design of order n.
    int slopeCount = 10;
    int defaultSlope = 4;

    /// At least 1.
    int bandCount = 5;
};

} // namespace Nuvrel::Audio::DSP
