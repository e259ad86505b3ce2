/*
 * Makes input for streaming tests: a DirectShow media type wrapped around a wave format, and
 * repeatable noise.
 */
#include "support/dxplugin/AudioType.h"

#include <algorithm>
#include <random>

namespace NuvrelExt::DXPlugin::Testing
{

CMediaType MakeAudioType(const WAVEFORMATEX& format)
{
    CMediaType type;
    type.majortype = MEDIATYPE_Audio;
    type.subtype = format.wFormatTag == WAVE_FORMAT_IEEE_FLOAT ? MEDIASUBTYPE_IEEE_FLOAT : MEDIASUBTYPE_PCM;
    type.formattype = FORMAT_WaveFormatEx;
    type.bFixedSizeSamples = TRUE;
    type.lSampleSize = format.nBlockAlign;
    // Copies the plain WAVEFORMATEX only, not any extra bytes that cbSize may announce.
    type.SetFormat(&format, sizeof format);
    return type;
}

Bytes MakeNoise(size_t size)
{
    Bytes noise(size);
    // The default seed makes it repeatable, and the cast keeps the low eight bits of each draw.
    std::ranges::generate(noise, [random = std::mt19937()]() mutable { return static_cast<std::byte>(random()); });
    return noise;
}

} // namespace NuvrelExt::DXPlugin::Testing
