#pragma once

#include "foundation/serialization/xml/XmlBaseDataObject.h"
#include "foundation/serialization/xml/XmlDocHolder.h"

#include <string_view>

namespace Nuvrel::Serialization
{
/// An XML document as a stream: the format of presets, of the preferences and of the state in a host's project.
///
///     CXmlDataObject document("Preset");
///     const bool saved = state.Serialize(document) && document.SaveFile(path);
///
/// Loading accepts any root tag and is safe for any input. After a load that fails, every read, write and save fails
/// until another load succeeds or `ResetDocument` is called.
class CXmlDataObject final : public CXmlBaseDataObject
{
public:
    /// A document with a declaration and an empty root element.
    explicit CXmlDataObject(const char* rootName, EXmlLayout layout = EXmlLayout::Attributes);

    /// False when the file cannot be read, is malformed or is nested too deeply.
    bool LoadFile(Core::CTextView path);

    /// Writes the indented form. When that fails, an earlier file of this name is still intact.
    bool SaveFile(Core::CTextView path) const;

    /// `LoadFile` from memory. The text may include its terminating NUL.
    bool LoadFromBuffer(std::string_view text);

    /// Gives the whole document, declaration included, on one line.
    bool SaveToText(Core::CCharString& text) const;

    /// Gives a document that a failed load left empty a new declaration and root element.
    void ResetDocument(const char* rootName);

private:
    CXmlDocHolder document;
};
} // namespace Nuvrel::Serialization
