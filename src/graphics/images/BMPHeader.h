#pragma once

#include <cstdio>

namespace Nuvrel::Graphics
{

/// Whether a file starts like a BMP, and is as long as its header says.
///
/// Not every system's loader checks that: some fill in what is missing, or read past the end.
bool IsCompleteBMP(std::FILE& file);

} // namespace Nuvrel::Graphics
