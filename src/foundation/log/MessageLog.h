#pragma once

namespace Nuvrel::Core
{

/// How serious a message is. Any other value marks a plain message too.
enum class MessageLevel : int
{
    Error = 0,
    Warning = 1,
    Info = 2,
    Message = 3
};

/// Receives the messages meant for the user, such as the errors in a skin.
class IMessageLog
{
public:
    virtual ~IMessageLog() = default;

    /// The higher the verbosity of a message, the sooner a log may drop it. The text is copied.
    virtual void Log(MessageLevel level, const char* text, unsigned verbosity = 0) = 0;
};

} // namespace Nuvrel::Core
