#pragma once

#include "foundation/commands/Command.h"
#include "foundation/text/CharString.h"

namespace Nuvrel::Runtime
{
/// Cuts `text` at each `separator` and executes `command` for every piece that is not empty, in order.
/// A piece is valid only during its call.
void ForEachPiece(const Core::CCharString& text, char separator, Core::TIArgCommand<const char*>& command);
} // namespace Nuvrel::Runtime
