#pragma once

#include "dxplugin/automation/NodePool.h"
#include "dxplugin/base/CritSec.h"
#include "dxplugin/processing/RampStreams.h"

#include <medparam.h>

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <set>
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
/// its state. Every member takes the envelope's own lock, which is only ever held for the length of one call. A host
/// may send a whole song's automation ahead of the play position, so the segments are kept in trees ordered by time:
/// adding costs in proportion to what is added, and the streaming thread's questions in proportion to the logarithm
/// of what is pending. What is added is sorted, in nodes of its own, before the lock; under it those nodes are only
/// linked in. Segments that go are sought under the host's lock alone, unlinked under the envelope's a few hundred at
/// a time (or, when all go, by swapping the trees for empty ones), and freed after it. So the streaming thread never
/// waits for more than the linking of what a call adds, and neither takes nor frees memory here; and removing segments
/// takes no memory at all, so that a host that runs short of it can always flush.
///
/// An evaluation between two batches sees some of the segments that a flush removes gone and others still there.
///
/// **Limit.** An envelope holds at most `maxSegments`, and a call that would pass it adds nothing. A host sends a
/// segment for each stretch between two points of its automation; the limit holds one every 10 ms for close to three
/// hours of a single parameter, far beyond the automation of a song. Without it a host could fill the memory of its
/// process through one parameter. A segment costs 160 bytes with its place in the trees, so a full envelope takes some
/// 170 MB, and a flush of all of it frees that in well under a second.
class CParamEnvelope
{
public:
    using Segment = MP_ENVELOPE_SEGMENT;
    using Time = REFERENCE_TIME;

    static constexpr std::size_t maxSegments = std::size_t{1} << 20;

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
    ///
    /// E_OUTOFMEMORY, and nothing added, when what is held and what arrives (repeats and what it replaces counted)
    /// would pass `maxSegments`. Throws `std::bad_alloc`, with nothing added, when memory runs out.
    HRESULT AddSegments(std::span<const Segment> segments, double samplesPerTime);

    /// Adds the same segments to each of `envelopes`, as `AddSegments` does to one, or to none of them: E_OUTOFMEMORY
    /// when one of them would pass `maxSegments`, and `std::bad_alloc` when memory runs out, leave every one as it was.
    /// Each envelope may be named once.
    static HRESULT AddSegmentsToEach(std::span<CParamEnvelope* const> envelopes, std::span<const Segment> segments,
                                     double samplesPerTime);

    /// Removes every segment that overlaps the open interval (start, end), and forgets the last evaluation. An
    /// envelope left without segments, unless overridden or captured, freezes at its current value. Takes no memory,
    /// and so cannot fail.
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

    /// Index of the last segment that starts at or before `time`, or -1. It counts its way there, for inspection.
    int FindSegment(Time time) const;

private:
    struct EarlierStart
    {
        using is_transparent = void; // Segments are looked up by a time.
        bool operator()(const Segment& left, const Segment& right) const { return left.rtStart < right.rtStart; }
        bool operator()(const Segment& left, Time right) const { return left.rtStart < right; }
        bool operator()(Time left, const Segment& right) const { return left < right.rtStart; }
    };
    /// Of segments with one start, the one sent last is the last: a tree inserts after its equals.
    using Segments = std::pmr::multiset<Segment, EarlierStart>;
    /// The start and the end of every segment.
    using Borders = std::pmr::multiset<Time>;

    /// What a call adds to one envelope: sorted, within the limits of its record, and in nodes of its own.
    struct Arrival
    {
        explicit Arrival(std::pmr::memory_resource* nodes) : segments(nodes), borders(nodes) {}
        Segments segments;
        Borders borders;
        Time earliest = 0; // The first start, on a sample's boundary.
    };

    /// Before any lock. Throws std::bad_alloc.
    Arrival Prepare(std::span<const Segment> added, double samplesPerTime);

    /// Under the host's lock, or under the envelope's for a first answer.
    bool Fits(std::size_t arriving) const { return arriving <= maxSegments - segments.size(); }

    /// Under the host's lock: links in what arrived, and lets it replace the history before it. Takes no memory, and
    /// so cannot fail.
    void LinkIn(Arrival& arrival);

    /// The last segment that starts at or before `time`, or the end.
    Segments::const_iterator FindSegmentLocked(Time time) const;
    void FreezeIfEmptyLocked();
    void Evaluate(const Segment& segment, Time time, double sampleRate);

    /// Under the host's lock: removes the segments in [from, to) for which `leaves` is true, a batch at a time under
    /// the envelope's lock, and with the last batch links in those of `arrived` with their borders.
    template <class Leaves>
    void Rewrite(Segments::const_iterator from, Segments::const_iterator to, Leaves&& leaves, Segments& arrived,
                 Borders& arrivedBorders);

    /// What the streaming thread may wait for while segments go: this many unlinked from the trees.
    static constexpr std::size_t unlinkBatch = 256;

    /// Moves the nodes of `arrived` and of their borders into the trees; of identical segments one is kept, and the
    /// others go to `repeats`.
    static void Link(Segments& arrived, Borders& arrivedBorders, Segments& into, Borders& intoBorders,
                     Segments& repeats);

    mutable CCritSec lock;
    CCritSec hostLock; // Orders the host's changes to the segments, which it alone makes; the streaming thread only
                       // reads them, under the envelope's lock.
    MP_PARAMINFO info{};
    /// The nodes of all the trees below and of those that the host's threads fill, taken from the system in large
    /// pieces and used again. Only the host's threads take or give back nodes, outside the envelope's lock.
    CNodePool nodes;
    Segments segments{&nodes};
    Borders borders{&nodes};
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
