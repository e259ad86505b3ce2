/*
 * Copies, compares, stores and reads back the values that bind a parameter to its controls.
 * Operations on a whole setting go through a plain snapshot, which is taken from the getters,
 * compared or altered, and put back by `Assign`. Reading therefore works on a snapshot first and
 * announces the outcome once. Two things steer it: the version of the record, which decides the
 * keys to expect, and whether the stream is incremental, in which case an absent value means an
 * unchanged one.
 */
#include "plugin/midi/MIDICCSetting.h"

#include "foundation/text/CharString.h"

#include <algorithm>
#include <array>

namespace Nuvrel::Audio::Plugin
{
using namespace DataModel::Objects;
using namespace Serialization;

namespace
{

constexpr int recordVersion = 3;
constexpr int firstVersionWithType = 2;
constexpr int firstVersionWithAutomation = 3;

constexpr const char* versionKey = "version";
constexpr const char* channelKey = "channel";
constexpr const char* numberKey = "number";
constexpr const char* midiEnabledKey = "midiEnabled";
constexpr const char* oldMIDIEnabledKey = "enabled";
constexpr const char* automationEnabledKey = "automationEnabled";
constexpr const char* curveKey = "curve";
constexpr const char* minKey = "min";
constexpr const char* maxKey = "max";
constexpr const char* typeKey = "type";

// The position of a name is the number of its `EMIDICCType`, for writing and reading alike.
// Reordering the names would give stored records another type.
constexpr std::array<const char*, 3> typeNames{"CC", "NoteOnOff", "Note"};

bool WriteCurve(IWriteDataStream& stream, EParamValueCurve curve)
{
    const int index = static_cast<int>(curve);
    // The range check comes first, so no name is looked up for a number outside the enumeration.
    return index >= 0 && index < responseCurveCount && stream.WriteString(curveKey, GetResponseCurveName(curve));
}

bool WriteType(IWriteDataStream& stream, EMIDICCType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < typeNames.size() && stream.WriteString(typeKey, typeNames[index]);
}

// An incremental stream without a curve succeeds and leaves `curve` alone. Otherwise an unknown
// name sets Linear and still reports failure.
bool ReadCurve(const IReadDataStream& stream, EParamValueCurve& curve)
{
    Core::CCharString name;
    if (!stream.ReadString(curveKey, name) && stream.IsIncremental())
    {
        return true;
    }
    const std::optional<EParamValueCurve> found = FindResponseCurve(name);
    curve = found.value_or(EParamValueCurve::Linear);
    return found.has_value();
}

// Unlike `ReadCurve`, this keeps the old value when the name is unknown. "NoteOnOff", found at
// position 1, becomes type 1.
bool ReadType(const IReadDataStream& stream, EMIDICCType& type)
{
    Core::CCharString name;
    stream.ReadString(typeKey, name);
    const auto found = std::ranges::find(typeNames, name.GetView());
    if (found == typeNames.end())
    {
        return false;
    }
    type = static_cast<EMIDICCType>(found - typeNames.begin());
    return true;
}

} // namespace

// With lists of 5 and 3 settings, the first 3 are copied. As the values go through the setters one
// at a time, a listener may meet a setting that is only partly copied.
void CopyMIDICCSettings(const IConstMIDICCSettings& source, IMIDICCSettings& destination)
{
    const int count = std::min(source.GetCount(), destination.GetCount());
    for (int index = 0; index < count; ++index)
    {
        const IMIDICCSetting& from = *source.GetItem(index);
        IMIDICCSetting& to = *destination.GetItem(index);
        to.SetType(from.GetType());
        to.SetChannel(from.GetChannel());
        to.SetNumber(from.GetNumber());
        to.SetMIDIEnabled(from.IsMIDIEnabled());
        to.SetAutomationEnabled(from.IsAutomationEnabled());
        to.SetCurve(from.GetCurve());
        to.SetMin(from.GetMin());
        to.SetMax(from.GetMax());
    }
}

/// A snapshot of a setting.
struct CMIDICCSetting::Values
{
    explicit Values(const IMIDICCSetting& source)
        : channel(source.GetChannel()), number(source.GetNumber()), midiEnabled(source.IsMIDIEnabled()),
          automationEnabled(source.IsAutomationEnabled()), minimum(source.GetMin()), maximum(source.GetMax()),
          curve(source.GetCurve()), type(source.GetType())
    {
    }

    bool operator==(const Values&) const = default;

    int channel;
    int number;
    bool midiEnabled;
    bool automationEnabled;
    double minimum;
    double maximum;
    EParamValueCurve curve;
    EMIDICCType type;
};

CMIDICCSetting::CMIDICCSetting(bool automatedByDefault)
    : automationEnabled(automatedByDefault), automationDefault(automatedByDefault)
{
}

CMIDICCSetting::CMIDICCSetting(const IMIDICCSetting& source)
{
    Assign(Values(source));
}

// The delegated constructor sets the default for old records; the snapshot then replaces the
// automation state that came with it.
CMIDICCSetting::CMIDICCSetting(const CMIDICCSetting& other) : CMIDICCSetting(other.automationDefault)
{
    Assign(Values(other));
}

CMIDICCSetting& CMIDICCSetting::operator=(const CMIDICCSetting& other)
{
    // The snapshot is complete before the first value is stored, so assigning a setting to itself
    // changes none of them.
    Assign(Values(other));
    automationDefault = other.automationDefault;
    return *this;
}

bool CMIDICCSetting::operator==(const CMIDICCSetting& other) const
{
    return Values(*this) == Values(other);
}

// Writes to the holders directly instead of through `Change`, which would notify for each value. A
// caller that wants listeners to know must notify afterwards.
void CMIDICCSetting::Assign(const Values& values)
{
    channel.Set(values.channel);
    number.Set(values.number);
    midiEnabled.Set(values.midiEnabled);
    automationEnabled.Set(values.automationEnabled);
    minimum.Set(values.minimum);
    maximum.Set(values.maximum);
    curve.Set(values.curve);
    type.Set(values.type);
}

bool CMIDICCSetting::Serialize(IWriteDataStream& stream) const
{
    // The results are joined with `&=`, not `&&`, so one failed write does not keep the later
    // values from being written.
    bool written = stream.WriteInt(channelKey, GetChannel());
    written &= stream.WriteInt(versionKey, recordVersion);
    written &= stream.WriteInt(numberKey, GetNumber());
    written &= stream.WriteBool(midiEnabledKey, IsMIDIEnabled());
    written &= stream.WriteBool(automationEnabledKey, IsAutomationEnabled());
    written &= WriteCurve(stream, GetCurve());
    written &= stream.WriteDouble(minKey, GetMin());
    written &= stream.WriteDouble(maxKey, GetMax());
    written &= WriteType(stream, GetType());
    return written;
}

bool CMIDICCSetting::DeSerialize(const IReadDataStream& stream)
{
    // An undo step is of this very version, and leaves the number out because it has not changed.
    int version = recordVersion;
    if (!stream.IsIncremental())
    {
        // The 0 stands for a complete record without a number, which is then read as the oldest
        // form.
        version = 0;
        stream.ReadInt(versionKey, version);
    }

    const Values before(*this);
    // Starting from the present values lets whatever cannot be read keep its state.
    Values values = before;
    bool read = stream.ReadInt(channelKey, values.channel);
    read &= stream.ReadInt(numberKey, values.number);
    // A version 2 record takes the MIDI switch from the old key and automation from the default,
    // which is on for `CInputMIDICCSetting`. Its type is still read below, since types began with
    // version 2.
    if (version >= firstVersionWithAutomation)
    {
        read &= stream.ReadBool(midiEnabledKey, values.midiEnabled);
        read &= stream.ReadBool(automationEnabledKey, values.automationEnabled);
    }
    else
    {
        read &= stream.ReadBool(oldMIDIEnabledKey, values.midiEnabled);
        values.automationEnabled = automationDefault;
    }
    read &= ReadCurve(stream, values.curve);
    read &= stream.ReadDouble(minKey, values.minimum);
    read &= stream.ReadDouble(maxKey, values.maximum);
    if (version >= firstVersionWithType)
    {
        read &= ReadType(stream, values.type);
    }

    // Listeners hear of the record only after all its values are stored, and not at all if it
    // changed nothing.
    if (values != before)
    {
        Assign(values);
        changed.Notify();
    }
    // Missing values are normal in an incremental stream, so they do not count as a failure there.
    return read || stream.IsIncremental();
}

} // namespace Nuvrel::Audio::Plugin
