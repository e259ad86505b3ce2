#pragma once

#include "dxplugin/base/DirectShow.h"

#include <filesystem>

namespace Host
{

using Nuvrel::System::TComPtr;

/// A source filter that plays the samples of a WAV file over and over, as one stream without a seam.
///
/// The system's parser can only seek back to the start once the file has ended, which stops and restarts the whole
/// graph: a pause of a fifth of a second at each pass. This filter reads the file once, and its thread hands the
/// samples on in blocks of a hundredth of a second, with times that go on from one pass to the next, so that the
/// renderer plays them back to back. The file's format is offered as it stands, for the next filter to accept or not.
///
/// Throws if the file cannot be opened, is no WAV file or holds no samples. COM must be initialised.
TComPtr<IBaseFilter> CreateLoopingSource(const std::filesystem::path& file);

} // namespace Host
