#pragma once

#include "SkinEngine/parser/ParserElementHandler.h"
#include "foundation/log/MessageLog.h"

#include <memory>
#include <string_view>

namespace Nuvrel::AppEngine
{
/// The element that a reader has come to.
struct CXmlPosition
{
    Core::CCharString elementName;
    int line = 0;
};

/// Sends the elements of an XML document to `handler`, in the local code page, and keeps `position` up to date.
///
/// Nothing that the document refers to is ever opened, and its entities expand only within the limits. Problems are
/// logged with their line and `fileName`; the result tells whether there was no error. An exhausted `CExpansionBudget`
/// ends the reading with false, and is left for the caller to report. It never throws, and any thread may call it.
bool ReadXml(std::string_view document, Core::CTextView fileName, IParserElementHandler& handler,
             Core::IMessageLog& log, CXmlPosition& position);

class CXercesUser;

/// Keeps the XML library started while it lives, so that the documents read meanwhile, such as the files of both passes
/// of one skin load, share one start of it.
///
/// Each reading still starts and stops the library around itself; while a session lives, those only count. A start
/// sets up the library's transcoding, which reads every character set that the system lists: under Wine, hundreds of
/// registry keys, each a request to the Wine server, for a tenth of a second or more. A session whose start fails holds
/// nothing: each reading then starts the library itself, or reports why it cannot. Any thread may make one.
class CXmlLibrarySession
{
public:
    CXmlLibrarySession();
    CXmlLibrarySession(const CXmlLibrarySession&) = delete;
    CXmlLibrarySession& operator=(const CXmlLibrarySession&) = delete;
    ~CXmlLibrarySession();

    /// Whether the library is started at this moment, by a reading or by a session.
    [[nodiscard]] static bool IsLibraryStarted();

private:
    std::unique_ptr<CXercesUser> user;
};
} // namespace Nuvrel::AppEngine
