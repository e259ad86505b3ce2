#pragma once

#include "dxplugin/base/filter/MediaType.h"
#include "host/graph/WaveFile.h"

#include <vector>

namespace NuvrelExt::DXPlugin::Testing
{

using Bytes = std::vector<std::byte>;
using Host::MakeWaveFormat;

/// The media type of an audio stream. The format is taken as it is, sound or not.
CMediaType MakeAudioType(const WAVEFORMATEX& format);

/// Bytes without a short period, so that a lost or misplaced block shows. The same every time.
Bytes MakeNoise(size_t size);

} // namespace NuvrelExt::DXPlugin::Testing
