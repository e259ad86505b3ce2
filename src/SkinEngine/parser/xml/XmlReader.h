#pragma once

#include "SkinEngine/parser/ParserElementHandler.h"
#include "foundation/log/MessageLog.h"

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
} // namespace Nuvrel::AppEngine
