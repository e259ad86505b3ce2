#pragma once

#include "foundation/text/CharString.h"

#include <memory>
#include <string_view>

class TiXmlDocument;
class TiXmlElement;

namespace Nuvrel::Serialization
{
/// Owns an XML document, and turns it into text and back.
///
/// Its texts are in the system's 8-bit code page, and its text form is UTF-8, as the declaration says. A text that is
/// not valid UTF-8, such as those that earlier versions wrote, is read byte for byte.
class CXmlDocHolder
{
public:
    enum class EStyle
    {
        Compact,  ///< One line.
        Indented, ///< One element to a line, ended by CR LF.
    };

    CXmlDocHolder();
    CXmlDocHolder(const CXmlDocHolder&) = delete;
    CXmlDocHolder& operator=(const CXmlDocHolder&) = delete;
    ~CXmlDocHolder();

    /// Appends a declaration and an empty element, and returns the document's first element.
    TiXmlElement* AppendRoot(const char* name);

    /// Replaces the document by the one in `text`, which ends at its first NUL if it has one, and returns the first
    /// element. Null, with the document left empty, for a text that is malformed or nested too deeply.
    TiXmlElement* Parse(std::string_view text);

    Core::CCharString Print(EStyle style) const;

private:
    const std::unique_ptr<TiXmlDocument> document;
};
} // namespace Nuvrel::Serialization
