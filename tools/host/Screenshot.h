#pragma once

#include "foundation/system/windows/Win32.h"

#include <filesystem>

namespace Host
{

/// Saves what a visible window shows in its client area, child windows included, as a PNG file. Throws on failure.
void SaveScreenshot(HWND window, const std::filesystem::path& file);

} // namespace Host
