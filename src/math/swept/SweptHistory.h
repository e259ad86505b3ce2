#pragma once

#include "foundation/serialization/SerializerFunction.h"
#include "foundation/serialization/VectorSerializer.h"
#include "math/swept/SweptTimeline.h"

#include <utility>
#include <vector>

namespace Nuvrel::Math
{
/// The base of the functions that keep the most recent samples of something over time, and present them by age.
///
/// Times are seconds on the owner's clock. There is no lock: the owner keeps adding, sizing and reading apart.
template <class Sample>
class TSweptHistory
{
public:
    /// Forgets every sample and makes room for at least `count`; see `CSweptTimeline::SetCapacity`.
    /// Until this is called, every sample is refused.
    void SetPointsCount(unsigned count)
    {
        timeline.SetCapacity(count);
        samples = std::vector<Sample>(timeline.GetCapacity());
    }

    /// Forgets every sample and gives up the room for them.
    void Clear()
    {
        timeline.Clear();
        samples.clear();
    }

    /// How many samples are retained, and how many can be.
    int GetPointsCount() const { return timeline.GetPointsCount(); }
    int GetCapacity() const { return timeline.GetCapacity(); }

    /// The span of history that the owner wants, in seconds. It is only kept for the owner.
    double GetDuration() const { return timeline.GetDuration(); }
    void SetDuration(double seconds) { timeline.SetDuration(seconds); }

    /// Moves all samples in time, so that the newest lies at `newestTime`.
    void ShiftTimes(double newestTime) { timeline.ShiftTimes(newestTime); }

protected:
    static constexpr const char* DefaultKey = "defaultValue";

    bool AddSample(double time, Sample sample)
    {
        const std::optional<int> slot = timeline.AddPoint(time);
        if (slot)
        {
            samples[*slot] = std::move(sample);
        }
        return slot.has_value();
    }

    /// The straight line between the numbers that `valueOf` makes of the two samples around a moment.
    /// Nothing where the history does not reach.
    template <class ValueOf>
    std::optional<double> Interpolate(double offset, ValueOf valueOf) const
    {
        const std::optional<CSweptTimeline::Moment> moment = timeline.Locate(offset);
        if (!moment)
        {
            return std::nullopt;
        }
        const double older = valueOf(samples[moment->olderSlot]);
        if (moment->newerSlot == moment->olderSlot)
        {
            return older;
        }
        return older + moment->fraction * (valueOf(samples[moment->newerSlot]) - older);
    }

    /// The sample that was added `age` samples before the newest.
    const Sample& GetSample(int age) const { return samples[timeline.GetSlot(age)]; }

    bool WriteHistory(Serialization::IWriteDataStream& stream) const
    {
        bool written = stream.WriteInt(VersionKey, Version);
        written &= stream.WriteObject(SamplesKey, Serialization::TVectorSerializer(samples, SamplePrefix));
        written &= timeline.Write(stream);
        return written;
    }

    static bool HasVersion(const Serialization::IReadDataStream& stream)
    {
        int version = 0;
        return stream.ReadInt(VersionKey, version);
    }

    /// Takes what is stored as it is: `Clear` the history unless it then `IsConsistent`.
    bool ReadHistory(const Serialization::IReadDataStream& stream, CSweptTimeline::EOnLostTimes onLostTimes)
    {
        const bool read =
            ReadObject(stream, SamplesKey, Serialization::TDynamicVectorDeSerializer(samples, SamplePrefix));
        return timeline.Read(stream, onLostTimes) && read;
    }

    bool IsConsistent() const { return std::ssize(samples) == timeline.GetCapacity() && timeline.IsConsistent(); }

private:
    static constexpr int Version = 1;
    static constexpr const char* VersionKey = "version";
    static constexpr const char* SamplesKey = "values";
    static constexpr const char* SamplePrefix = "value";

    CSweptTimeline timeline;
    std::vector<Sample> samples; // One for each slot of the timeline.
};
} // namespace Nuvrel::Math
