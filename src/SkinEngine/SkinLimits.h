#pragma once

#include <cstdint>

/// \file
/// How much a skin, a model file or a preset may ask for.
///
/// Skins come from strangers and load inside a host that holds unsaved work. Each limit is far above what an honest
/// file needs, and low enough for a hostile one to fail in seconds. `CExpansionBudget` keeps the accounts.
/// What the links of a loaded model may do is bounded by the data model itself, in `LinkLimits.h`.

namespace Nuvrel::AppEngine::Limits
{
inline constexpr std::int64_t Megabyte = 1 << 20;

/// How many instances of one template may be replaying inside one another.
inline constexpr int MaxTemplateRecursion = 256;

/// How deep elements, definitions, templates, repeats, files and collection items may nest.
/// The parser then takes less than half of the host's stack, which is usually one megabyte.
inline constexpr int MaxNestingDepth = 850;

/// How many levels an included file or a collection counts for, since either takes far more stack than a template.
inline constexpr int HeavyNestingLevels = 16;

/// Elements in one load, whether read or replayed. A round of a REPEAT counts as one. Reading or replaying one takes up
/// to eight microseconds in the two passes of a skin together, while the host's window thread waits: these take half a
/// second, and an honest skin has a few thousand.
inline constexpr int MaxElements = 1 << 16;

/// Files that one load reads, the document included, each time that one is included. Opening and reading a small file
/// takes up to a quarter of a millisecond, and an honest skin is made of a few dozen.
inline constexpr int MaxFiles = 1024;

/// Elements of a skin that build widgets, cells or containers of its page, in one load. Each costs a fifth of a
/// millisecond or more to build and lay out, a cell of a table or a control half a millisecond, and the host's window
/// thread waits for all of them; a page that is full of small controls has a few hundred.
inline constexpr int MaxPageElements = 1024;

/// Widgets of a skin that have a window of their own, in one load. The system allows a process ten thousand windows,
/// the host's included, and a repaint of one window looks through its siblings. Under Wine each takes two to three
/// milliseconds to open on a busy machine, while the host's window thread waits: a skin of these many edit boxes opens
/// within a second, and a skin needs a few.
inline constexpr int MaxWindows = 256;

/// Bytes of files and attributes in one load, counted each time that they are read, replayed or substituted. Reading
/// takes up to fifteen milliseconds a megabyte, while the host's window thread waits: these take under half a second.
inline constexpr std::int64_t MaxExpandedText = 32 * Megabyte;

/// Bytes of the files that one load reads, its documents, pictures, cursors and fonts together, each file each time
/// that it is read. The largest picture file that is read at all is 144 MB, and the pictures that one load may decode
/// hold 256 MB; reading a megabyte takes up to ten milliseconds, decoding it more. An honest skin reads a few
/// megabytes.
inline constexpr std::int64_t MaxReadBytes = 512 * Megabyte;

/// The length to which substitution may bring one attribute.
inline constexpr std::int64_t MaxSubstitutedLength = Megabyte;

/// References to the entities that an XML file declares, in that file.
inline constexpr int MaxEntityExpansions = 10'000;

/// What the XML readers of one load may hold at a time, and what they may allocate in all.
/// Every file and every expansion of an entity allocates, so the second limit bounds their number too.
inline constexpr std::int64_t MaxReaderMemory = 128 * Megabyte;
inline constexpr std::int64_t MaxReaderAllocations = 4096 * Megabyte;

/// Named objects that one load may create, not counting their companions, and links. A parameter takes kilobytes with
/// those, and up to a tenth of a millisecond to create and a third of that to destroy, a link less, while the host's
/// window thread waits: these take under half a second, and an honest skin has a few hundred.
inline constexpr int MaxObjects = 4096;

/// Samples that the histories of one load could hold together at their shortest period.
inline constexpr int MaxHistorySamples = 16 << 20;

/// Identifiers that the lists of the multiple links of one load name, each time that one is named.
inline constexpr int MaxLinkEnds = 1 << 18;

/// Different names with a '*' that one load adds to the usage filter of a model.
inline constexpr int MaxPatterns = 1 << 14;

/// Times that one load may try a name against a pattern that could match it, whoever asks whether the name is used.
inline constexpr int MaxPatternTests = 1 << 23;

/// Characters that those tries may compare, at worst. A try counts the length of the name times that of the pattern,
/// since a star may have to be tried at every place of the name: one pattern and one name of 100 000 characters each
/// would otherwise take half a minute. Names and patterns of a few dozen characters, as honest skins have, may be
/// tried hundreds of thousands of times.
inline constexpr std::int64_t MaxPatternWork = std::int64_t{1} << 28;

/// Items in one collection.
inline constexpr int MaxCollectionCount = 512;

/// Items that one load, or one change of a count, may build in all collections together. An item is a model and a
/// parser of its own, and takes a fifth of a millisecond to build while the host's window thread waits: these take
/// under half a second, and an honest collection has a few dozen.
inline constexpr int MaxBuiltItems = 4 * MaxCollectionCount;

/// The widest and the tallest that a skin may be, in pixels: more than any screen shows. A window that the host must
/// hold, and the picture that it is painted through, grow with its area; at 40000 a side that would be gigabytes.
inline constexpr int MaxSkinSide = 16384;

/// Messages of each level that the report of a load lists.
inline constexpr int MaxReportedMessages = 1000;
} // namespace Nuvrel::AppEngine::Limits
