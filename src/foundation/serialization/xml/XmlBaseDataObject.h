#pragma once

#include "foundation/serialization/Serializable.h"

#include <optional>
#include <string_view>
#include <unordered_map>

class TiXmlElement;

namespace Nuvrel::Serialization
{
/// How a document holds a value named N. An object is a child element in all three.
enum class EXmlLayout
{
    Attributes = 0,    ///< `N="5"`. Every document of the plug-in uses this one.
    Elements = 1,      ///< `<N>5</N>`
    TypedElements = 2, ///< `<INTEGER name="N">5</INTEGER>`
};

/// The values of one XML element, as a stream.
///
/// Every value is a text, so it can be read as any kind that the text allows: data is Base64, and numbers are those
/// of `XmlNumbers.h`. The values stand in the order in which they were last written.
///
/// A write that would make the document impossible to load fails instead: one nested too deeply, or one whose name is
/// not an XML name in a layout that uses it as such.
///
/// Finding a child takes one step, however many there are, so that a long list reads and writes in proportion to its
/// length. The element's children must change only through this object while it lives.
class CXmlBaseDataObject : public IReadWriteDataStream
{
public:
    /// `element` is borrowed. While it is null, every operation fails.
    CXmlBaseDataObject(TiXmlElement* element, EXmlLayout layout) : element(element), layout(layout) {}

    bool HasValue(const char* name) const;

    /// True whether or not the name was there.
    bool RemoveValue(const char* name);
    void Clear();

    bool IsIncremental() const final { return false; }

    /// A text of the element itself is no value.
    bool IsEmpty() const final;

    bool ReadObject(const char* name, IDeSerialize& object) const final;

    /// A value without text is no bytes. Base64 of an impossible length fails.
    bool ReadData(const char* name, std::vector<std::byte>& data) const final;

    /// A value without text is "". In the element layouts, so is a text of only white space once it has been loaded.
    bool ReadString(const char* name, Core::CCharString& text) const final;

    bool ReadDouble(const char* name, double& value) const final;
    bool ReadFloat(const char* name, float& value) const final;
    bool ReadInt(const char* name, int& value) const final;
    bool ReadBool(const char* name, bool& value) const final;

    bool WriteObject(const char* name, const ISerialize& object) final;
    bool WriteData(const char* name, std::span<const std::byte> data) final;
    bool WriteString(const char* name, const char* text) final;
    bool WriteDouble(const char* name, double value) final;
    bool WriteFloat(const char* name, float value) final;
    bool WriteInt(const char* name, int value) final;
    bool WriteBool(const char* name, bool value) final;

protected:
    TiXmlElement* GetElement() const { return element; }

    /// Makes the object stand for another element, or for none.
    void SetElement(TiXmlElement* newElement);

private:
    using ChildIndex = std::unordered_map<std::string_view, TiXmlElement*>;

    /// The name under which a child holds its value.
    std::string_view GetChildName(const TiXmlElement& child) const;
    ChildIndex& GetChildIndex() const;

    TiXmlElement* FindChild(const char* name) const;
    const char* FindText(const char* name) const;

    template <class Number>
    bool ReadNumber(const char* name, Number& value) const;

    /// Replaces the value by an empty child element; null when there can be none.
    TiXmlElement* ReplaceByChild(const char* name, const char* typeTag);
    bool WriteText(const char* name, const char* typeTag, const Core::CCharString& text);

    TiXmlElement* element;
    EXmlLayout layout;

    /// The first child of each name, made by the first search and kept up to date by the writes.
    mutable std::optional<ChildIndex> childIndex;
};
} // namespace Nuvrel::Serialization
