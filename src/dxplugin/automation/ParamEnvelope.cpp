#include "dxplugin/automation/ParamEnvelope.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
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
    const auto found = FindSegmentLocked(time);
    if (found == segments.end())
    {
        slope = curvature = 0;
    }
    else if (time > found->rtEnd)
    {
        currentValue = found->valEnd;
        slope = curvature = 0;
    }
    else
    {
        Evaluate(*found, time, sampleRate);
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

HRESULT CParamEnvelope::AddSegments(std::span<const Segment> added, double samplesPerTime)
{
    CParamEnvelope* const self = this;
    return AddSegmentsToEach({&self, 1}, added, samplesPerTime);
}

HRESULT CParamEnvelope::AddSegmentsToEach(std::span<CParamEnvelope* const> envelopes, std::span<const Segment> added,
                                          double samplesPerTime)
{
    // Refused at once when one cannot take them, before memory is taken; and again, for certain, under the host's
    // locks.
    const bool fit = std::all_of(envelopes.begin(), envelopes.end(), [&](const CParamEnvelope* envelope) {
        CAutoLock guard(envelope->lock);
        return envelope->Fits(added.size());
    });
    if (!fit)
        return E_OUTOFMEMORY;

    // All that takes memory comes first, before any lock: should it run out, nothing has been added anywhere.
    std::vector<Arrival> arrivals;
    arrivals.reserve(envelopes.size());
    for (CParamEnvelope* envelope : envelopes)
        arrivals.push_back(envelope->Prepare(added, samplesPerTime));

    // The host's locks, taken in the order of the envelopes, which is the same in every call, so that two calls never
    // wait for each other; held together, so that no other call fills one of them between the count and the linking.
    // Holding them takes no memory.
    class [[nodiscard]] CHostLocks
    {
    public:
        explicit CHostLocks(std::span<CParamEnvelope* const> envelopes) : envelopes(envelopes)
        {
            for (CParamEnvelope* envelope : envelopes)
                envelope->hostLock.Lock();
        }
        CHostLocks(const CHostLocks&) = delete;
        CHostLocks& operator=(const CHostLocks&) = delete;
        ~CHostLocks()
        {
            for (auto envelope = envelopes.rbegin(); envelope != envelopes.rend(); ++envelope)
                (*envelope)->hostLock.Unlock();
        }

    private:
        const std::span<CParamEnvelope* const> envelopes;
    };
    const CHostLocks held(envelopes);
    for (std::size_t index = 0; index < envelopes.size(); ++index)
    {
        if (!envelopes[index]->Fits(arrivals[index].segments.size()))
            return E_OUTOFMEMORY;
    }
    for (std::size_t index = 0; index < envelopes.size(); ++index)
        envelopes[index]->LinkIn(arrivals[index]);
    return S_OK;
}

CParamEnvelope::Arrival CParamEnvelope::Prepare(std::span<const Segment> added, double samplesPerTime)
{
    MP_PARAMINFO limits;
    {
        CAutoLock guard(lock);
        limits = info;
    }
    Arrival arrival(&nodes);
    for (Segment segment : added)
    {
        if (std::isnan(segment.valStart) || std::isnan(segment.valEnd))
            continue;
        const Time start = QuantiseToSample(segment.rtStart, samplesPerTime);
        arrival.earliest = arrival.segments.empty() ? start : std::min(arrival.earliest, start);
        segment.valStart = Limit(segment.valStart, limits);
        segment.valEnd = Limit(segment.valEnd, limits);
        arrival.segments.insert(segment);
        arrival.borders.insert(segment.rtStart);
        arrival.borders.insert(segment.rtEnd);
    }
    return arrival;
}

void CParamEnvelope::LinkIn(Arrival& arrival)
{
    if (arrival.segments.empty())
        return;

    Time evaluated = 0;
    {
        CAutoLock guard(lock);
        evaluated = lastEvaluation;
    }

    // Automation rewritten behind the play position replaces the history before the segment that was then in
    // effect. Only the segments already held are searched, so no new segment can be lost. The host's lock alone
    // keeps them still while they are read.
    auto inEffect = FindSegmentLocked(arrival.earliest);
    if (inEffect == segments.end() || arrival.earliest >= evaluated)
        inEffect = segments.begin();
    Rewrite(
        segments.begin(), inEffect, [](const Segment&) { return true; }, arrival.segments, arrival.borders);
}

void CParamEnvelope::Flush(Time start, Time end)
{
    {
        CAutoLock host(hostLock);
        Segments none(&nodes);
        Borders noBorders(&nodes);
        // None that starts at or after the end overlaps.
        Rewrite(
            segments.begin(), segments.lower_bound(end), [&](const Segment& segment) { return segment.rtEnd > start; },
            none, noBorders);
    }
    CAutoLock guard(lock);
    lastEvaluation = 0;
    FreezeIfEmptyLocked();
}

template <class Leaves>
void CParamEnvelope::Rewrite(Segments::const_iterator from, Segments::const_iterator to, Leaves&& leaves,
                             Segments& arrived, Borders& arrivedBorders)
{
    // The host's lock keeps the trees still, so the search needs no other; only the unlinking takes the envelope's.
    // The nodes taken out are held here, where holding them takes no memory, and freed after the lock.
    Segments repeats(&nodes);
    if (from == segments.begin() && to == segments.end() && std::all_of(from, to, leaves))
    {
        // All go, as in a flush of the whole time line: the trees change places with empty ones at once.
        Segments gone(&nodes);
        Borders goneBorders(&nodes);
        CAutoLock guard(lock);
        segments.swap(gone);
        borders.swap(goneBorders);
        Link(arrived, arrivedBorders, segments, borders, repeats);
        return;
    }

    std::array<Segments::const_iterator, unlinkBatch> leaving;
    std::array<Segments::node_type, unlinkBatch> removed;
    std::array<Borders::node_type, 2 * unlinkBatch> removedBorders;
    for (auto segment = from;;)
    {
        std::size_t count = 0;
        for (; segment != to && count < unlinkBatch; ++segment)
        {
            if (leaves(*segment))
                leaving[count++] = segment;
        }
        const bool last = segment == to;
        {
            CAutoLock guard(lock);
            for (std::size_t index = 0; index < count; ++index)
            {
                removedBorders[2 * index] = borders.extract(leaving[index]->rtStart);
                removedBorders[2 * index + 1] = borders.extract(leaving[index]->rtEnd);
                removed[index] = segments.extract(leaving[index]);
            }
            if (last)
                Link(arrived, arrivedBorders, segments, borders, repeats);
        }
        for (std::size_t index = 0; index < count; ++index)
        {
            removed[index] = {};
            removedBorders[2 * index] = {};
            removedBorders[2 * index + 1] = {};
        }
        if (last)
            return;
    }
}

void CParamEnvelope::Link(Segments& arrived, Borders& arrivedBorders, Segments& into, Borders& intoBorders,
                          Segments& repeats)
{
    while (!arrived.empty())
    {
        const auto linked = into.insert(arrived.extract(arrived.begin()));
        if (linked != into.begin() && SameBytes(*std::prev(linked), *linked))
        {
            repeats.insert(into.extract(linked));
            continue;
        }
        intoBorders.insert(arrivedBorders.extract(linked->rtStart));
        intoBorders.insert(arrivedBorders.extract(linked->rtEnd));
    }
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
    // A border's sample never decreases with its time, so the borders within the block lie together: from a little
    // before the first time that can reach the block's start, up to the first that reaches its end.
    auto border = borders.begin();
    const bool ordered = samplesPerTime > 0;
    if (ordered)
    {
        const double first = (static_cast<double>(blockStart) - 2) / samplesPerTime;
        if (first >= static_cast<double>(std::numeric_limits<Time>::max()))
            return;
        if (first > static_cast<double>(std::numeric_limits<Time>::min()))
            border = borders.lower_bound(static_cast<Time>(first));
    }
    for (; border != borders.end(); ++border)
    {
        const double sample = ToSamples(*border, samplesPerTime);
        if (ordered && sample >= static_cast<double>(blockEnd))
            break;
        if (sample >= static_cast<double>(blockStart) && sample < static_cast<double>(blockEnd))
            times.push_back(static_cast<std::int64_t>(sample));
    }
}

int CParamEnvelope::FindSegment(Time time) const
{
    CAutoLock guard(lock);
    const auto found = FindSegmentLocked(time);
    return found == segments.end() ? -1 : static_cast<int>(std::distance(segments.begin(), found));
}

CParamEnvelope::Segments::const_iterator CParamEnvelope::FindSegmentLocked(Time time) const
{
    const auto after = segments.upper_bound(time);
    return after == segments.begin() ? segments.end() : std::prev(after);
}

} // namespace NuvrelExt::DXPlugin
