#pragma once

#include <string_view>

namespace Nuvrel::Graphics
{

/// Whether the bytes of a file start like a BMP, and are as many as its header says.
///
/// Not every system's loader checks that: some fill in what is missing, or read past the end.
bool IsCompleteBMP(std::string_view file);

} // namespace Nuvrel::Graphics
