#pragma once

#include "dxplugin/base/DirectShow.h"

#include <filesystem>
#include <span>

namespace Host
{

/// A format with its derived fields filled in. Samples of 32 bits are floats, all others integers.
WAVEFORMATEX MakeWaveFormat(WORD channels, DWORD sampleRate, WORD bitsPerSample);

/// A first look, which spares the user the complaints that Wine's parser prints about any other kind of file.
bool BeginsLikeWaveFile(const std::filesystem::path& path);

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
