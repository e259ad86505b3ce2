#pragma once

#include "foundation/text/CharString.h"

/// \file
/// The texts of numbers in stored documents. They do not depend on the locale and read back as the same value.

namespace Nuvrel::Serialization
{
/// Up to 17 significant digits, in scientific notation below 1e-4 and from 1e20 on; or "inf", "-inf" or "nan".
Core::CCharString FormatXmlNumber(double value);

/// The same with 11 digits, scientific from 1e11 on.
Core::CCharString FormatXmlNumber(float value);

Core::CCharString FormatXmlNumber(int value);

/// "1" or "0".
Core::CCharString FormatXmlNumber(bool value);

/// Each reads the decimal number that `text` starts with, after any white space, and ignores the rest.
/// `value` is left alone when there is no number or when it is out of range: for a `bool`, other than 0 or 1.
void ParseXmlNumber(std::string_view text, double& value);
void ParseXmlNumber(std::string_view text, float& value);
void ParseXmlNumber(std::string_view text, int& value);
void ParseXmlNumber(std::string_view text, bool& value);
} // namespace Nuvrel::Serialization
