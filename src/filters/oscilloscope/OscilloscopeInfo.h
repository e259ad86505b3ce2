#pragma once

#include "dsp/descriptors/FilterProductInfo.h"
#include "dsp/descriptors/InfoList.h"
#include "dsp/descriptors/ProcessInfo.h"

/// What an oscilloscope declares about itself. The order of the parameters is stored in presets and in projects.
namespace PluginsFilters::OscilloscopeInfo
{
/// The indexes of the input parameters.
enum EParam
{
    ViewMode,
    Sync,
    Delay,
    TriggerValue,
    TriggerDirection
};

/// The indexes of the output curves.
enum ECurve
{
    Waveform,
    Histogram,
    CurveCount
};

/// How much of the past both curves show.
inline constexpr float WindowSeconds = 1;

/// The magnitude at which the axes of amplitude end.
inline constexpr float FullScale = 1;

inline constexpr double MaxDelayMilliseconds = 300;

const Nuvrel::Audio::DSP::IParamsInfo& GetParams();
const Nuvrel::Audio::DSP::ICurvesInfo& GetCurves();
const Nuvrel::Audio::DSP::IProcessInfo& GetProcessInfo();
const Nuvrel::Audio::DSP::IConstFilterProductInfo& GetProductInfo();
} // namespace PluginsFilters::OscilloscopeInfo
