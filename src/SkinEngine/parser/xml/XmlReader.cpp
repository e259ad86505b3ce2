/*
 * Reads an XML document from memory and passes its elements to a handler, with names and values
 * transcoded. ReadXml holds the library, and Scan sets up a confined reader whose callbacks reach
 * CSaxListener. The listener keeps the caller's position up to date, reports problems and throws
 * once the budget is exhausted. That exception and any other end in ReadXml, which turns them into
 * a false result.
 */
#include "SkinEngine/parser/xml/XmlReader.h"

#include "SkinEngine/SkinLimits.h"
#include "SkinEngine/parser/ParserMessages.h"
#include "SkinEngine/parser/xml/XercesRuntime.h"
#include "foundation/text/NumberText.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/SecurityManager.hpp>

#include <new>

namespace Nuvrel::AppEngine
{
using Core::MessageLevel;
using xercesc::SAXParseException;
using xercesc::XMLUni;

namespace
{
/// The attributes of an element as the library reports them, transcoded.
class CXMLNamedAttributes final : public Containers::CNamedAttributes
{
public:
    explicit CXMLNamedAttributes(const xercesc::Attributes& attributes)
    {
        for (XMLSize_t index = 0; index < attributes.getLength(); ++index)
        {
            // The transcoded texts are temporaries that last until the end of this statement, so
            // both pointers hold for the call.
            SetAttribute(Transcode(attributes.getQName(index)).GetCString(),
                         Transcode(attributes.getValue(index)).GetCString());
        }
    }
};

/// Thrown through the library to make it stop reading.
struct BudgetExhausted
{
};

/// Turns the library's callbacks into elements and messages.
class CSaxListener final : public xercesc::DefaultHandler
{
public:
    CSaxListener(Core::CTextView file, IParserElementHandler& target, CParserMessages log, CXmlPosition& tracked)
        : fileName(file), handler(target), messages(log), position(tracked)
    {
    }

    bool HadError() const { return hadError; }

    void setDocumentLocator(const xercesc::Locator* documentLocator) override { locator = documentLocator; }

    void startElement(const XMLCh*, const XMLCh*, const XMLCh* qualifiedName,
                      const xercesc::Attributes& attributes) override
    {
        const Core::CCharString name = Transcode(qualifiedName);
        position.elementName = name;
        // The position is set before the handler runs, so whatever the handler reports can refer
        // to this element. An end tag updates the line only, and elementName keeps the element
        // started last.
        TrackLine();

        CXMLNamedAttributes transcoded(attributes);
        handler.StartElement(name.GetCString(), transcoded);
        // The handler may have used up the budget itself, so the check comes after the call.
        StopIfExhausted();
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh* qualifiedName) override
    {
        TrackLine();
        handler.EndElement(Transcode(qualifiedName).GetCString());
        StopIfExhausted();
    }

    /// Text means nothing in a skin, but entities can make a great deal of it.
    void characters(const XMLCh*, XMLSize_t length) override
    {
        budget.Spend(CExpansionBudget::Resource::Text, static_cast<std::int64_t>(length));
        StopIfExhausted();
    }

    void warning(const SAXParseException& problem) override { Report(MessageLevel::Warning, "", problem); }
    void error(const SAXParseException& problem) override { Report(MessageLevel::Error, "line ", problem); }

    // The version in DefaultHandler throws the exception. This one only reports it, so the failure
    // reaches ReadXml through HadError.
    void fatalError(const SAXParseException& problem) override
    {
        Report(MessageLevel::Error, "Fatal error line ", problem);
    }

private:
    void TrackLine() { position.line = locator ? static_cast<int>(locator->getLineNumber()) : 0; }

    void StopIfExhausted() const
    {
        if (budget.IsExhausted())
            throw BudgetExhausted();
    }

    void Report(MessageLevel level, const char* prefix, const SAXParseException& problem)
    {
        hadError |= level == MessageLevel::Error;
        messages.Log(level, prefix, Core::IntToString(static_cast<int>(problem.getLineNumber())), ": ",
                     Transcode(problem.getMessage()), " (", fileName, ")");
    }

    const Core::CTextView fileName;
    IParserElementHandler& handler;
    const CParserMessages messages;
    CXmlPosition& position;
    CExpansionBudget budget;
    const xercesc::Locator* locator = nullptr;
    bool hadError = false;
};

/// Left to itself, a reader opens whatever file or address a document names.
void Confine(xercesc::SAX2XMLReader& reader, xercesc::SecurityManager& security)
{
    reader.setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader.setFeature(XMLUni::fgXercesSchema, false);
    reader.setFeature(XMLUni::fgXercesLoadSchema, false);
    reader.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);

    security.setEntityExpansionLimit(Limits::MaxEntityExpansions);
    // The reader keeps only the pointer, so security must outlive it.
    reader.setProperty(XMLUni::fgXercesSecurityManager, &security);
}

void Scan(std::string_view document, CSaxListener& listener)
{
    // The order of these locals matters: they are destroyed in reverse, so the reader goes while
    // its memory manager and security manager still exist.
    CReaderMemory memory;
    xercesc::SecurityManager security;
    const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader(&memory));
    Confine(*reader, security);
    reader->setContentHandler(&listener);
    reader->setErrorHandler(&listener);

    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "");
    // The library reads the caller's bytes in place, so document must stay valid until parse
    // returns.
    source.setCopyBufToStream(false);
    reader->parse(source);
}
} // namespace

bool ReadXml(std::string_view document, Core::CTextView fileName, IParserElementHandler& handler,
             Core::IMessageLog& log, CXmlPosition& position)
{
    CExpansionBudget budget(Limits::HeavyNestingLevels);
    if (budget.IsExhausted())
        return false;

    const CParserMessages messages(&log);
    // Declared outside the try block, so the library is still started while the catch block
    // describes one of its exceptions.
    const CXercesUser library;
    if (!library.IsInitialized())
    {
        messages.Error(library.GetFailure());
        return false;
    }

    try
    {
        CSaxListener listener(fileName, handler, messages, position);
        Scan(document, listener);
        return !listener.HadError();
    }
    catch (...)
    {
        // A handler's exception, such as memory running out, ends the whole load and not only this file.
        if (!budget.IsExhausted())
        {
            messages.Error(DescribeException());
            budget.StopAfterFault();
        }
        return false;
    }
}

// While a session with a started library lives, the user inside ReadXml only raises the count, so
// the library is not started and shut down again for each document.
CXmlLibrarySession::CXmlLibrarySession() : user(std::make_unique<CXercesUser>()) {}

// Defaulted here, where CXercesUser is a complete type, as the unique_ptr needs to delete it.
CXmlLibrarySession::~CXmlLibrarySession() = default;

bool CXmlLibrarySession::IsLibraryStarted()
{
    return CXercesUser::IsLibraryStarted();
}
} // namespace Nuvrel::AppEngine
