#pragma once

#include "dxplugin/base/CritSec.h"
#include "dxplugin/processing/RampStreams.h"

#include <medparam.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace NuvrelExt::DXPlugin
{

/// The automation of one media parameter: the segments that the host sends, the value that it or the plug-in sets
/// outright, and where the envelope stood when it was last evaluated.
///
/// An envelope is in one of three regimes. *Overridden*: a value was set outright, or the envelope was frozen because
/// it had no segments; it reports that value. *Captured*: a user holds the control; it reports the override value and
/// its segments do not move the parameter. Otherwise it *follows its segments* and reports the value computed at the
/// last `Update`. Only an evaluation inside a segment ends an override; only `SetCaptured` ends a capture.
///
/// Values are control values within the limits of the parameter's record (0 to 1 for all of ours): segment values are
/// limited to them as they arrive, and a segment whose values are not numbers is left out. Times are in units of
/// 100 ns.
///
/// **Threads.** The host's threads add and flush segments while the streaming thread evaluates the envelope and reads
/// its state. Every member takes the envelope's own lock, which is only ever held for the length of one call.
class CParamEnvelope
{
public:
    using Segment = MP_ENVELOPE_SEGMENT;
    using Time = REFERENCE_TIME;

    CParamEnvelope() = default;
    CParamEnvelope(const CParamEnvelope&) = delete;
    CParamEnvelope& operator=(const CParamEnvelope&) = delete;
    virtual ~CParamEnvelope() = default;

    /// Takes over the record; the current value becomes its neutral value. Without segments, and unless the envelope is
    /// overridden or captured, it also becomes overridden at that value.
    void SetParamInfo(const MP_PARAMINFO& info);
    MP_PARAMINFO GetParamInfo() const;

    /// Changes only the neutral value of the record.
    void SetNeutralValue(MP_DATA value);

    /// The value that the envelope reports: the override value while overridden or captured, else the current value.
    MP_DATA GetCurrentValue() const;

    /// Sets the value outright, limited to the record's range: the envelope becomes overridden, and stands still.
    /// NaN is refused with false, and changes nothing.
    bool SetOverride(MP_DATA value);

    /// Evaluates the segments at `time`, for a stream of `sampleRate` frames a second. Without segments nothing
    /// changes; before the first one the value stays; after the one that covers `time` has ended, its end value holds.
    void Update(Time time, double sampleRate);

    /// How the envelope moves the parameter from its last evaluation on, in control values per sample; none while it
    /// is overridden or captured. A curve whose steps cannot be given as differences (a sine) stands still here.
    std::optional<EnvelopeMotion> GetMotion() const;

    /// `samplesPerTime` is the sample rate × 1e-7. New segments that start before the last evaluation replace the
    /// older history before them; of identical segments one is kept.
    void AddSegments(std::span<const Segment> segments, double samplesPerTime);

    /// Removes every segment that overlaps the open interval (start, end), and forgets the last evaluation. An
    /// envelope left without segments, unless overridden or captured, freezes at its current value.
    void Flush(Time start, Time end);

    /// Copies the segments in order, as many as fit, and returns how many it copied.
    int GetSegments(std::span<Segment> destination) const;
    int GetSegmentCount() const;
    bool HasSegments() const { return GetSegmentCount() > 0; }

    /// Without segments, and unless overridden or captured, becomes overridden at the current value.
    void FreezeIfEmpty();

    bool IsOverridden() const;
    bool IsCaptured() const;
    void SetCaptured(bool capture);

    /// Appends, start before end, the sample positions in [blockStart, blockEnd) at which a segment starts or ends.
    void AppendChangeTimes(std::int64_t blockStart, std::int64_t blockEnd, double samplesPerTime,
                           std::vector<std::int64_t>& times) const;

    /// Index of the last segment that starts at or before `time`, or -1.
    int FindSegment(Time time) const;

private:
    int FindSegmentLocked(Time time) const;
    void FreezeIfEmptyLocked();
    void Evaluate(const Segment& segment, Time time, double sampleRate);

    mutable CCritSec lock;
    MP_PARAMINFO info{};
    std::vector<Segment> segments; // Sorted by start time.
    MP_DATA currentValue = 0;
    double slope = 0;     // Per sample.
    double curvature = 0; // Per sample², as a second difference.
    bool derivativesValid = true;
    bool overridden = false;
    bool captured = false;
    MP_DATA overrideValue = 0;
    Time lastEvaluation = 0;
};

} // namespace NuvrelExt::DXPlugin
