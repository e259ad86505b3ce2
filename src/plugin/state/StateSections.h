#pragma once

#include "foundation/serialization/Serializable.h"

namespace Nuvrel::Audio::Plugin
{

class CPluginInputs;

/// The format of the state that is written. Only from this version on do the input objects of a document count.
inline constexpr int StateVersion = 3;
inline constexpr const char* StateVersionKey = "version";

/// Whether a document holds any of the values or records under which a state is written, now or by an older version;
/// one that holds none of them, or only a version, is not a state of ours. Nor is one whose only record is an empty
/// one of a name that other programs use too ("model", "GUI"). The root may have any name.
bool HoldsStateSections(const Serialization::IReadDataStream& stream);

/// Whether the numbers that a state reads itself are numbers, or missing: its version, its two MIDI flags, and the
/// values of the parameters of `inputs` (`HoldsNumberOrNothing`). A document that fails is damaged, and is to be
/// refused whole, before anything of it is applied.
bool HoldsOnlyNumbers(const Serialization::IReadDataStream& stream, const CPluginInputs& inputs);

/// Lets `section` read the record under `key`. If a complete document has none it reads an empty record instead, and
/// so takes its defaults. A record that is there but damaged keeps whatever could be read of it.
void ReadSection(const Serialization::IReadDataStream& stream, const char* key, Serialization::IDeSerialize& section);

/// The five sections that hold the inputs, from "inputParams" to "inputCustomProperties".
bool WriteInputSections(Serialization::IWriteDataStream& stream, const CPluginInputs& inputs);

/// `sampleRate` is that of the stream, or 0 before the first one.
void ReadInputSections(const Serialization::IReadDataStream& stream, int version, CPluginInputs& inputs,
                       double sampleRate);

} // namespace Nuvrel::Audio::Plugin
