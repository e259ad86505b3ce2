#include "foundation/serialization/xml/XmlDocHolder.h"

#include "foundation/serialization/xml/XmlScreening.h"

#include <tinyxml.h>

#include <string>

namespace Nuvrel::Serialization
{
namespace
{
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// The setting is process-wide, so it is written once, before any thread parses.
void KeepWhiteSpace()
{
    [[maybe_unused]] static const bool done = [] {
        TiXmlBase::SetCondenseWhiteSpace(false);
        return true;
    }();
}

/// The printer takes "&#x" for a character reference and leaves it as it is. Its ampersand is turned into a real one.
Core::CCharString ProtectReferences(Core::CCharString text)
{
    text.ReplaceAll("&#x", "&#x26;#x");
    return text;
}

void ProtectReferencesBelow(TiXmlNode& parent)
{
    for (TiXmlNode* node = parent.FirstChild(); node; node = node->NextSibling())
    {
        if (TiXmlText* const text = node->ToText(); text && !text->CDATA())
            text->SetValue(ProtectReferences(text->Value()).GetCString());

        if (TiXmlElement* const element = node->ToElement())
        {
            for (TiXmlAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
                attribute->SetValue(ProtectReferences(attribute->Value()).GetCString());
            ProtectReferencesBelow(*element);
        }
    }
}
} // namespace

CXmlDocHolder::CXmlDocHolder() : document(std::make_unique<TiXmlDocument>())
{
    KeepWhiteSpace();
}

CXmlDocHolder::~CXmlDocHolder() = default;

TiXmlElement* CXmlDocHolder::AppendRoot(const char* name)
{
    document->InsertEndChild(TiXmlDeclaration("1.0", "utf-8", ""));
    document->InsertEndChild(TiXmlElement(name));
    return document->FirstChildElement();
}

TiXmlElement* CXmlDocHolder::Parse(std::string_view text)
{
    document->Clear();

    text = text.substr(0, text.find('\0'));
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    if (!IsSafeToParse(text))
        return nullptr;

    // As UTF-8, a value that ends in a byte such as 0xE9 would swallow its closing quote.
    document->Parse(std::string(text).c_str(), nullptr, TIXML_ENCODING_LEGACY);
    if (document->Error() || !document->FirstChildElement())
        document->Clear();
    return document->FirstChildElement();
}

Core::CCharString CXmlDocHolder::Print(EStyle style) const
{
    TiXmlDocument printable(*document);
    ProtectReferencesBelow(printable);

    TiXmlPrinter printer;
    if (style == EStyle::Compact)
        printer.SetStreamPrinting();
    else
        printer.SetLineBreak("\r\n");
    printable.Accept(&printer);
    return printer.CStr();
}
} // namespace Nuvrel::Serialization
