#pragma once

#include "foundation/system/Environment.h"

namespace Nuvrel::System
{

/// Opens a document or a web address as a double click would, and tells whether something took it.
inline bool OpenWithShell(Core::CTextView fileOrAddress)
{
    return GetEnvironment().Open(Core::CCharString(fileOrAddress));
}

} // namespace Nuvrel::System
