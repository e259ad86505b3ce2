#pragma once

#include "dxplugin/base/DirectShow.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Host
{

/// A format with its derived fields filled in. Samples of 32 bits are floats, all others integers.
WAVEFORMATEX MakeWaveFormat(WORD channels, DWORD sampleRate, WORD bitsPerSample);

/// A first look, which spares the user the complaints that Wine's parser prints about any other kind of file.
bool BeginsLikeWaveFile(const std::filesystem::path& path);

/// What a WAV file holds: its format chunk as it stands, at least a WAVEFORMATEX, and its samples.
struct WaveContent
{
    std::vector<std::byte> format;
    std::vector<std::byte> samples;

    const WAVEFORMATEX& GetFormat() const { return *reinterpret_cast<const WAVEFORMATEX*>(format.data()); }
};

/// Reads the whole file. Nothing if it is no WAV file, or its chunks are cut short. Throws if it cannot be opened.
std::optional<WaveContent> ReadWaveFile(const std::filesystem::path& path);

/// A WAV file in the temporary folder that lasts as long as this object.
class CTemporaryWaveFile
{
public:
    CTemporaryWaveFile(const WAVEFORMATEX& format, std::span<const std::byte> samples);
    CTemporaryWaveFile(const CTemporaryWaveFile&) = delete;
    CTemporaryWaveFile& operator=(const CTemporaryWaveFile&) = delete;
    ~CTemporaryWaveFile();

    const std::filesystem::path& GetPath() const { return path; }

private:
    const std::filesystem::path path;
};

} // namespace Host
