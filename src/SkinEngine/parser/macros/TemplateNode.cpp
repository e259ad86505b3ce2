/*
 * Builds, stores and replays the trees that templates are made of. A node owns its children and
 * writes them as nested objects, so Serialize and DeSerialize recurse through the tree.
 * Instantiate hands the root to an instance that walks the same nodes without changing them.
 */
#include "SkinEngine/parser/macros/TemplateNode.h"

#include "SkinEngine/parser/ReservedNames.h"
#include "SkinEngine/parser/macros/TemplateInstance.h"
#include "foundation/serialization/ItemKeys.h"
#include "foundation/values/ScopedValue.h"

namespace Nuvrel::AppEngine
{
namespace
{
constexpr const char* NameKey = "name";
constexpr const char* AttributesKey = "attributes";
constexpr const char* ChildrenCountKey = "childrenCount";
constexpr const char* ChildPrefix = "child";
} // namespace

CTemplateNode::CTemplateNode(const char* elementName, const Containers::IConstNamedAttributes& elementAttributes)
    : name(elementName), attributes(elementAttributes)
{
}

bool CTemplateNode::Serialize(Serialization::IWriteDataStream& stream) const
{
    bool written = stream.WriteString(NameKey, GetName());
    written &= stream.WriteObject(AttributesKey, attributes);
    written &= stream.WriteInt(ChildrenCountKey, static_cast<int>(children.size()));

    int index = 0;
    for (const auto& child : children)
        written &= stream.WriteObject(Serialization::ItemKey(ChildPrefix, index++).c_str(), *child);
    return written;
}

bool CTemplateNode::DeSerialize(const Serialization::IReadDataStream& stream)
{
    children.clear();
    int count = -1;
    bool read = stream.ReadString(NameKey, name);
    read &= stream.ReadObject(AttributesKey, attributes);
    // The range of count is checked only if it could be read, and a failure here keeps the loop
    // below from running.
    read &= stream.ReadInt(ChildrenCountKey, count) && Serialization::IsValidStoredCount(count);

    for (int index = 0; read && index < count; ++index)
    {
        // The child joins the tree before it is read, so after a failure the node also holds the
        // child that failed.
        CTemplateNode& child = AddChild(std::make_unique<CTemplateNode>());
        read = stream.ReadObject(Serialization::ItemKey(ChildPrefix, index).c_str(), child);
    }
    return read;
}

CTemplateRootNode::CTemplateRootNode(const char* id, const Containers::IConstNamedAttributes& defaults)
    : CTemplateNode(id, defaults)
{
    RemoveAttribute(ReservedNames::Id);
}

std::unique_ptr<IParsedTemplateInstance> CTemplateRootNode::Instantiate(
    const Containers::IConstNamedAttributes& parameters, IParserElementHandler& handler)
{
    auto instance = std::make_unique<CParsedTemplateRootNodeInstance>(*this, parameters, handler);
    // The count is raised only during this first Resume, so a handler that asks meanwhile sees the
    // template as running. A paused instance goes to the caller and no longer counts; null means
    // that the replay is over.
    const Core::TScopedValue running(runningCount, runningCount + 1);
    return instance->Resume() ? nullptr : std::move(instance);
}
} // namespace Nuvrel::AppEngine
