/*
 * Implements a filter with simple, predictable output, so that tests can check the code that
 * drives it. Describe declares the inputs and outputs, SetParams and SetProperties store incoming
 * values in `inputs`, and ProcessBlock delays the audio and scales it by the gain. Processing
 * gathers a peak and a sample count, which ComputeOutputParams publishes, while UpdateOutputData
 * passes the other inputs on to their echoes. With latency, OnReset must come before any audio, as
 * it builds the delay lines.
 */
#include "support/dsp/ProbeFilter.h"

#include "datamodel/text/EnumToText.h"
#include "dsp/frame/FilterKinds.h"
#include "support/datamodel/NumberPropertyValue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Nuvrel::Testing
{
using namespace Audio::DSP;
using namespace DataModel;
using namespace DataModel::Objects;

namespace
{
CParamInfo Real(const char* name, double maximum, double defaultValue = 0)
{
    return {EParamType::Real, 0, maximum, defaultValue, name};
}
} // namespace

// `processInfo` and `received` are declared before `options`, so they read `chosen` before it is
// moved from; `presets` comes after and reads `options` instead. Keep the members in that order.
CProbeFilter::CProbeFilter(ProbeOptions chosen)
    : processInfo(chosen.inputs, chosen.outputs), received(chosen.inputs), options(std::move(chosen)),
      presets(static_cast<int>(options.presets.size()), options.presets.data())
{
    SetTailLength(options.tail);
    SetLatency(options.latency);
    Describe();
    inputs.SetDefaults(*this);
    // Gives each echo an item to show from the start, as TEcho::GetValue dereferences it without a
    // check.
    Echo();
}

// Builds a new filter from the options, then replaces the default inputs. The echoes are not
// refreshed until the next UpdateOutputData.
CProbeFilter::CProbeFilter(const CProbeFilter& other) : CProbeFilter(other.options)
{
    inputs.CopyFrom(other.inputs);
}

void CProbeFilter::Describe()
{
    SetInputParamsInfo(MakeInfoList<ParamValue>({
        Real("Gain", 2, 1),
        {EParamType::Integer, 0, 2, 0, "Mode", "", "", std::make_unique<CEnumToText>("A;B;C")},
    }));
    Inputs<StringValue>().Append(CStringInfo("Label", "", "none"));
    Inputs<CurveValue>().Append({"Shape", "", Real("x", 1), Real("y", 1, 0.25)});
    Inputs<SurfaceValue>().Append({"Field", "", Real("x", 1), Real("y", 1), Real("z", 1, 0.5)});
    Inputs<CustomPropertyValue>().Append({"Extra", ""}).SetDefault(CNumberPropertyValue(7));

    ForEachKind([this]<class T>() {
        // Parameters have no echo; "Peak" is their only public output.
        if constexpr (KindOf<T> != EPropertyKind::Params)
        {
            const auto& input = Inputs<T>()[0];
            Outputs<T>().Append(input).SetName((std::string(input.GetName()) + " Echo").c_str());
        }
    });
    Outputs<ParamValue>().Append(Real("Peak", 2));
    // The limit is that of `int`, the type of the counter.
    privateParamsInfo.Append(Real("Samples", std::numeric_limits<int>::max()));
}

const IConstFilterProductInfo& CProbeFilter::GetProductInfo() const
{
    static const CFilterProductInfo info("Test Maker", "Probe", "1.0", "No rights", "A filter for tests");
    return info;
}

std::vector<std::string> CProbeFilter::TakeLog()
{
    return std::exchange(log, {});
}

void CProbeFilter::Log(const char* hook, int count)
{
    if (options.recording)
    {
        // A negative count means that the hook has none, so a block of 0 samples is still logged
        // as "ProcessBlock 0".
        log.push_back(count < 0 ? hook : hook + (" " + std::to_string(count)));
    }
}

void CProbeFilter::OnInitialize(const FilterSetup& setup)
{
    Log("OnInitialize");
    lastSetup = setup;
    sync.SetSampleRate(GetSampleRate());
}

void CProbeFilter::OnReset()
{
    Log("OnReset");
    // Each line starts with as many zeros as the latency, which Pass relies on.
    delayLines.assign(options.outputs, std::deque<float>(GetLatency()));
    peak = 0;
    samples = 0;
}

void CProbeFilter::SetProperties(const IConstFilterProperties& properties)
{
    CBaseCoreDSPFilter::SetProperties(properties);
    ForEachKind([&]<class T>() {
        // Copies only the kinds flagged as changed. Parameters are left out because SetParams
        // stores them.
        if (KindOf<T> != EPropertyKind::Params && HasPropertyChanges(properties, KindOf<T>))
        {
            GetValues<T>(inputs).Assign(GetValues<T>(properties));
        }
    });
}

void CProbeFilter::SetParams(const IConstParamsValues& values)
{
    Log("SetParams");
    inputs.GetParamsValues().Assign(values);
}

void CProbeFilter::ProcessBlock(const IConstAudioStreams& inputStreams, IAudioStreams& outputStreams, int count,
                                const IConstFilterPropertiesVariations* variations)
{
    Log("ProcessBlock", count);
    RecordRamps(variations);
    if (variations)
    {
        // Pass reads the gain from `inputs`, so the whole block uses the start value. In a ramp
        // from 1 to 2 this block is scaled by 1, and the next by 2.
        SetProperties(variations->GetStartProperties());
    }

    peak = 0;
    // Goes up to the larger count, so that inputs without an output are still recorded and
    // measured, and outputs without an input receive silence.
    for (int channel = 0; channel < std::max(options.inputs, options.outputs); ++channel)
    {
        for (int index = 0; index < count; ++index)
        {
            const bool heard = channel < options.inputs;
            // Read before the output at the same index is written, which allows both to share one
            // buffer.
            const float sample = heard ? SamplesToRead(*inputStreams.GetItem(channel))[index] : 0;
            // Measured before latency and gain.
            peak = std::max(peak, std::abs(sample));
            if (heard && options.recording)
            {
                received[channel].push_back(sample);
            }
            if (channel < options.outputs)
            {
                SamplesToWrite(*outputStreams.GetItem(channel))[index] = Pass(channel, sample);
            }
        }
    }

    CountSamples(count);
    if (variations)
    {
        SetProperties(variations->GetEndProperties());
    }
}

/// The output sample that goes with an input sample.
float CProbeFilter::Pass(int channel, float sample)
{
    if (GetLatency() > 0)
    {
        std::deque<float>& line = delayLines.at(channel);
        // Adding one sample and removing one keeps the length constant. With a latency of 2, the
        // inputs 1, 2, 3 come out as 0, 0, 1 before the gain.
        line.push_back(sample);
        sample = line.front();
        line.pop_front();
    }
    return sample * static_cast<float>(GetParam(Gain));
}

void CProbeFilter::RecordRamps(const IConstFilterPropertiesVariations* variations)
{
    // Cleared first, so a block without variations leaves no ramps of an earlier one.
    ramps.clear();
    if (!variations || !options.recording)
    {
        return;
    }
    const IConstVariationList& vectors = variations->GetVariations(EPropertyKind::Params);
    for (int order = 0; order < vectors.GetCount(); ++order)
    {
        ramps.push_back({vectors.GetItem(order)->GetValue(Gain), vectors.GetItem(order)->GetValue(Mode)});
    }
}

void CProbeFilter::Skip(int count)
{
    Log("Skip", count);
    // A skipped block is silent, so it has no peak, but its samples still count.
    peak = 0;
    CountSamples(count);
}

void CProbeFilter::CountSamples(int count)
{
    samples += count;
    // Feeds the counter that tells a driver when a refresh is due, if `ownSync` exposes it.
    sync.AddSamples(count);
}

void CProbeFilter::ComputeOutputParams()
{
    Log("ComputeOutputParams");
    outputParams.SetValue(0, peak);
    privateParams.SetValue(0, samples);
}

void CProbeFilter::UpdateOutputData()
{
    Log("UpdateOutputData");
    Echo();
}

void CProbeFilter::Echo()
{
    const auto show = [](auto& echo, const auto& values) {
        // Passes the shared item itself. Show compares pointers, so the change flag is set only
        // when the input holds a different item.
        if (auto* const item = values.GetValue(0))
        {
            echo.Show(item);
        }
    };
    show(label, inputs.GetStringsValues());
    show(shape, inputs.GetCurvesValues());
    show(field, inputs.GetSurfacesValues());
    show(extra, inputs.GetCustomPropertiesValues());
}
} // namespace Nuvrel::Testing
