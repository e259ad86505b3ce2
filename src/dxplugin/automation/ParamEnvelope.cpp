#include "dxplugin/automation/ParamEnvelope.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace NuvrelExt::DXPlugin
{
namespace
{

constexpr double secondsPerTime = 1e-7;

/// The way the platform names curves; anything else is taken as a sine.
enum ECurve : int
{
    Jump = MP_CURVE_JUMP,
    Linear = MP_CURVE_LINEAR,
    Square = MP_CURVE_SQUARE,
    InverseSquare = MP_CURVE_INVSQUARE,
};

/// The top first, then the bottom, so that a record whose range is upside down still gives an answer.
MP_DATA Limit(MP_DATA value, const MP_PARAMINFO& info)
{
    return std::max(std::min(value, info.mpdMaxValue), info.mpdMinValue);
}

/// A time as a sample position, rounded to the nearest; kept as a double, so that a time at the end of all times
/// cannot overflow.
double ToSamples(CParamEnvelope::Time time, double samplesPerTime)
{
    return std::trunc(static_cast<double>(time) * samplesPerTime + 0.5);
}

/// The start of a segment moved back to the sample on which it falls.
CParamEnvelope::Time QuantiseToSample(CParamEnvelope::Time time, double samplesPerTime)
{
    if (samplesPerTime <= 0)
        return time;
    const double sample = std::trunc(static_cast<double>(time) * samplesPerTime);
    return static_cast<CParamEnvelope::Time>(std::trunc(sample * (1 / samplesPerTime) + 0.5));
}

bool SameBytes(const CParamEnvelope::Segment& left, const CParamEnvelope::Segment& right)
{
    return std::memcmp(&left, &right, sizeof(CParamEnvelope::Segment)) == 0;
}

} // namespace

void CParamEnvelope::SetParamInfo(const MP_PARAMINFO& record)
{
    CAutoLock guard(lock);
    info = record;
    currentValue = info.mpdNeutralValue;
    if (segments.empty() && !overridden && !captured)
    {
        overrideValue = info.mpdNeutralValue;
        overridden = true;
    }
}

MP_PARAMINFO CParamEnvelope::GetParamInfo() const
{
    CAutoLock guard(lock);
    return info;
}

void CParamEnvelope::SetNeutralValue(MP_DATA value)
{
    CAutoLock guard(lock);
    info.mpdNeutralValue = value;
}

MP_DATA CParamEnvelope::GetCurrentValue() const
{
    CAutoLock guard(lock);
    return overridden || captured ? overrideValue : currentValue;
}

bool CParamEnvelope::SetOverride(MP_DATA value)
{
    if (std::isnan(value))
        return false;

    CAutoLock guard(lock);
    overrideValue = currentValue = Limit(value, info);
    overridden = true;
    slope = curvature = 0;
    return true;
}

void CParamEnvelope::Update(Time time, double sampleRate)
{
    CAutoLock guard(lock);
    if (segments.empty())
        return;

    derivativesValid = true;
    const int index = FindSegmentLocked(time);
    if (index < 0)
    {
        slope = curvature = 0;
    }
    else if (const Segment& segment = segments[index]; time > segment.rtEnd)
    {
        currentValue = segment.valEnd;
        slope = curvature = 0;
    }
    else
    {
        Evaluate(segment, time, sampleRate);
    }
    lastEvaluation = std::max(lastEvaluation, time);
}

void CParamEnvelope::Evaluate(const Segment& segment, Time time, double sampleRate)
{
    overridden = false;

    const double start = segment.valStart;
    const double end = segment.valEnd;
    const double change = end - start;
    const double duration = static_cast<double>(segment.rtEnd - segment.rtStart) * secondsPerTime;
    const double frames = sampleRate * duration;
    if (duration <= 0 || frames <= 0)
    {
        currentValue = segment.valStart;
        slope = curvature = 0;
        return;
    }

    const double elapsed = static_cast<double>(time - segment.rtStart) * secondsPerTime / duration;

    // A parabola v(w) = base + d·w² stepped once per sample: its first and second differences.
    const auto parabola = [&](double base, double d, double w) {
        currentValue = static_cast<MP_DATA>(base + d * w * w);
        slope = (2 * w + 1 / frames) * d / frames;
        curvature = 2 * d / (frames * frames);
    };

    switch (segment.iCurve)
    {
    case Jump:
        currentValue = segment.valStart;
        slope = curvature = 0;
        break;
    case Linear:
        currentValue = static_cast<MP_DATA>(start + elapsed * change);
        slope = change / frames;
        curvature = 0;
        break;
    case Square:
        parabola(start, change, elapsed);
        break;
    case InverseSquare:
        parabola(end, -change, elapsed - 1);
        break;
    default:
        currentValue = static_cast<MP_DATA>(start + change * (1 + std::sin((elapsed - 0.5) * std::numbers::pi)) / 2);
        derivativesValid = false;
        break;
    }
}

std::optional<EnvelopeMotion> CParamEnvelope::GetMotion() const
{
    CAutoLock guard(lock);
    if (overridden || captured)
        return std::nullopt;
    if (!derivativesValid)
        return EnvelopeMotion{.value = currentValue};
    return EnvelopeMotion{.value = currentValue, .slope = slope, .curvature = curvature};
}

void CParamEnvelope::AddSegments(std::span<const Segment> added, double samplesPerTime)
{
    CAutoLock guard(lock);

    Time earliest = 0;
    bool any = false;
    for (const Segment& segment : added)
    {
        if (std::isnan(segment.valStart) || std::isnan(segment.valEnd))
            continue;
        const Time start = QuantiseToSample(segment.rtStart, samplesPerTime);
        earliest = any ? std::min(earliest, start) : start;
        any = true;
    }
    if (!any)
        return;

    // Automation rewritten behind the play position replaces the history before the segment that was then in
    // effect. Only the segments already held are searched, and they are sorted, so no new segment can be lost.
    if (const int index = FindSegmentLocked(earliest); index > 0 && earliest < lastEvaluation)
        segments.erase(segments.begin(), segments.begin() + index);

    segments.reserve(segments.size() + added.size());
    for (Segment segment : added)
    {
        if (std::isnan(segment.valStart) || std::isnan(segment.valEnd))
            continue;
        segment.valStart = Limit(segment.valStart, info);
        segment.valEnd = Limit(segment.valEnd, info);
        segments.push_back(segment);
    }

    // Stable, so that of two segments with one start the later one sent is the one found.
    std::stable_sort(segments.begin(), segments.end(),
                     [](const Segment& left, const Segment& right) { return left.rtStart < right.rtStart; });
    segments.erase(std::unique(segments.begin(), segments.end(), SameBytes), segments.end());
}

void CParamEnvelope::Flush(Time start, Time end)
{
    CAutoLock guard(lock);
    std::erase_if(segments, [&](const Segment& segment) { return segment.rtStart < end && segment.rtEnd > start; });
    lastEvaluation = 0;
    FreezeIfEmptyLocked();
}

int CParamEnvelope::GetSegments(std::span<Segment> destination) const
{
    CAutoLock guard(lock);
    const std::size_t count = std::min(destination.size(), segments.size());
    std::copy_n(segments.begin(), count, destination.begin());
    return static_cast<int>(count);
}

int CParamEnvelope::GetSegmentCount() const
{
    CAutoLock guard(lock);
    return static_cast<int>(segments.size());
}

void CParamEnvelope::FreezeIfEmpty()
{
    CAutoLock guard(lock);
    FreezeIfEmptyLocked();
}

void CParamEnvelope::FreezeIfEmptyLocked()
{
    if (segments.empty() && !overridden && !captured)
    {
        overrideValue = currentValue;
        overridden = true;
    }
}

bool CParamEnvelope::IsOverridden() const
{
    CAutoLock guard(lock);
    return overridden;
}

bool CParamEnvelope::IsCaptured() const
{
    CAutoLock guard(lock);
    return captured;
}

void CParamEnvelope::SetCaptured(bool capture)
{
    CAutoLock guard(lock);
    captured = capture;
}

void CParamEnvelope::AppendChangeTimes(std::int64_t blockStart, std::int64_t blockEnd, double samplesPerTime,
                                       std::vector<std::int64_t>& times) const
{
    CAutoLock guard(lock);
    const auto append = [&](Time time) {
        const double sample = ToSamples(time, samplesPerTime);
        if (sample >= static_cast<double>(blockStart) && sample < static_cast<double>(blockEnd))
            times.push_back(static_cast<std::int64_t>(sample));
    };
    for (const Segment& segment : segments)
    {
        append(segment.rtStart);
        append(segment.rtEnd);
    }
}

int CParamEnvelope::FindSegment(Time time) const
{
    CAutoLock guard(lock);
    return FindSegmentLocked(time);
}

int CParamEnvelope::FindSegmentLocked(Time time) const
{
    const auto after = std::upper_bound(segments.begin(), segments.end(), time,
                                        [](Time value, const Segment& segment) { return value < segment.rtStart; });
    return static_cast<int>(after - segments.begin()) - 1;
}

} // namespace NuvrelExt::DXPlugin
