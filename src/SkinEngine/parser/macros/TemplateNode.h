#pragma once

#include "SkinEngine/parser/ParsedTemplate.h"
#include "foundation/serialization/SerializableNamedAttributes.h"

#include <memory>
#include <vector>

namespace Nuvrel::AppEngine
{
/// A recorded element with its children. The references in its attributes are still unresolved.
class CTemplateNode : public Serialization::ISerializable
{
public:
    using Children = std::vector<std::unique_ptr<CTemplateNode>>;

    CTemplateNode() = default;
    CTemplateNode(const char* elementName, const Containers::IConstNamedAttributes& elementAttributes);

    [[nodiscard]] const char* GetName() const { return name.GetCString(); }
    [[nodiscard]] const Containers::IConstNamedAttributes& GetAttributes() const { return attributes; }
    [[nodiscard]] const Children& GetChildren() const { return children; }

    /// Whether a replay pauses here, in place of sending the element.
    [[nodiscard]] virtual bool IsInnerContent() const { return false; }

    CTemplateNode& AddChild(std::unique_ptr<CTemplateNode> child) { return *children.emplace_back(std::move(child)); }

    bool Serialize(Serialization::IWriteDataStream& stream) const final;

    /// Every child comes back as a plain node.
    bool DeSerialize(const Serialization::IReadDataStream& stream) final;

protected:
    void RemoveAttribute(const char* attributeName) { attributes.RemoveAttribute(attributeName); }

private:
    Core::CCharString name;
    Serialization::CSerializableNamedAttributes attributes;
    Children children;
};

/// Marks where the children of a template's instance go.
class CTemplateContentNode final : public CTemplateNode
{
public:
    using CTemplateNode::CTemplateNode;

    bool IsInnerContent() const override { return true; }
};

/// A whole template. Its name is the id, its attributes are the defaults of the parameters, its children the body.
class CTemplateRootNode final : public CTemplateNode, public IParsedTemplate
{
public:
    CTemplateRootNode() = default;

    /// The attribute "id" does not become a parameter.
    CTemplateRootNode(const char* id, const Containers::IConstNamedAttributes& defaults);

    std::unique_ptr<IParsedTemplateInstance> Instantiate(const Containers::IConstNamedAttributes& parameters,
                                                         IParserElementHandler& handler) override;
    int GetRunningCount() const override { return runningCount; }

private:
    int runningCount = 0;
};
} // namespace Nuvrel::AppEngine
