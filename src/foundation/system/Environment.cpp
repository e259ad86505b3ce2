/*
 * Keeps an optional, process-wide replacement for the platform's environment, which it does not
 * own.
 */
#include "foundation/system/Environment.h"

#include "foundation/system/Native.h"

#include <atomic>

namespace Nuvrel::System
{
namespace
{

constinit std::atomic<IEnvironment*> replaced{nullptr};

} // namespace

IEnvironment& GetEnvironment()
{
    // Read once, so that a change by another thread cannot fall between the test and the use.
    IEnvironment* const replacement = replaced;
    return replacement ? *replacement : Native::GetEnvironment();
}

IEnvironment* SetEnvironment(IEnvironment* replacement)
{
    return replaced.exchange(replacement);
}

} // namespace Nuvrel::System
