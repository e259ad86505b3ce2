/*
 * Records the elements between BeginTemplate or CreateTemplate and EndTemplate as a tree whose
 * root the template table owns. openNodes is the path from that root to the innermost open
 * element. While it is empty nothing is recorded, which is how the body of a rejected template is
 * dropped.
 */
#include "SkinEngine/parser/macros/TemplateParser.h"

#include "SkinEngine/parser/ReservedNames.h"

#include <utility>

namespace Nuvrel::AppEngine
{
using Containers::IConstNamedAttributes;

CTemplateParser::CTemplateParser(CParserMessages log, const char* templateElement, const char* innerContentElement)
    : messages(log), templateName(templateElement), innerContentName(innerContentElement)
{
}

bool CTemplateParser::BeginTemplate(const IConstNamedAttributes& attributes)
{
    const char* id = attributes.GetAttribute(ReservedNames::Id);
    if (!id)
    {
        messages.Error("id attribute missing in template definition.");
        return false;
    }
    if (templates.Find(id))
    {
        messages.Error("'", id, "': template already defined.");
        return false;
    }
    CreateTemplate(id, attributes);
    return true;
}

void CTemplateParser::CreateTemplate(const char* id, const IConstNamedAttributes& defaults)
{
    openNodes = {&templates.table.Add(id, std::make_unique<CTemplateRootNode>(id, defaults))};
}

void CTemplateParser::RecordStartElement(const char* name, const IConstNamedAttributes& attributes)
{
    // Counted before CreateNode looks at it, and also without an open root, so that
    // RecordEndElement can take it back in either case.
    if (templateName == name)
        ++nestedTemplates;
    if (!openNodes.empty())
        openNodes.push_back(&openNodes.back()->AddChild(CreateNode(name, attributes)));
}

std::unique_ptr<CTemplateNode> CTemplateParser::CreateNode(const char* name, const IConstNamedAttributes& attributes)
{
    if (innerContentName == name && nestedTemplates == 0)
    {
        // Only the first mark outside nested templates becomes a content node; a later one draws
        // the warning and is recorded as an ordinary element.
        if (!std::exchange(innerContentSeen, true))
            return std::make_unique<CTemplateContentNode>(name, attributes);
        messages.Warning(name, ": cannot be used multiple times within a TEMPLATE");
    }
    return std::make_unique<CTemplateNode>(name, attributes);
}

void CTemplateParser::RecordEndElement(const char* name)
{
    if (templateName == name)
        --nestedTemplates;
    if (!openNodes.empty())
        openNodes.pop_back();
}

void CTemplateParser::EndTemplate()
{
    openNodes.clear();
    nestedTemplates = 0;
    innerContentSeen = false;
}

void CTemplateParser::Reset()
{
    // openNodes points into trees that the table owns, so it is emptied before they are deleted.
    EndTemplate();
    templates.table.Clear();
}
} // namespace Nuvrel::AppEngine
