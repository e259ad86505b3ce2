#include "foundation/serialization/xml/XmlDataObject.h"

#include "foundation/system/Files.h"

#include <string>

namespace Nuvrel::Serialization
{
namespace
{
/// In a file, CR LF and a lone CR both stand for LF. A CR that belongs to a value is written as a reference.
std::string NormalizeLineEnds(std::string_view text)
{
    std::string normalized;
    normalized.reserve(text.size());
    char previous = '\0';
    for (const char character : text)
    {
        if (character != '\n' || previous != '\r')
            normalized += character == '\r' ? '\n' : character;
        previous = character;
    }
    return normalized;
}
} // namespace

CXmlDataObject::CXmlDataObject(const char* rootName, EXmlLayout layout) : CXmlBaseDataObject(nullptr, layout)
{
    ResetDocument(rootName);
}

bool CXmlDataObject::LoadFile(Core::CTextView path)
{
    return LoadFromBuffer(NormalizeLineEnds(System::LoadFile(path).value_or("")));
}

bool CXmlDataObject::SaveFile(Core::CTextView path) const
{
    return GetElement() && System::SaveFile(path, document.Print(CXmlDocHolder::EStyle::Indented));
}

bool CXmlDataObject::LoadFromBuffer(std::string_view text)
{
    SetElement(document.Parse(text));
    return GetElement() != nullptr;
}

bool CXmlDataObject::SaveToText(Core::CCharString& text) const
{
    if (GetElement())
        text = document.Print(CXmlDocHolder::EStyle::Compact);
    return GetElement() != nullptr;
}

void CXmlDataObject::ResetDocument(const char* rootName)
{
    SetElement(document.AppendRoot(rootName));
}
} // namespace Nuvrel::Serialization
