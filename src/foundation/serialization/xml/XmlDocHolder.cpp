#include "foundation/serialization/xml/XmlDocHolder.h"

#include "foundation/serialization/xml/XmlScreening.h"
#include "foundation/system/CodePage.h"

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

    // Earlier versions wrote the 8-bit texts as they were, which is seldom valid UTF-8, so such a text is taken as it
    // stands. The markup is ASCII, so converting the whole text converts just the values.
    const std::string decoded = System::IsValidUtf8(text) ? System::Utf8ToAnsi(text) : std::string(text);
    if (!IsSafeToParse(decoded))
        return nullptr;

    // As UTF-8, a value that ends in a byte such as 0xE9 would swallow its closing quote.
    document->Parse(decoded.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    if (document->Error() || !document->FirstChildElement())
        document->Clear();
    return document->FirstChildElement();
}

Core::CCharString CXmlDocHolder::Print(EStyle style) const
{
    // This relies on Debian's TinyXML, which escapes every ampersand. The upstream one lets "&#x" through.
    TiXmlPrinter printer;
    if (style == EStyle::Compact)
        printer.SetStreamPrinting();
    else
        printer.SetLineBreak("\r\n");
    document->Accept(&printer);
    return Core::CCharString(System::AnsiToUtf8(printer.Str()));
}
} // namespace Nuvrel::Serialization
