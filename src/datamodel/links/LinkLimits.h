#pragma once

/// \file
/// How far a change may spread through linked objects, and how large it may grow on its way.
///
/// The wiring comes from skins, in which a few lines can make a chain that overflows the stack, or one that doubles
/// its work at every stage. Each limit is far above what an honest skin needs.

namespace Nuvrel::DataModel::LinkLimits
{
/// How many links a change may pass in a row, and how many in all once it has entered one.
inline constexpr int MaxPropagationDepth = 256;
inline constexpr int MaxPropagationSteps = 250'000;

/// How much of a function or of a text counts as one more step when it is put together.
inline constexpr int RecordsPerStep = 4;
inline constexpr int CharactersPerStep = 1024;

/// The size of a function that holds copies of others, as the records that it would store: two for each operation.
/// One that contains itself, however indirectly, grows with every change.
inline constexpr int MaxFunctionRecords = 100'000;
inline constexpr int MaxFunctionDepth = 768;

/// The length of a text that is joined from others.
inline constexpr int MaxJoinedLength = 1 << 20;
} // namespace Nuvrel::DataModel::LinkLimits
