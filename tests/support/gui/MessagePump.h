#pragma once

#include <functional>

namespace Nuvrel::Testing
{

/// Serves this thread's queue until it is empty: posted messages, invoked commands, paints and timers that are due.
///
/// Moves of the real pointer are dropped, so that only a CMouse moves the mouse.
void PumpMessages();

/// Serves the queue until the condition holds. False if it has not come to hold after a generous time.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

} // namespace Nuvrel::Testing
