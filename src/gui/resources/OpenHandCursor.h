#pragma once

#include <string>

namespace Nuvrel::GUI
{

/// The bytes of a cursor file that holds the open hand: 32 by 32 pixels in black and white, pointing with the palm.
std::string MakeOpenHandCursorFile();

} // namespace Nuvrel::GUI
