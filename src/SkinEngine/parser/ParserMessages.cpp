/*
 * Joins the pieces of a message into one text for the log, and does nothing when the log is null.
 */
#include "SkinEngine/parser/ParserMessages.h"

namespace Nuvrel::AppEngine
{
void CParserMessages::Send(Core::MessageLevel level, std::initializer_list<Core::CTextView> texts) const
{
    if (!log)
        return;

    Core::CCharString message;
    for (const Core::CTextView text : texts)
        message += text;
    log->Log(level, message.GetCString());
}
} // namespace Nuvrel::AppEngine
