/*
 * Feeds blocks of bytes into a graph by hand. Push takes a buffer from the output pin, fills it
 * and delivers it on the caller's thread, returning the first failure or the answer from
 * downstream. The pin's type and buffer size come from the constructor's arguments.
 */
#include "support/dxplugin/TestSource.h"

#include <algorithm>

namespace NuvrelExt::DXPlugin::Testing
{

CTestSource::CTestSource(const WAVEFORMATEX& format, LONG bufferSize)
    : CTestFilter({&output}), format(format), bufferSize(bufferSize)
{
}

HRESULT CTestSource::Push(std::span<const std::byte> block, std::optional<REFERENCE_TIME> jumpTo)
{
    TComPtr<IMediaSample> sample;
    if (const HRESULT result = output.GetDeliveryBuffer(sample); FAILED(result))
        return result;
    // Goes before the copy, since the sample refuses a length beyond its buffer.
    if (const HRESULT result = sample->SetActualDataLength(static_cast<LONG>(block.size())); FAILED(result))
        return result;

    BYTE* data = nullptr;
    sample->GetPointer(&data);
    std::ranges::copy(block, reinterpret_cast<std::byte*>(data));
    // Samples are reused, so the flag and the time are set on each push; without a jump this
    // clears what an earlier one left.
    sample->SetDiscontinuity(jumpTo.has_value());
    sample->SetTime(jumpTo ? &*jumpTo : nullptr, nullptr);
    return output.Deliver(*sample);
}

HRESULT CTestSource::COutputPin::GetMediaType(int position, CMediaType& type)
{
    if (position > 0)
        return VFW_S_NO_MORE_ITEMS;

    type = MakeAudioType(source.format);
    return S_OK;
}

HRESULT CTestSource::COutputPin::DecideBufferSize(IMemAllocator& candidate, ALLOCATOR_PROPERTIES& properties)
{
    // With two buffers, a push can still get one while downstream holds the other.
    properties.cBuffers = 2;
    properties.cbBuffer = source.bufferSize;
    ALLOCATOR_PROPERTIES actual{};
    return candidate.SetProperties(&properties, &actual);
}

} // namespace NuvrelExt::DXPlugin::Testing
