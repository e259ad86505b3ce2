#pragma once

#include "foundation/log/MessageLog.h"

#include <utility>

namespace Nuvrel::AppEngine
{
/// Something that reports to a log which it is lent, often only while a document is being read.
class IMessageLogUser
{
public:
    virtual ~IMessageLogUser() = default;

    /// Null silences it. Returns the previous log.
    virtual Core::IMessageLog* SetMessageLog(Core::IMessageLog* log) = 0;
};

/// Keeps the log for a derived class. It starts with none.
class CMessageLogUser : public virtual IMessageLogUser
{
public:
    Core::IMessageLog* SetMessageLog(Core::IMessageLog* log) override { return std::exchange(messageLog, log); }

protected:
    Core::IMessageLog* messageLog = nullptr;
};

/// Lends a log, or none, for as long as it lives, and then puts the previous one back.
class [[nodiscard]] CScopedMessageLog
{
public:
    CScopedMessageLog(IMessageLogUser& user, Core::IMessageLog* log) : user(user), previous(user.SetMessageLog(log)) {}
    CScopedMessageLog(const CScopedMessageLog&) = delete;
    CScopedMessageLog& operator=(const CScopedMessageLog&) = delete;
    ~CScopedMessageLog() { user.SetMessageLog(previous); }

private:
    IMessageLogUser& user;
    Core::IMessageLog* previous;
};
} // namespace Nuvrel::AppEngine
