#pragma once

#include "foundation/text/CharString.h"

#include <optional>
#include <vector>

/// \file
/// Bytes as text and back, in the three encodings of RFC 4648.
///
/// A decoder checks only the length of its text. Characters outside the alphabet give meaningless bytes, never an
/// error, and never more bytes than the matching size function announces.

namespace Nuvrel::Core
{
[[nodiscard]] int HexEncodedSize(int byteCount);

/// Writes `HexEncodedSize` upper-case digits, without a NUL, and returns their number.
int HexEncode(char* output, const void* bytes, int byteCount);

/// 0 for an odd length.
[[nodiscard]] int HexDecodedSize(int length);

/// Takes digits of either case. Writes `HexDecodedSize` bytes and returns their number; 0 when a pointer is null.
int HexDecode(void* output, const char* text, int length);

[[nodiscard]] int Base32EncodedSize(int byteCount);

/// Writes `Base32EncodedSize` characters, padding included, without a NUL, and returns their number.
int Base32Encode(char* output, const void* bytes, int byteCount);

/// The room that `Base32Decode` needs, padding included; 0 unless the length is a multiple of 8.
[[nodiscard]] int Base32DecodedSize(int length);

/// Takes letters of either case. Writes `Base32DecodedSize` bytes and returns how many of them are not padding;
/// 0 when a pointer is null.
int Base32Decode(void* output, const char* text, int length);

/// The standard alphabet, with padding and without line breaks.
[[nodiscard]] CCharString Base64Encode(const void* bytes, int byteCount);

/// The exact number of bytes that `Base64Decode` gives; 0 where it gives none.
[[nodiscard]] int Base64DecodedSize(CTextView text);

/// No result for a null text, or for one whose length is not a multiple of 4. An empty text gives no bytes.
[[nodiscard]] std::optional<std::vector<unsigned char>> Base64Decode(CTextView text);
} // namespace Nuvrel::Core
