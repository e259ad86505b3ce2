#pragma once

#include "dsp/descriptors/IOConfiguration.h"
#include "dsp/properties/VariationList.h"

#include <algorithm>

namespace NuvrelExt::DXPlugin
{

/// Where an automation envelope stands at the start of a block, in control values (0 to 1) and samples.
///
/// The slope and the curvature are differences per sample, as an envelope steps through a square segment: after t
/// samples the control value is value + slope·t + curvature·t(t − 1)/2.
struct EnvelopeMotion
{
    double value = 0;
    double slope = 0;
    double curvature = 0;

    double After(double samples) const { return value + slope * samples + curvature * samples * (samples - 1) / 2; }
};

/// A parameter's way through a block of `length` samples: value(t) = start + slope·t + curvature·t², ending at `end`.
struct QuadraticRamp
{
    double start = 0;
    double end = 0;
    double slope = 0;
    double curvature = 0;
};

/// Fits a parabola through the parameter values at the start, the middle and the end of a block, so that a curved
/// mapping of control values costs three evaluations whatever the length of the block.
///
/// `controlToParam` maps a control value, which is first limited to 0..1 and rounded to single precision.
template <class Map>
QuadraticRamp FitQuadraticRamp(const EnvelopeMotion& motion, int length, Map&& controlToParam)
{
    const auto map = [&](double control) {
        return static_cast<double>(controlToParam(static_cast<float>(std::clamp(control, 0.0, 1.0))));
    };
    const double span = length;
    const double y0 = map(motion.value);
    const double y1 = map(motion.After(span));
    const double yh = map(motion.After(span / 2));
    return {.start = y0,
            .end = y1,
            .slope = (4 * yh - 3 * y0 - y1) / span,
            .curvature = 2 * (y0 + y1 - 2 * yh) / (span * span)};
}

/// Drops the trailing ramp vectors that hold only zeros.
inline void UpdateNonZeroStreamCount(Nuvrel::Audio::DSP::CVariationList& streams)
{
    streams.DropTrailingZeros();
}

/// Rescales the ramps for steps of half a sample. Returns the number of vectors; only one or two are rescaled.
int HalveRampStep(Nuvrel::Audio::DSP::CVariationList& streams);

/// One more than the last vector that moves any of the `count` parameters from `first`, which are limited to the
/// vectors' length; 0 when none does.
int HighestNonZeroStream(const Nuvrel::Audio::DSP::CVariationList& streams, int first, int count);

/// A side without channels takes the other side's count; with none at all, both are stereo.
Nuvrel::Audio::DSP::ChannelCounts DefaultChannelCounts(int inputs, int outputs);
Nuvrel::Audio::DSP::ChannelCounts DefaultChannelCounts(const Nuvrel::Audio::DSP::IIOConfiguration* configuration);

} // namespace NuvrelExt::DXPlugin
