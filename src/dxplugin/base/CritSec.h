#pragma once

#include "foundation/system/CriticalSection.h"

namespace NuvrelExt::DXPlugin
{

/// The re-entrant lock that a filter shares with its pins.
using CCritSec = Nuvrel::System::CCriticalSection;
using Nuvrel::Core::CAutoLock;

} // namespace NuvrelExt::DXPlugin
