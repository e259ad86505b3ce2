#pragma once

#include "foundation/serialization/DataStream.h"

#include <optional>
#include <vector>

namespace Nuvrel::Math
{
/// The times of a history that is kept in a ring. It names the slots; its owner keeps what is stored in them.
///
/// The capacity is a power of two, and the retained times strictly increase from the oldest to the newest.
class CSweptTimeline final
{
public:
    /// A moment between two slots.
    struct Moment
    {
        int olderSlot;
        int newerSlot;
        double fraction; ///< 0 at the older slot and 1 at the newer.
    };

    /// What becomes of the times when a complete stream does not hold them all.
    enum class EOnLostTimes
    {
        Keep,
        Discard,
    };

    /// Forgets every point, and rounds `count` up to a power of two, with 0 giving 1 and 1 giving 2.
    /// The capacity never exceeds what can be stored, `Serialization::MaxStoredCount`.
    void SetCapacity(unsigned count);

    /// Forgets every point and gives up every slot.
    void Clear();

    int GetCapacity() const { return static_cast<int>(times.size()); }
    int GetPointsCount() const { return pointsCount; }
    double GetDuration() const { return duration; }
    void SetDuration(double seconds) { duration = seconds; }

    /// The slot of the point that was added `age` points before the newest.
    int GetSlot(int age) const;

    /// The slot for a new point, which is the oldest point's once the ring is full.
    /// Nothing when there are no slots, or when `time` is not later than the newest point.
    std::optional<int> AddPoint(double time);

    /// Moves all points alike, so that the newest lies at `newestTime`.
    void ShiftTimes(double newestTime);

    /// The moment `offset` seconds from the newest point, or nothing when that is before the oldest.
    /// From an offset of 0 on, both slots are the newest. Takes constant time when the points are evenly spaced.
    std::optional<Moment> Locate(double offset) const;

    bool Write(Serialization::IWriteDataStream& stream) const;

    /// Takes what is stored as it is: use nothing but `Clear` afterwards, unless `IsConsistent`.
    bool Read(const Serialization::IReadDataStream& stream, EOnLostTimes onLostTimes);

    /// Whether this is a sound ring of at least two slots.
    bool IsConsistent() const;

private:
    static constexpr int NoIndex = -1;

    double GetTime(int age) const { return times[GetSlot(age)]; }

    std::vector<double> times;
    int currentIndex = NoIndex; // The slot of the newest point.
    int mask = 0;
    int pointsCount = 0;
    double duration = 0;
    double pointsPerSecond = 0;
};
} // namespace Nuvrel::Math
