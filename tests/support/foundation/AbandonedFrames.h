#pragma once

#include <functional>

namespace Nuvrel::Testing
{
/// Runs `work`, which may call `AbandonFrames` at any depth: every frame from there up to this call then leaves the
/// stack as the system's callback dispatcher makes a faulting callback's frames leave it, without their destructors.
/// What those frames held stays allocated, and is not reported as a leak. True if the frames were abandoned.
bool RunAbandonable(const std::function<void()>& work);

/// Only from inside `RunAbandonable`.
[[noreturn]] void AbandonFrames();
} // namespace Nuvrel::Testing
