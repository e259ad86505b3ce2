#pragma once

#include "dxplugin/base/filter/BaseInputPin.h"
#include "dxplugin/base/filter/BaseOutputPin.h"
#include "dxplugin/base/filter/SeekingPassThrough.h"

#include <atomic>

namespace NuvrelExt::DXPlugin
{

class CDXPlug;

/// The plug-in's audio input, "Input". It takes the host's blocks and hands them to the filter.
class CDXPlugInputPin final : public CBaseInputPin
{
public:
    explicit CDXPlugInputPin(CDXPlug& owner);

    /// Holds the streaming side of the filter's gate until the block has been delivered downstream.
    STDMETHODIMP Receive(IMediaSample* sample) override;

    /// Returns at once while a block is in flight on another thread, and leaves the end of the stream to that block.
    STDMETHODIMP EndOfStream() override;

    /// Flushes and segments go downstream first, so that a renderer that holds a block lets go of it.
    STDMETHODIMP BeginFlush() override;
    STDMETHODIMP EndFlush() override;
    STDMETHODIMP NewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate) override;

    /// The stream answer of the base pin: S_OK while samples may be taken.
    HRESULT CheckStreaming() const { return CBaseInputPin::CheckStreaming(); }

private:
    HRESULT CheckMediaType(const CMediaType& type) override;
    HRESULT SetMediaType(const CMediaType& type) override;
    HRESULT CompleteConnect(IPin& otherPin) override;

    CDXPlug& owner;
    bool checking = false; // Guards against the check asking itself again through the other pin.
};

/// The plug-in's audio output, "Output", which passes seeking on upstream.
class CDXPlugOutputPin final : public CBaseOutputPin
{
public:
    CDXPlugOutputPin(CDXPlug& owner, CDXPlugInputPin& input);

    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP EnumMediaTypes(IEnumMediaTypes** enumerator) override;

private:
    HRESULT CheckMediaType(const CMediaType& type) override;
    HRESULT SetMediaType(const CMediaType& type) override;
    HRESULT GetMediaType(int position, CMediaType& type) override;
    HRESULT DecideBufferSize(IMemAllocator& candidate, ALLOCATOR_PROPERTIES& properties) override;

    CDXPlug& owner;
    CDXPlugInputPin& input;
    bool checking = false;
    CSeekingPassThrough seeking{*this, input};
};

} // namespace NuvrelExt::DXPlugin
