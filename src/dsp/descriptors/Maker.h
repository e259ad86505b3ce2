#pragma once

namespace Nuvrel::Audio::DSP
{
/// Who makes the filters of this library, as their product descriptions state it. The notice goes after the word
/// "Copyright" where it is shown, so it does not say that word itself.
inline constexpr const char* MakerName = "Tolvane";
inline constexpr const char* MakerCopyright = "(c) Tolvane. All rights reserved.";
} // namespace Nuvrel::Audio::DSP
