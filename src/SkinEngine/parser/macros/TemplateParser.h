#pragma once

#include "SkinEngine/parser/ParserMessages.h"
#include "SkinEngine/parser/macros/MacroTable.h"
#include "SkinEngine/parser/macros/TemplateNode.h"

#include <vector>

namespace Nuvrel::AppEngine
{
/// Templates by their ids.
class IParsedTemplatesMap : public Serialization::ISerializable
{
public:
    /// Null if there is none. The template stays the map's.
    [[nodiscard]] virtual IParsedTemplate* Find(const char* id) const = 0;

    /// Takes a template out of the map; null if there is none.
    virtual std::unique_ptr<IParsedTemplate> Detach(const char* id) = 0;
};

/// Records trees of elements as templates, one at a time.
class CTemplateParser
{
public:
    /// `innerContentElement` marks where the children of an instance go, except inside a nested `templateElement`, to
    /// which the mark then belongs. Without these names, no element is special.
    explicit CTemplateParser(CParserMessages log = nullptr, const char* templateElement = nullptr,
                             const char* innerContentElement = nullptr);

    /// Opens the template that the attribute "id" names. A missing or repeated id is an error, after which the body is
    /// ignored up to `EndTemplate`.
    bool BeginTemplate(const Containers::IConstNamedAttributes& attributes);

    /// Opens a template without those checks. `defaults` are those of its parameters.
    void CreateTemplate(const char* id,
                        const Containers::IConstNamedAttributes& defaults = Containers::CNamedAttributes());

    void RecordStartElement(const char* name, const Containers::IConstNamedAttributes& attributes);
    void RecordEndElement(const char* name);
    void EndTemplate();

    [[nodiscard]] IParsedTemplatesMap& GetTemplates() { return templates; }

    /// Deletes every template, an open one included.
    void Reset();

private:
    class CTemplatesMap final : public IParsedTemplatesMap
    {
    public:
        IParsedTemplate* Find(const char* id) const override { return table.Find(id); }
        std::unique_ptr<IParsedTemplate> Detach(const char* id) override { return table.Remove(id); }
        bool Serialize(Serialization::IWriteDataStream& stream) const override { return table.Write(stream); }
        bool DeSerialize(const Serialization::IReadDataStream& stream) override { return table.Read(stream); }

        TMacroTable<CTemplateRootNode> table;
    };

    std::unique_ptr<CTemplateNode> CreateNode(const char* name, const Containers::IConstNamedAttributes& attributes);

    const CParserMessages messages;
    const Core::CCharString templateName;
    const Core::CCharString innerContentName;
    CTemplatesMap templates;
    std::vector<CTemplateNode*> openNodes; // The root comes first.
    int nestedTemplates = 0;
    bool innerContentSeen = false;
};
} // namespace Nuvrel::AppEngine
