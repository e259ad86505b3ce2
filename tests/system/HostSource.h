#pragma once

#include "SystemLibrary.h"

#include <atomic>
#include <memory>
#include <span>

namespace SystemTesting
{

/// The media type of an audio stream, whose format block is `format` itself, which must outlive it.
AM_MEDIA_TYPE MakeAudioType(const WAVEFORMATEX& format);

/// A host's own source of audio: a filter with one output pin and no thread, whose blocks the test pushes one at a
/// time, each of the length it chooses. Its samples come from the system's memory allocator.
///
/// It lives on the test's stack and must outlive the graph that it is added to; it counts references only to be
/// correct, and never deletes itself. One thread pushes; the graph's calls may come from any.
class CHostSource final : public IBaseFilter
{
public:
    /// Buffers hold up to `maxFrames` frames of the format.
    CHostSource(const WAVEFORMATEX& format, LONG maxFrames);
    CHostSource(const CHostSource&) = delete;
    CHostSource& operator=(const CHostSource&) = delete;
    ~CHostSource();

    /// Sends one block, which must fit a buffer, stamped with its place in the stream. Waits for a free buffer for
    /// a limited time only, and gives VFW_E_TIMEOUT after it.
    HRESULT Push(std::span<const std::byte> block);

    /// Ends the stream downstream.
    HRESULT EndStream();

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }

    // IPersist and IMediaFilter
    STDMETHODIMP GetClassID(CLSID* classId) override;
    STDMETHODIMP Stop() override;
    STDMETHODIMP Pause() override;
    STDMETHODIMP Run(REFERENCE_TIME) override;
    STDMETHODIMP GetState(DWORD, FILTER_STATE* state) override;
    STDMETHODIMP SetSyncSource(IReferenceClock*) override { return S_OK; }
    STDMETHODIMP GetSyncSource(IReferenceClock** clock) override;

    // IBaseFilter
    STDMETHODIMP EnumPins(IEnumPins** pins) override;
    STDMETHODIMP FindPin(LPCWSTR id, IPin** pin) override;
    STDMETHODIMP QueryFilterInfo(FILTER_INFO* info) override;
    STDMETHODIMP JoinFilterGraph(IFilterGraph* graph, LPCWSTR) override;
    STDMETHODIMP QueryVendorInfo(LPWSTR*) override { return E_NOTIMPL; }

private:
    class COutputPin;
    class CPinList;

    std::atomic<ULONG> references{1};
    std::atomic<FILTER_STATE> state{State_Stopped};
    IFilterGraph* graph = nullptr; // Not counted: the graph holds the filter.
    std::unique_ptr<COutputPin> output;
};

} // namespace SystemTesting
