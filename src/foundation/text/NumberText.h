#pragma once

#include "foundation/text/CharString.h"

#include <charconv>
#include <optional>

/// \file
/// Numbers as text. The C locale belongs to the host, so nothing here depends on it: the decimal point is always '.'.
///
/// Every reader takes the number that a text starts with, after white space and a sign, and ignores what follows.

namespace Nuvrel::Core
{
/// Reads an integer as `strtol` does, stopping at the limits of `int`. Base 16 allows "0x"; base 0 goes by the prefix.
/// Returns the number of characters consumed. When that is 0, so is `value`, except that a null text leaves it alone.
int ParseInteger(CTextView text, int& value, int base = 10);

/// Reads a real as `strtod` does, "inf", "nan" and hexadecimal included; one too large to hold gives an infinity.
/// Returns the number of characters consumed. When that is 0, so is `value`, except that a null text leaves it alone.
int ParseReal(CTextView text, double& value);

/// Reads the value of a parameter; when the result is false, `value` is left alone.
///
/// `type` is the parameter's stored type code. 1 takes an integer. 0 (boolean) and 3 (momentary) take an integer or
/// exactly one of "true", "yes", "false" and "no". Any other code takes a real.
bool ParseNumber(CTextView text, double& value, int type);

/// The number that `ParseInteger` reads, if there is one.
[[nodiscard]] std::optional<int> ReadInteger(CTextView text, int base = 10);

/// The number that `ParseReal` reads, if there is one.
[[nodiscard]] std::optional<double> ReadReal(CTextView text);

/// `ReadReal`, rounded once to single precision.
[[nodiscard]] std::optional<float> ReadFloat(CTextView text);

/// The decimal text of an integer.
[[nodiscard]] CCharString IntToString(int value);
void IntToString(int value, CCharString& text);

/// The shortest text that reads back as exactly `value`. The special values are "inf", "-inf" and "nan".
[[nodiscard]] CCharString RealToString(double value);

/// The text of printf's "%.*f" (`fixed`), "%.*e" (`scientific`) or "%.*g" (`general`), with the same special values.
[[nodiscard]] CCharString RealToString(double value, std::chars_format format, int precision);
} // namespace Nuvrel::Core
