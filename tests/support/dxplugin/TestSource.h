#pragma once

#include "dxplugin/base/filter/BaseOutputPin.h"
#include "support/dxplugin/AudioType.h"
#include "support/dxplugin/TestFilter.h"

#include <optional>

namespace NuvrelExt::DXPlugin::Testing
{

/// A source without a thread: the test pushes each block itself. Create it with MakeComObject.
///
/// It prefers the given format, and lets the test force any other through IPin::Connect.
class CTestSource final : public CTestFilter
{
public:
    static constexpr LONG defaultBufferSize = 4096;

    explicit CTestSource(const WAVEFORMATEX& format, LONG bufferSize = defaultBufferSize);

    /// For ends of stream, flushes and samples of the test's own making.
    CBaseOutputPin& GetOutput() { return output; }

    /// Delivers one block, which must fit a buffer. With a start time it is marked as a discontinuity.
    HRESULT Push(std::span<const std::byte> block, std::optional<REFERENCE_TIME> jumpTo = std::nullopt);

private:
    class COutputPin final : public CBaseOutputPin
    {
    public:
        explicit COutputPin(CTestSource& source) : CBaseOutputPin(source, L"Output"), source(source) {}

    private:
        HRESULT CheckMediaType(const CMediaType&) override { return S_OK; }
        HRESULT GetMediaType(int position, CMediaType& type) override;
        HRESULT DecideBufferSize(IMemAllocator& candidate, ALLOCATOR_PROPERTIES& properties) override;

        const CTestSource& source;
    };

    const WAVEFORMATEX format;
    const LONG bufferSize;
    COutputPin output{*this};
};

} // namespace NuvrelExt::DXPlugin::Testing
