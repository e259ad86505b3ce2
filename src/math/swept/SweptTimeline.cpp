/*
 * Keeps the times of the most recent points in a ring and finds the two points around a given
 * moment. Points are addressed by age, 0 being the newest, and a mask wraps the age into a slot.
 * An empty ring refuses points, so SetCapacity has to come before AddPoint. AddPoint keeps the
 * times strictly increasing, which the search and the division in Locate depend on. Read takes
 * stored values as they are, so IsConsistent has to confirm them before the ring is used.
 */
#include "math/swept/SweptTimeline.h"

#include "foundation/numeric/Saturate.h"
#include "foundation/serialization/SerializerFunction.h"
#include "foundation/serialization/VectorSerializer.h"

#include <algorithm>
#include <bit>

namespace Nuvrel::Math
{
namespace
{
constexpr const char* TimesKey = "times";
constexpr const char* TimePrefix = "time";
constexpr const char* CurrentIndexKey = "currentIndex";
constexpr const char* MaskKey = "mask";
constexpr const char* PointsCountKey = "pointsCount";
constexpr const char* DurationKey = "duration";
constexpr const char* PointsPerSecondKey = "pointsPerSecond";
} // namespace

void CSweptTimeline::SetCapacity(unsigned count)
{
    // A power of two lets a mask do the wrapping: a count of 5 gives 8 slots, 1 gives 2, and 0
    // gives a single slot.
    const unsigned capacity =
        count == 0 ? 1 : std::bit_ceil(std::clamp<unsigned>(count, 2, Serialization::MaxStoredCount));
    times = std::vector<double>(capacity);
    mask = GetCapacity() - 1;
    currentIndex = NoIndex;
    pointsCount = 0;
}

void CSweptTimeline::Clear()
{
    times.clear();
    mask = 0;
    currentIndex = 0;
    pointsCount = 0;
}

int CSweptTimeline::GetSlot(int age) const
{
    // Unsigned subtraction wraps and the mask brings it back into the ring. With 8 slots and
    // currentIndex 1, age 3 gives slot 6, and age -1 gives slot 2, the next to be written.
    return static_cast<int>((static_cast<unsigned>(currentIndex) - static_cast<unsigned>(age)) & mask);
}

std::optional<int> CSweptTimeline::AddPoint(double time)
{
    // An equal time is refused as well, because two points at one time would later cause a
    // division by zero.
    const bool advances = pointsCount == 0 || time > GetTime(0);
    if (times.empty() || !advances)
    {
        return std::nullopt;
    }

    currentIndex = GetSlot(-1);
    times[currentIndex] = time;
    // In a full ring the new point has just replaced the oldest, so the count stays at the
    // capacity.
    pointsCount = std::min(pointsCount + 1, GetCapacity());
    if (const int oldest = pointsCount - 1; oldest > 0)
    {
        // Counts intervals, not points: 5 points spread over 2 seconds give 4 / 2 = 2 per second.
        pointsPerSecond = oldest / (time - GetTime(oldest));
    }
    return currentIndex;
}

void CSweptTimeline::ShiftTimes(double newestTime)
{
    if (pointsCount == 0)
    {
        return;
    }
    // Taken before the loop, which changes the newest time too. A common shift keeps the gaps, so
    // the density needs no update.
    const double shift = newestTime - GetTime(0);
    for (double& time : times)
    {
        time += shift;
    }
}

std::optional<CSweptTimeline::Moment> CSweptTimeline::Locate(double offset) const
{
    if (pointsCount > 0 && offset >= 0)
    {
        // Two equal slots mean that the newest point is used alone, without extrapolation.
        return Moment{currentIndex, currentIndex, 0};
    }
    if (pointsCount < 2)
    {
        return std::nullopt;
    }

    const int oldest = pointsCount - 1;
    const double time = GetTime(0) + offset;
    // The comparison is false for a NaN offset, which is thus turned away before the search.
    if (const bool covered = time >= GetTime(oldest); !covered)
    {
        return std::nullopt;
    }

    // The density gives a first guess at the latest point that is not after the time.
    int age = std::clamp(Core::SaturateToInt(-pointsPerSecond * offset), 1, oldest);
    while (age > 1 && GetTime(age - 1) <= time)
    {
        --age;
    }
    // Corrects a guess that was too recent. It stops at the oldest point at the latest, whose time
    // is not after the one sought.
    while (GetTime(age) > time)
    {
        ++age;
    }
    // With times 0, 1 and 3 and an offset of -1.5, the time is 1.5: the older point is the one at
    // 1, and the fraction is 0.5 / 2 = 0.25.
    return Moment{GetSlot(age), GetSlot(age - 1), (time - GetTime(age)) / (GetTime(age - 1) - GetTime(age))};
}

bool CSweptTimeline::Write(Serialization::IWriteDataStream& stream) const
{
    bool written = stream.WriteObject(TimesKey, Serialization::TVectorSerializer(times, TimePrefix));
    written &= stream.WriteInt(CurrentIndexKey, currentIndex);
    written &= stream.WriteInt(MaskKey, mask);
    written &= stream.WriteInt(PointsCountKey, pointsCount);
    written &= stream.WriteDouble(DurationKey, duration);
    written &= stream.WriteDouble(PointsPerSecondKey, pointsPerSecond);
    return written;
}

bool CSweptTimeline::Read(const Serialization::IReadDataStream& stream, EOnLostTimes onLostTimes)
{
    bool read = ReadObject(stream, TimesKey, Serialization::TDynamicVectorDeSerializer(times, TimePrefix));
    if (!read && !stream.IsIncremental() && onLostTimes == EOnLostTimes::Discard)
    {
        // Without times the ring fails IsConsistent, so old times cannot pass together with newly
        // read indices.
        times.clear();
    }
    // The &= does not short-circuit, so the remaining values are read even after a failure.
    read &= ReadValueOr(stream, CurrentIndexKey, currentIndex, 0);
    read &= ReadValueOr(stream, MaskKey, mask, 0);
    read &= ReadValueOr(stream, PointsCountKey, pointsCount, 0);
    read &= ReadValueOr(stream, DurationKey, duration, 0);
    read &= ReadValueOr(stream, PointsPerSecondKey, pointsPerSecond, 0);
    return read;
}

bool CSweptTimeline::IsConsistent() const
{
    // These tests come before the loop, because GetTime finds its slot through the stored index
    // and mask.
    const bool isRing = times.size() >= 2 && std::has_single_bit(times.size()) && mask == GetCapacity() - 1;
    const bool pointsFit = pointsCount >= 0 && pointsCount <= GetCapacity();
    const bool hasNewest = pointsCount == 0 || (currentIndex >= 0 && currentIndex <= mask);
    bool consistent = isRing && pointsFit && hasNewest;
    for (int age = 1; consistent && age < pointsCount; ++age)
    {
        consistent = GetTime(age) < GetTime(age - 1);
    }
    return consistent;
}
} // namespace Nuvrel::Math
