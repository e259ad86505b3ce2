/*
 * Hands out the bytes of a host's media sample for writing, marks buffers as silent and decides
 * which audio formats are taken. Silence is cheap to set: SetZeroFill writes no audio, and GetData
 * clears the buffer only when somebody asks for its bytes. CheckAudioType first judges the
 * encoding, then whether the format's numbers agree with each other.
 */
#include "dxplugin/filter/SampleBuffer.h"

#include "dxplugin/base/filter/MediaType.h"
#include "dxplugin/interfaces/HostInterfaces.h"

#include <cstring>

namespace NuvrelExt::DXPlugin
{
namespace
{

constexpr DWORD highestSampleRate = 10'000'000;

bool IsAcceptedEncoding(const WAVEFORMATEX& format)
{
    // Tag and depth are judged as a pair: 16 bits pass as integers but not as floats, and 32 bits
    // pass only under the float tag.
    switch (format.wFormatTag)
    {
    case WAVE_FORMAT_PCM:
    case WAVE_FORMAT_EXTENSIBLE:
        return format.wBitsPerSample == 8 || format.wBitsPerSample == 16;
    case WAVE_FORMAT_IEEE_FLOAT:
        return format.wBitsPerSample == 32;
    default:
        return false;
    }
}

} // namespace

std::byte* SampleBufferView::GetData()
{
    BYTE* buffer = nullptr;
    if (!sample || FAILED(sample->GetPointer(&buffer)) || !buffer)
        return nullptr;

    if (zeroFill && !TComPtr<ISampleSilenceFlag>::Query(sample.Get()))
        std::memset(buffer, 0, static_cast<size_t>(sample->GetSize()));
    // Dropped after the first call, so that a second one does not wipe what has been written
    // since.
    zeroFill = false;
    return reinterpret_cast<std::byte*>(buffer) + offset;
}

void SampleBufferView::SetZeroFill(bool flag)
{
    zeroFill = flag;
    if (const auto silence = TComPtr<ISampleSilenceFlag>::Query(sample.Get()))
        silence->SetSilent(flag);
}

bool IsFlaggedSilent(IMediaSample& sample)
{
    const auto silence = TComPtr<ISampleSilenceFlag>::Query(&sample);
    return silence && silence->IsSilent();
}

bool IsSameWaveFormat(const WAVEFORMATEX& first, const WAVEFORMATEX& second)
{
    return first.wFormatTag == second.wFormatTag && first.nChannels == second.nChannels &&
           first.nSamplesPerSec == second.nSamplesPerSec && first.nAvgBytesPerSec == second.nAvgBytesPerSec &&
           first.nBlockAlign == second.nBlockAlign && first.wBitsPerSample == second.wBitsPerSample &&
           first.cbSize == second.cbSize;
}

HRESULT CheckAudioType(const AM_MEDIA_TYPE* type)
{
    if (!type)
        return E_POINTER;

    const auto* format = GetFormat<WAVEFORMATEX>(*type);
    if (type->majortype != MEDIATYPE_Audio || type->bTemporalCompression || !format)
        return VFW_E_TYPE_NOT_ACCEPTED;
    if (!IsAcceptedEncoding(*format) || (format->nChannels != 1 && format->nChannels != 2))
        return VFW_E_TYPE_NOT_ACCEPTED;

    // A frame of another size, or a rate of 0, would have the stream cut into frames that do not exist.
    const bool consistent = format->nBlockAlign == format->nChannels * format->wBitsPerSample / 8 &&
                            format->nSamplesPerSec > 0 && format->nSamplesPerSec <= highestSampleRate;
    // Stereo at 16 bits needs 2 * 16 / 8 = 4 bytes a frame, so a block size of 2 is refused there.
    return consistent ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
}

} // namespace NuvrelExt::DXPlugin
