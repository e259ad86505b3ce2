/*
 * Reads and writes the named values of one TinyXML element in three layouts. A read finds the text
 * in an attribute or in a child, then parses it; a write formats the value and replaces the old
 * one through `WriteText` or `ReplaceByChild`. Children are found through an index that the first
 * search builds. Its keys are views into the strings of the document, so every change to the
 * children must update or drop the index along with them.
 */
#include "foundation/serialization/xml/XmlBaseDataObject.h"

#include "foundation/serialization/xml/XmlNumbers.h"
#include "foundation/serialization/xml/XmlScreening.h"
#include "foundation/text/BinaryCodecs.h"

#include <tinyxml.h>

namespace Nuvrel::Serialization
{
namespace
{
/// Holds the name of a value in the layout whose tags tell its type.
constexpr const char* NameAttribute = "name";

// Counts the element and the elements above it, so a root has depth 1. The document node is no
// element and ends the walk.
int GetDepth(const TiXmlElement& element)
{
    int depth = 0;
    for (const TiXmlNode* node = &element; node && node->ToElement(); node = node->Parent())
        ++depth;
    return depth;
}
} // namespace

bool CXmlBaseDataObject::HasValue(const char* name) const
{
    // A child without text has a null text but is still a value, hence the second search.
    return FindText(name) || FindChild(name);
}

bool CXmlBaseDataObject::IsEmpty() const
{
    return !element || (!element->FirstAttribute() && !element->FirstChildElement());
}

bool CXmlBaseDataObject::RemoveValue(const char* name)
{
    if (!element)
        return false;

    // In this layout a plain value is an attribute and an object is a child. Both are removed, so
    // that a name that changes from one to the other does not keep its old value.
    if (layout == EXmlLayout::Attributes)
        element->RemoveAttribute(name);
    TiXmlElement* const child = FindChild(name);
    if (!child)
        return true;

    // A damaged document may hold the name twice, and then the next child of that name takes its place.
    ChildIndex& index = GetChildIndex();
    // Erased while the child still exists, because the key is a view into the child's strings.
    index.erase(name);
    // The index holds the first child of a name, so another one can only stand after it.
    for (TiXmlElement* next = child->NextSiblingElement(); next; next = next->NextSiblingElement())
    {
        if (GetChildName(*next) == name)
        {
            index.emplace(GetChildName(*next), next);
            break;
        }
    }
    element->RemoveChild(child);
    return true;
}

void CXmlBaseDataObject::Clear()
{
    if (!element)
        return;

    element->Clear();
    childIndex.reset();
    // TinyXML's `Clear` removes the children only. In the other layouts attributes are not values:
    // the one on a typed element is the name by which its parent finds it, so it must stay.
    while (layout == EXmlLayout::Attributes && element->FirstAttribute())
        element->RemoveAttribute(element->FirstAttribute()->Name());
}

void CXmlBaseDataObject::SetElement(TiXmlElement* newElement)
{
    element = newElement;
    // The index points to children of the former element. It is built again when a child is next
    // searched for.
    childIndex.reset();
}

std::string_view CXmlBaseDataObject::GetChildName(const TiXmlElement& child) const
{
    if (layout != EXmlLayout::TypedElements)
        return child.Value();

    const char* const name = child.Attribute(NameAttribute);
    return name ? name : std::string_view();
}

CXmlBaseDataObject::ChildIndex& CXmlBaseDataObject::GetChildIndex() const
{
    if (!childIndex)
    {
        childIndex.emplace();
        for (TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        {
            // A typed child without the attribute cannot be found by name, and is left out rather
            // than entered under an empty one.
            const bool named = layout != EXmlLayout::TypedElements || child->Attribute(NameAttribute);
            // `try_emplace` keeps the first child when a name occurs twice.
            if (named)
                childIndex->try_emplace(GetChildName(*child), child);
        }
    }
    return *childIndex;
}

TiXmlElement* CXmlBaseDataObject::FindChild(const char* name) const
{
    if (!element)
        return nullptr;

    const ChildIndex& index = GetChildIndex();
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

const char* CXmlBaseDataObject::FindText(const char* name) const
{
    if (layout == EXmlLayout::Attributes)
        return element ? element->Attribute(name) : nullptr;

    const TiXmlElement* const child = FindChild(name);
    return child ? child->GetText() : nullptr;
}

template <class Number>
bool CXmlBaseDataObject::ReadNumber(const char* name, Number& value) const
{
    // A malformed number counts as read: failing would make a reader discard a whole state for one bad value.
    const char* const text = FindText(name);
    if (text)
        ParseXmlNumber(text, value);
    return text != nullptr;
}

bool CXmlBaseDataObject::ReadObject(const char* name, IDeSerialize& object) const
{
    TiXmlElement* const child = FindChild(name);
    // The nested stream is a temporary with an index of its own, and lives only for this call.
    return child && object.DeSerialize(CXmlBaseDataObject(child, layout));
}

bool CXmlBaseDataObject::ReadData(const char* name, std::vector<std::byte>& data) const
{
    Core::CCharString text;
    const auto decoded = ReadString(name, text) ? Core::Base64Decode(text.GetCString()) : std::nullopt;
    // `data` keeps its old content unless the whole text could be decoded.
    if (!decoded)
        return false;

    const auto bytes = std::as_bytes(std::span(*decoded));
    data.assign(bytes.begin(), bytes.end());
    return true;
}

bool CXmlBaseDataObject::ReadString(const char* name, Core::CCharString& text) const
{
    if (!HasValue(name))
        return false;
    text = FindText(name);
    return true;
}

bool CXmlBaseDataObject::ReadDouble(const char* name, double& value) const
{
    return ReadNumber(name, value);
}

bool CXmlBaseDataObject::ReadFloat(const char* name, float& value) const
{
    return ReadNumber(name, value);
}

bool CXmlBaseDataObject::ReadInt(const char* name, int& value) const
{
    return ReadNumber(name, value);
}

bool CXmlBaseDataObject::ReadBool(const char* name, bool& value) const
{
    return ReadNumber(name, value);
}

TiXmlElement* CXmlBaseDataObject::ReplaceByChild(const char* name, const char* typeTag)
{
    const bool typed = layout == EXmlLayout::TypedElements;
    const char* const tag = typed ? typeTag : name;
    // Checked before anything is removed, so a refused write leaves the old value in place. A
    // parent just below `MaxXmlDepth` may still get a child, which then stands exactly at the
    // limit.
    if (!element || !IsXmlName(tag) || GetDepth(*element) >= MaxXmlDepth)
        return nullptr;

    RemoveValue(name);
    // `InsertEndChild` adds a copy of its argument and returns that copy, which is the node to
    // fill and index.
    TiXmlElement* const child = element->InsertEndChild(TiXmlElement(tag))->ToElement();
    // Must come before the indexing below, where the key in this layout is a view of this
    // attribute's value.
    if (typed)
        child->SetAttribute(NameAttribute, name);
    GetChildIndex().emplace(GetChildName(*child), child);
    return child;
}

// `typeTag` matters in the typed layout only; the other two name the value by `name` itself.
bool CXmlBaseDataObject::WriteText(const char* name, const char* typeTag, const Core::CCharString& text)
{
    if (layout == EXmlLayout::Attributes)
    {
        // An attribute adds no nesting, so the depth needs no check here. A null element makes
        // `RemoveValue` fail.
        if (!IsXmlName(name) || !RemoveValue(name))
            return false;
        element->SetAttribute(name, text.GetCString());
        return true;
    }

    TiXmlElement* const child = ReplaceByChild(name, typeTag);
    // An empty text adds no text node: the bare child stands for it.
    if (child && !text.IsEmpty())
        child->InsertEndChild(TiXmlText(text.GetCString()));
    return child != nullptr;
}

bool CXmlBaseDataObject::WriteObject(const char* name, const ISerialize& object)
{
    // With no child to write to, the nested element is null and the object is not asked to
    // serialize. If the object itself fails, the child stays with what was written so far.
    CXmlBaseDataObject nested(ReplaceByChild(name, "OBJECT"), layout);
    return nested.element && object.Serialize(nested);
}

bool CXmlBaseDataObject::WriteData(const char* name, std::span<const std::byte> data)
{
    // XML text cannot hold arbitrary bytes, such as zero, so they are written as Base64.
    return WriteText(name, "DATA", Core::Base64Encode(data.data(), static_cast<int>(data.size())));
}

bool CXmlBaseDataObject::WriteString(const char* name, const char* text)
{
    return WriteText(name, "STRING", text);
}

bool CXmlBaseDataObject::WriteDouble(const char* name, double value)
{
    return WriteText(name, "DOUBLE", FormatXmlNumber(value));
}

bool CXmlBaseDataObject::WriteFloat(const char* name, float value)
{
    return WriteText(name, "FLOAT", FormatXmlNumber(value));
}

bool CXmlBaseDataObject::WriteInt(const char* name, int value)
{
    return WriteText(name, "INTEGER", FormatXmlNumber(value));
}

bool CXmlBaseDataObject::WriteBool(const char* name, bool value)
{
    return WriteText(name, "BOOL", FormatXmlNumber(value));
}
} // namespace Nuvrel::Serialization
