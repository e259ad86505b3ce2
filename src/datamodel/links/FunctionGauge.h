#pragma once

#include "foundation/serialization/Serializable.h"

namespace Nuvrel::DataModel
{
/// Whether a function object keeps to `LinkLimits::MaxFunctionRecords` and `LinkLimits::MaxFunctionDepth`.
///
/// A function shows its structure only by writing itself, so it is measured in the records that it would store.
/// Nothing is copied, and nothing beyond a limit is looked at. What it finds is charged to the running propagation.
[[nodiscard]] bool IsWithinFunctionLimits(const Serialization::ISerialize& function);
} // namespace Nuvrel::DataModel
