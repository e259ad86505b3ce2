#include "host/graph/WaveFile.h"

#include <fstream>
#include <stdexcept>

namespace Host
{
namespace
{

constexpr FOURCC waveFileType = mmioFOURCC('W', 'A', 'V', 'E');

struct ChunkHeader
{
    FOURCC id;
    DWORD size;
};

#pragma pack(push, 1)
struct FileHeader
{
    ChunkHeader file;
    FOURCC fileType;
    ChunkHeader formatChunk;
    WAVEFORMATEX format;
    ChunkHeader dataChunk;
};
#pragma pack(pop)

FileHeader MakeHeader(const WAVEFORMATEX& format, DWORD dataSize)
{
    constexpr DWORD restOfHeader = sizeof(FileHeader) - sizeof(ChunkHeader);
    return {.file = {FOURCC_RIFF, restOfHeader + dataSize},
            .fileType = waveFileType,
            .formatChunk = {mmioFOURCC('f', 'm', 't', ' '), sizeof format},
            .format = format,
            .dataChunk = {mmioFOURCC('d', 'a', 't', 'a'), dataSize}};
}

std::filesystem::path ReserveTemporaryFile()
{
    wchar_t name[MAX_PATH];
    if (!GetTempFileNameW(std::filesystem::temp_directory_path().c_str(), L"wav", 0, name))
        throw std::runtime_error("cannot create a temporary file");
    return name;
}

} // namespace

WAVEFORMATEX MakeWaveFormat(WORD channels, DWORD sampleRate, WORD bitsPerSample)
{
    const auto frameSize = static_cast<WORD>(channels * bitsPerSample / 8);
    return {.wFormatTag = static_cast<WORD>(bitsPerSample == 32 ? WAVE_FORMAT_IEEE_FLOAT : WAVE_FORMAT_PCM),
            .nChannels = channels,
            .nSamplesPerSec = sampleRate,
            .nAvgBytesPerSec = sampleRate * frameSize,
            .nBlockAlign = frameSize,
            .wBitsPerSample = bitsPerSample,
            .cbSize = 0};
}

bool BeginsLikeWaveFile(const std::filesystem::path& path)
{
    FileHeader header{};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    return header.file.id == FOURCC_RIFF && header.fileType == waveFileType;
}

CTemporaryWaveFile::CTemporaryWaveFile(const WAVEFORMATEX& format, std::span<const std::byte> samples)
    : path(ReserveTemporaryFile())
{
    const FileHeader header = MakeHeader(format, static_cast<DWORD>(samples.size()));
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size()));
    file.close();
    if (!file)
    {
        DeleteFileW(path.c_str());
        throw std::runtime_error("cannot write " + path.string());
    }
}

CTemporaryWaveFile::~CTemporaryWaveFile()
{
    DeleteFileW(path.c_str());
}

} // namespace Host
