/*
 * Describes the oscilloscope: its parameters, the axes of its curves, its streams and its product
 * data. Each getter builds its description on the first call and returns a reference to that same
 * object from then on, so all instances share it.
 */
#include "filters/oscilloscope/OscilloscopeInfo.h"

#include "datamodel/text/EnumToText.h"
#include "datamodel/text/ParamValueToText.h"
#include "dsp/descriptors/Maker.h"

namespace PluginsFilters::OscilloscopeInfo
{
using namespace Nuvrel::Audio::DSP;
using namespace Nuvrel::DataModel;
using namespace Nuvrel::DataModel::Objects;

namespace
{
std::unique_ptr<IParamValueToText> Items(const char* list)
{
    return std::make_unique<CEnumToText>(list);
}

std::unique_ptr<IParamValueToText> Number(const char* format)
{
    return std::make_unique<CParamValueToText>(format);
}

CParamInfo Axis(const char* name, double minimum, double maximum, const char* unit = "")
{
    return {EParamType::Real, minimum, maximum, 0, name, unit};
}
} // namespace

const IParamsInfo& GetParams()
{
    // `SetParams` reads the values by index, so the order here must match the names it uses. It
    // splits "View Mode" at 0.5 and 1.5, which ties Flow, Loop and Trigger to 0, 1 and 2, and
    // "Trigger Direction" at 0.5, so that 0.7 means Down.
    static const auto params = MakeInfoList<ParamValue>({
        {EParamType::Integer, 0, 2, 0, "View Mode", "", "", Items("Flow;Loop;Trigger")},
        {EParamType::Momentary, 0, 1, 0, "Sync", "", "", Number("%.0f")},
        {EParamType::Real, 0, MaxDelayMilliseconds, 0, "Delay", "ms", "", Number("%.2f")},
        {EParamType::Real, -FullScale, FullScale, 0, "Trigger Value", "", "", Number("%.2f")},
        {EParamType::Real, 0, 1, 0, "Trigger Direction", "", "", Items("Up;Down")},
    });
    return params;
}

const ICurvesInfo& GetCurves()
{
    // The ranges use the same constants as the filter's capture and histogram bins, which keeps
    // the axes in line with the data.
    static const auto curves = MakeInfoList<CurveValue>({
        {"Waveform", "", Axis("Time", -WindowSeconds, 0, "s"), Axis("Value", -FullScale, FullScale)},
        {"Histogram", "", Axis("Values", -FullScale, FullScale), Axis("Normalized", 0, 1)},
    });
    return curves;
}

const IProcessInfo& GetProcessInfo()
{
    static const CProcessInfo oneInputNoOutput(1, 0);
    return oneInputNoOutput;
}

const IConstFilterProductInfo& GetProductInfo()
{
    static const CFilterProductInfo info(MakerName, "Oscilloscope", "2.0", MakerCopyright, "Audio Oscilloscope");
    return info;
}
} // namespace PluginsFilters::OscilloscopeInfo
