#pragma once

#include <string>
#include <string_view>

/// \file
/// The system's 8-bit texts and UTF-8. Every text of this system is in the 8-bit code page: the ANSI code page on
/// Windows, and Windows-1252 elsewhere. Files for other programs to read are UTF-8, and are converted where they are
/// written and read.

namespace Nuvrel::System
{
/// Whether the bytes are well-formed UTF-8: no stray or missing continuation byte, no long form of a shorter sequence,
/// no surrogate and nothing beyond U+10FFFF. Plain ASCII is.
bool IsValidUtf8(std::string_view text);

std::string AnsiToUtf8(std::string_view text);

/// A character that the code page cannot hold becomes '?'. The text must be valid UTF-8.
std::string Utf8ToAnsi(std::string_view text);
} // namespace Nuvrel::System
