#pragma once

#include "dxplugin/base/filter/BasePin.h"

namespace NuvrelExt::DXPlugin
{

/// A pin that makes a connection, agrees on a type and an allocator, and pushes samples downstream.
///
/// The deriving class supplies CheckMediaType and DecideBufferSize. The Deliver methods take no filter lock and
/// allocate nothing; they give the answer of the peer, or VFW_E_NOT_CONNECTED.
class CBaseOutputPin : public CBasePin
{
public:
    CBaseOutputPin(CBaseFilter& filter, std::wstring name);

    /// A fully specified type is the only one tried. Otherwise the receiver's preferences are, then this pin's, as
    /// far as they match the given pattern.
    STDMETHODIMP Connect(IPin* receiver, const AM_MEDIA_TYPE* type) override;

    // E_UNEXPECTED: these are for input pins.
    STDMETHODIMP ReceiveConnection(IPin* connector, const AM_MEDIA_TYPE* type) override;
    STDMETHODIMP EndOfStream() override;
    STDMETHODIMP BeginFlush() override;
    STDMETHODIMP EndFlush() override;

    /// Commits the allocator.
    HRESULT Active() override;

    /// Decommits the allocator.
    HRESULT Inactive() override;

    /// Takes an empty sample from the agreed allocator, waiting for one if all are in use.
    HRESULT GetDeliveryBuffer(TComPtr<IMediaSample>& sample);

    /// May block until the peer has room, runs, stops or is flushed.
    HRESULT Deliver(IMediaSample& sample);
    HRESULT DeliverEndOfStream();
    HRESULT DeliverBeginFlush();
    HRESULT DeliverEndFlush();
    HRESULT DeliverNewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate);

protected:
    /// Sets the number and the size of buffers on an allocator. `properties` comes with the wishes of the peer.
    virtual HRESULT DecideBufferSize(IMemAllocator& candidate, ALLOCATOR_PROPERTIES& properties) = 0;

    /// Has the peer accept the connection and agrees on an allocator: the peer's if it will do, else the system's.
    HRESULT CompleteConnect(IPin& receiver) override;
    void BreakConnect() override;

private:
    HRESULT TryPreferredTypes(IPin& proposer, IPin& receiver, const AM_MEDIA_TYPE* pattern);
    HRESULT DecideAllocator();
    HRESULT TryAllocator(IMemAllocator& candidate);

    template <class... Arguments>
    HRESULT CallPeer(HRESULT (STDMETHODCALLTYPE IPin::*method)(Arguments...), Arguments... arguments);

    TComPtr<IMemInputPin> transport;
    TComPtr<IMemAllocator> allocator;
};

} // namespace NuvrelExt::DXPlugin
