#include "filters/oscilloscope/Oscilloscope.h"

#include "filters/oscilloscope/OscilloscopeInfo.h"
#include "foundation/numeric/Saturate.h"

#include <algorithm>
#include <array>
#include <span>

namespace PluginsFilters
{
using namespace Nuvrel;
using namespace OscilloscopeInfo;

namespace
{
/// An odd count, so that silence has a bin of its own in the middle.
constexpr int HistogramBins = 151;

/// How many samples go through the delay, the capture and the histogram at a time. They stay in the fastest cache.
constexpr int ChunkSize = 256;

constexpr double SecondsPerMillisecond = 0.001;

bool IsOn(double switchValue)
{
    return switchValue > 0.5;
}

/// As many samples from `first` on as `room` holds, side by side: where they are if they lie so, or else in `room`.
std::span<const float> Gather(DSP::TSamples<const float> input, int first, std::span<float> room)
{
    if (input.stride == 1)
    {
        return {&input[first], room.size()};
    }
#pragma GCC unroll 4
    for (float& sample : room)
    {
        sample = input[first++];
    }
    return room;
}
} // namespace

COscilloscope::CPublished::CPublished() : curves(CurveCount), changes(CurveCount)
{
    curves[Waveform] = &waveform;
    curves[Histogram] = &histogram.product;
}

COscilloscope::COscilloscope() : capture(0, nullptr, -WindowSeconds, 0)
{
    SetInputParamsInfo(GetParams());
    SetOutputCurvesInfo(GetCurves());
    histogram.scaled.bins.table = Core::TNearestTable<float>(HistogramBins, nullptr, -FullScale, FullScale);
}

COscilloscope::COscilloscope(const COscilloscope& other)
    : CBaseCoreDSPFilter(other), settings(other.settings), delaySamples(other.delaySamples), capture(other.capture),
      histogram(other.histogram), newData(other.newData), paramsChanged(other.paramsChanged),
      outputsChanged(other.outputsChanged)
{
}

std::unique_ptr<DSP::IFilter> COscilloscope::Clone() const
{
    return std::make_unique<COscilloscope>(*this);
}

const DSP::IConstFilterProductInfo& COscilloscope::GetProductInfo() const
{
    return OscilloscopeInfo::GetProductInfo();
}

const DSP::IProcessInfo* COscilloscope::GetProcessInfo() const
{
    return &OscilloscopeInfo::GetProcessInfo();
}

const DSP::TIOutputValues<DataModel::CurveValue>& COscilloscope::GetOutputCurvesValues() const
{
    return published.curves;
}

void COscilloscope::OnInitialize(const DSP::FilterSetup& /*setup*/)
{
    const int windowLength = Core::RoundToInt(GetSampleRate() * WindowSeconds);
    capture.SetCount(windowLength);
    histogram.SetWindowSize(windowLength);
    histogram.length = windowLength;

    // The line holds the newest chunk as well as the samples that the longest delay reaches back over.
    const int longestDelay = Core::RoundToInt(MaxDelayMilliseconds * GetSampleRate() * SecondsPerMillisecond);
    delayLine.SetCount(longestDelay + ChunkSize);
    UpdateDelay();

    outputSync.SetSampleRate(GetSampleRate());
}

void COscilloscope::OnReset()
{
    // Where the view ends is left for the next refresh to decide.
    const int limit = capture.limit;
    capture.Clear();
    capture.limit = limit;

    histogram.Clear();
    delayLine.PushZeros(delayLine.GetCount());
    outputSync.ResetCount();
    newData = false;
}

void COscilloscope::SetParams(const DSP::IConstParamsValues& values)
{
    using Math::ETriggerDirection;

    const double view = values.GetValue(ViewMode);
    settings.viewMode = view <= 0.5 ? EViewMode::Flow : view <= 1.5 ? EViewMode::Loop : EViewMode::Trigger;
    settings.triggerLevel = static_cast<float>(values.GetValue(TriggerValue));
    settings.triggerDirection =
        IsOn(values.GetValue(TriggerDirection)) ? ETriggerDirection::Down : ETriggerDirection::Up;
    settings.delayMilliseconds = std::clamp(values.GetValue(Delay), 0.0, MaxDelayMilliseconds);
    UpdateDelay();
    paramsChanged = true;

    if (const bool sync = IsOn(values.GetValue(Sync)); sync != settings.syncState)
    {
        settings.syncState = sync;
        OnReset();
    }
}

void COscilloscope::UpdateDelay()
{
    delaySamples = Core::SaturateToInt(settings.delayMilliseconds * GetSampleRate() * SecondsPerMillisecond);
}

void COscilloscope::ProcessBlock(const DSP::IConstAudioStreams& inputs, DSP::IAudioStreams& /*outputs*/, int count,
                                 const DSP::IConstFilterPropertiesVariations* variations)
{
    if (inputs.GetCount() == 0)
    {
        return;
    }

    // A display needs no ramps: the parameters step at the edges of the block.
    if (variations)
    {
        SetProperties(variations->GetStartProperties());
    }
    Record(DSP::SamplesToRead(*inputs.GetItem(0)), count);
    outputSync.AddSamples(count);
    newData = count != 0;
    if (variations)
    {
        SetProperties(variations->GetEndProperties());
    }
}

void COscilloscope::Record(DSP::TSamples<const float> input, int count)
{
    std::array<float, ChunkSize> chunk;
    for (int done = 0; done < count; done += ChunkSize)
    {
        const int size = std::min(count - done, ChunkSize);
        const std::span room = std::span(chunk).first(size);
        std::span samples = Gather(input, done, room);
        delayLine.Push(samples);
        if (delaySamples > 0)
        {
            delayLine.CopyDelayed(delaySamples + size - 1, room);
            samples = room;
        }
        capture.Write(samples);
        histogram.AddValues(samples);
    }
}

void COscilloscope::Skip(int count)
{
    // The tail has left nothing but silence, so there is nothing new to show. The sweep of the loop keeps its time.
    capture.WriteZeros(count);
    outputSync.AddSamples(count);
}

void COscilloscope::ComputeOutputData()
{
    if (!newData && !paramsChanged)
    {
        return;
    }
    newData = false;
    paramsChanged = false;
    PlaceView();
    histogram.UpdateScale();
    outputsChanged = true;
}

void COscilloscope::PlaceView()
{
    if (settings.viewMode == EViewMode::Trigger)
    {
        capture.FindTrigger(settings.triggerLevel, settings.triggerDirection);
    }
    else
    {
        capture.offset = settings.viewMode == EViewMode::Loop ? 0 : capture.currentIndex;
        capture.limit = capture.currentIndex;
    }
}

void COscilloscope::UpdateOutputData()
{
    if (!outputsChanged)
    {
        return;
    }
    outputsChanged = false;
    published.waveform.CatchUpWith(capture);
    published.histogram = histogram.scaled;
    DSP::SetAllFlags(published.changes);
}
} // namespace PluginsFilters
