#pragma once

#include "SkinEngine/parser/ParserMessages.h"
#include "SkinEngine/parser/macros/MacroTable.h"
#include "foundation/serialization/SerializableNamedAttributes.h"

namespace Nuvrel::AppEngine
{
/// Keeps what the children of DEFINE elements declare: names that stand for another element, with default attributes.
///
///     <DEFINE><BIG_KNOB base_type="IMAGE_PARAM_KNOB" image="big.png"/></DEFINE>
class CDefineParser final : public Serialization::ISerializable
{
public:
    explicit CDefineParser(CParserMessages log) : messages(log) {}

    /// Replaces an earlier definition, with a warning. One without a "base_type" other than its own name is an error,
    /// and leaves the name undefined.
    void Define(const char* name, const Containers::IConstNamedAttributes& attributes);
    void Undefine(const char* name) { definitions.Remove(name); }
    void Clear() { definitions.Clear(); }

    /// Null if the name is not defined. The text lasts as long as the definition.
    [[nodiscard]] const char* GetBaseType(const char* name) const;

    /// Adds the defaults that `attributes` lacks, and returns `GetBaseType`.
    const char* ApplyDefinition(const char* name, Containers::INamedAttributes& attributes) const;

    bool Serialize(Serialization::IWriteDataStream& stream) const override { return definitions.Write(stream); }
    bool DeSerialize(const Serialization::IReadDataStream& stream) override { return definitions.Read(stream); }

private:
    void AddDefinition(const char* name, const Containers::IConstNamedAttributes& attributes);

    const CParserMessages messages;
    TMacroTable<Serialization::CSerializableNamedAttributes> definitions;
};
} // namespace Nuvrel::AppEngine
