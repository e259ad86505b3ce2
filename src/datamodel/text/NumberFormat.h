#pragma once

#include "foundation/text/CharString.h"

namespace Nuvrel::DataModel::Objects
{
/// Whether a printf format takes exactly one double: it has one conversion out of "aAeEfFgG", with optional flags,
/// width and precision (of three digits at most), and no other percent sign but "%%".
[[nodiscard]] bool IsNumberFormat(Core::CTextView format);

/// Prints a number as printf does, with a point for a separator in every locale, and at most 511 characters.
///
/// Formats come from skins, so none is trusted: whatever is not the first conversion of a double is plain text.
[[nodiscard]] Core::CCharString PrintNumber(Core::CTextView format, double value);
} // namespace Nuvrel::DataModel::Objects
