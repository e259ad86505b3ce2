/*
 * Reads WAV files into memory and writes temporary ones. ReadWaveFile walks the chunks until it
 * meets the samples and keeps the format chunk in a form that GetFormat can read directly.
 * CTemporaryWaveFile goes the other way: it reserves a file name, writes a fixed header and the
 * samples, and deletes the file when destroyed.
 */
#include "host/graph/WaveFile.h"

#include <algorithm>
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
// Written to disk as it lies in memory, so it must have no padding: 8 + 4 + 8 + 18 + 8 = 46 bytes.
// Unpacked, two bytes would slip in after the 18-byte format.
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
    // A RIFF size leaves out its own 8-byte header: 1000 bytes of samples give 38 + 1000 = 1038.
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
    // The 0 makes the system choose an unused name and create the file, which keeps the name taken
    // until it is written.
    if (!GetTempFileNameW(std::filesystem::temp_directory_path().c_str(), L"wav", 0, name))
        throw std::runtime_error("cannot create a temporary file");
    return name;
}

} // namespace

WAVEFORMATEX MakeWaveFormat(WORD channels, DWORD sampleRate, WORD bitsPerSample)
{
    // Two channels of 16 bits make 4 bytes a frame, and at 44100 frames a second 176400 bytes a
    // second.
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
    // Zeroed, so a missing or very short file fails the comparison and gives false.
    FileHeader header{};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    return header.file.id == FOURCC_RIFF && header.fileType == waveFileType;
}

std::optional<WaveContent> ReadWaveFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path.string());

    struct
    {
        ChunkHeader file;
        FOURCC fileType;
    } start{};
    if (!file.read(reinterpret_cast<char*>(&start), sizeof start) || start.file.id != FOURCC_RIFF ||
        start.fileType != waveFileType)
        return std::nullopt;

    WaveContent content;
    bool hasSamples = false;
    // Ends at the first data chunk, so a format chunk must come before it to be found.
    for (ChunkHeader chunk{}; !hasSamples && file.read(reinterpret_cast<char*>(&chunk), sizeof chunk);)
    {
        const bool isFormat = chunk.id == mmioFOURCC('f', 'm', 't', ' ');
        hasSamples = chunk.id == mmioFOURCC('d', 'a', 't', 'a');
        if (!isFormat && !hasSamples)
        {
            file.seekg(chunk.size + (chunk.size & 1), std::ios::cur); // Chunks are padded to an even size.
            continue;
        }
        std::vector<std::byte>& bytes = isFormat ? content.format : content.samples;
        bytes.resize(chunk.size);
        // Fewer bytes than the chunk's header promises means a file cut short.
        if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
            return std::nullopt;
        if (isFormat)
        {
            file.seekg(chunk.size & 1, std::ios::cur);
            // A PCM format chunk may have just 16 bytes. Padding it with zeros to 18 lets
            // GetFormat read a whole WAVEFORMATEX, with a cbSize of 0.
            bytes.resize(std::max(bytes.size(), sizeof(WAVEFORMATEX)));
        }
    }
    if (!hasSamples || content.format.empty())
        return std::nullopt;
    // What follows the format proper, by the format's own count, must be there.
    const WAVEFORMATEX& format = content.GetFormat();
    // With a cbSize of 22 the chunk needs 18 + 22 = 40 bytes; MakeMediaType copies that many.
    if (format.wFormatTag != WAVE_FORMAT_PCM && sizeof format + format.cbSize > content.format.size())
        return std::nullopt;
    return content;
}

CTemporaryWaveFile::CTemporaryWaveFile(const WAVEFORMATEX& format, std::span<const std::byte> samples)
    : path(ReserveTemporaryFile())
{
    const FileHeader header = MakeHeader(format, static_cast<DWORD>(samples.size()));
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size()));
    // Closing flushes the last bytes, so the test below catches their failure too.
    file.close();
    if (!file)
    {
        // The destructor does not run when the constructor throws, so the reserved file is removed
        // here.
        DeleteFileW(path.c_str());
        throw std::runtime_error("cannot write " + path.string());
    }
}

CTemporaryWaveFile::~CTemporaryWaveFile()
{
    DeleteFileW(path.c_str());
}

} // namespace Host
