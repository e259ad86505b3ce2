/*
 * Recognises, checks, writes and reads the records that make up a plug-in's state, one for the
 * parameters and one for each kind of input object. HoldsStateSections and HoldsOnlyNumbers only
 * look and apply nothing, so both can run before ReadInputSections changes the inputs. Writing and
 * reading take their record names from the same sectionKey templates, which keeps the two sides in
 * step. Each record is read through ReadSection, which chooses between the stored values, the
 * defaults and no change.
 */
#include "plugin/state/StateSections.h"

#include "foundation/serialization/MemDataObject.h"
#include "foundation/serialization/SerializerFunction.h"
#include "plugin/internals/PluginInputs.h"
#include "plugin/state/InputSerializers.h"
#include "plugin/state/StoredNumbers.h"

#include <algorithm>

namespace Nuvrel::Audio::Plugin
{
using namespace DataModel;
using namespace Serialization;

namespace
{

// The unspecialised key is the one for ParamValue. A new object kind needs its own specialisation,
// or it would silently share "inputParams" with the parameters.
template <class T>
constexpr const char* sectionKey = "inputParams";
template <>
constexpr const char* sectionKey<StringValue> = "inputStrings";
template <>
constexpr const char* sectionKey<CurveValue> = "inputCurves";
template <>
constexpr const char* sectionKey<SurfaceValue> = "inputSurfaces";
template <>
constexpr const char* sectionKey<CustomPropertyValue> = "inputCustomProperties";

/// What a state is written under at its top, now or by an older version: older ones wrote a subset. Its version is
/// not among them, since the documents of other programs carry one as often as not.
constexpr const char* followDefaultsValues[] = {"MIDIInputDefault", "MIDIOutputDefault"};
constexpr const char* stateValues[] = {"progName", followDefaultsValues[0], followDefaultsValues[1]};
constexpr const char* stateRecords[] = {
    "MIDIInputSettings",    "MIDIOutputSettings",     sectionKey<ParamValue>,         sectionKey<StringValue>,
    sectionKey<CurveValue>, sectionKey<SurfaceValue>, sectionKey<CustomPropertyValue>};
/// Records of names that other programs' documents use too: they count only with something in them.
constexpr const char* commonRecords[] = {"model", "GUI"};

} // namespace

bool HoldsStateSections(const IReadDataStream& stream)
{
    // The two callbacks apply nothing: their result alone decides whether a record counts. An
    // empty "inputCurves" is enough, while an empty "GUI" is not.
    TDeSerializerFunction anyRecord([](const IReadDataStream&) { return true; });
    TDeSerializerFunction fullRecord([](const IReadDataStream& record) { return !record.IsEmpty(); });
    Core::CCharString value;
    return std::ranges::any_of(stateValues, [&](const char* name) { return stream.ReadString(name, value); }) ||
           std::ranges::any_of(stateRecords, [&](const char* name) { return stream.ReadObject(name, anyRecord); }) ||
           std::ranges::any_of(commonRecords, [&](const char* name) { return stream.ReadObject(name, fullRecord); });
}

bool HoldsOnlyNumbers(const IReadDataStream& stream, const CPluginInputs& inputs)
{
    bool numbers = HoldsNumberOrNothing<int>(stream, StateVersionKey) &&
                   std::ranges::all_of(followDefaultsValues,
                                       [&](const char* name) { return HoldsNumberOrNothing<bool>(stream, name); });
    if (IInputParams* const params = inputs.GetParams())
    {
        const CInputParamsSerializer values(*params);
        // The verdict is gathered in `numbers`, not in the callback's result, so a document
        // without this record passes.
        TDeSerializerFunction check([&](const IReadDataStream& record) {
            numbers &= values.HoldsOnlyNumbers(record);
            return true;
        });
        stream.ReadObject(sectionKey<ParamValue>, check);
    }
    return numbers;
}

void ReadSection(const IReadDataStream& stream, const char* key, IDeSerialize& section)
{
    // The section's own result is dropped on purpose: `found` must mean that the record exists,
    // not that it was read well. Otherwise a damaged record would be read a second time as an
    // empty one, and the defaults would replace what had been recovered.
    const bool found = ReadObject(stream, key, TDeSerializerFunction([&](const IReadDataStream& record) {
                                      section.DeSerialize(record);
                                      return true;
                                  }));
    if (!found && !stream.IsIncremental())
    {
        section.DeSerialize(CMemDataObject());
    }
}

bool WriteInputSections(IWriteDataStream& stream, const CPluginInputs& inputs)
{
    bool written = true;
    if (IInputParams* const params = inputs.GetParams())
    {
        written = stream.WriteObject(sectionKey<ParamValue>, CInputParamsSerializer(*params));
    }
    // The &= does not short-circuit, so a section that fails still lets the later ones be written.
    ForEachObjectKind([&]<class T>() {
        written &= stream.WriteObject(sectionKey<T>, TInputObjectsSerializer<T>(inputs.GetObjects<T>()));
    });
    return written;
}

void ReadInputSections(const IReadDataStream& stream, int version, CPluginInputs& inputs, double sampleRate)
{
    if (IInputParams* const params = inputs.GetParams())
    {
        CInputParamsSerializer reader(*params);
        ReadSection(stream, sectionKey<ParamValue>, reader);
    }

    // A complete document of version 2, for example, gets its parameters from the record above,
    // but its objects are reset and their records ignored. An undo step skips this branch whatever
    // its version, since a reset would wipe objects that the step does not mention.
    if (version < StateVersion && !stream.IsIncremental())
    {
        inputs.ResetObjects();
        return;
    }
    ForEachObjectKind([&]<class T>() {
        TInputObjectsDeSerializer<T> reader(inputs.GetObjects<T>(), sampleRate);
        ReadSection(stream, sectionKey<T>, reader);
    });
}

} // namespace Nuvrel::Audio::Plugin
