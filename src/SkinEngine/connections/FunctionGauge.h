#pragma once

#include "foundation/serialization/Serializable.h"

namespace Nuvrel::AppEngine
{
/// Whether a function object keeps to `Limits::MaxFunctionRecords` and `Limits::MaxFunctionDepth`.
///
/// A function shows its structure only by writing itself, so it is measured in the records that it would store.
/// Nothing is copied, and nothing beyond a limit is looked at.
[[nodiscard]] bool IsWithinFunctionLimits(const Serialization::ISerialize& function);
} // namespace Nuvrel::AppEngine
