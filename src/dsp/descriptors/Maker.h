#pragma once

namespace Nuvrel::Audio::DSP
{
/// Who makes the filters of this library, as their product descriptions state it.
inline constexpr const char* MakerName = "Tolvane";
inline constexpr const char* MakerCopyright = "Copyright (c) Tolvane. All rights reserved.";
} // namespace Nuvrel::Audio::DSP
