#pragma once

#include "foundation/log/MessageLog.h"
#include "foundation/text/CharString.h"

#include <initializer_list>

namespace Nuvrel::AppEngine
{
/// Where the parts of the parser send their messages: a borrowed log, or nowhere.
class CParserMessages
{
public:
    CParserMessages(Core::IMessageLog* messageLog) : log(messageLog) {}

    /// Each joins its texts into one message.
    void Error(const auto&... texts) const { Log(Core::MessageLevel::Error, texts...); }
    void Warning(const auto&... texts) const { Log(Core::MessageLevel::Warning, texts...); }
    void Info(const auto&... texts) const { Log(Core::MessageLevel::Info, texts...); }

    void Log(Core::MessageLevel level, const auto&... texts) const { Send(level, {Core::CTextView(texts)...}); }

private:
    void Send(Core::MessageLevel level, std::initializer_list<Core::CTextView> texts) const;

    Core::IMessageLog* log;
};
} // namespace Nuvrel::AppEngine
