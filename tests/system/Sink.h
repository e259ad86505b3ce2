#pragma once

#include "LonePin.h"

#include <qedit.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace SystemTesting
{

/// The end of a host's graph: a renderer of the test's own, which shows every block that it takes to a callback.
///
/// While the graph is paused it holds the block that it is given, as the system's renderers do, until the graph runs or
/// stops or the stream is flushed. It does nothing else that could wait, so that the time of every call to the plug-in
/// is the plug-in's. It is its own input pin, and lives on the test's stack.
class CSink final : public CLonePin, public IMemInputPin
{
public:
    /// The callback must outlive the sink, and is called on the thread that delivers.
    explicit CSink(ISampleGrabberCB& callback) : CLonePin(PINDIR_INPUT, L"Input", L"Sink"), callback(callback) {}
    CSink(const CSink&) = delete;
    CSink& operator=(const CSink&) = delete;

    /// Lets go of a block held while paused, as a flush would, and of any that comes later.
    void LetGo();

    /// How long, in all, the sink has held blocks while paused, so that a host can tell that wait from the plug-in's.
    std::chrono::steady_clock::duration GetHeldTime() const
    {
        return std::chrono::steady_clock::duration(heldTime.load());
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return CLonePin::AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return CLonePin::Release(); }

    // As a filter.
    STDMETHODIMP Stop() override { return ChangeState(State_Stopped); }
    STDMETHODIMP Pause() override { return ChangeState(State_Paused); }
    STDMETHODIMP Run(REFERENCE_TIME) override { return ChangeState(State_Running); }
    STDMETHODIMP GetState(DWORD, FILTER_STATE* state) override;

    // As its input pin.
    STDMETHODIMP Connect(IPin*, const AM_MEDIA_TYPE*) override { return E_UNEXPECTED; }
    STDMETHODIMP ReceiveConnection(IPin* pin, const AM_MEDIA_TYPE* type) override;
    STDMETHODIMP Disconnect() override;
    STDMETHODIMP ConnectedTo(IPin** pin) override;
    STDMETHODIMP ConnectionMediaType(AM_MEDIA_TYPE* result) override;
    STDMETHODIMP QueryAccept(const AM_MEDIA_TYPE*) override { return S_OK; }
    STDMETHODIMP EnumMediaTypes(IEnumMediaTypes**) override { return E_NOTIMPL; }
    STDMETHODIMP EndOfStream() override { return S_OK; }
    STDMETHODIMP BeginFlush() override;
    STDMETHODIMP EndFlush() override;
    STDMETHODIMP NewSegment(REFERENCE_TIME, REFERENCE_TIME, double) override { return S_OK; }

    // Its transport.
    STDMETHODIMP GetAllocator(IMemAllocator**) override { return VFW_E_NO_ALLOCATOR; }
    STDMETHODIMP NotifyAllocator(IMemAllocator*, BOOL) override { return S_OK; }
    STDMETHODIMP GetAllocatorRequirements(ALLOCATOR_PROPERTIES*) override { return E_NOTIMPL; }
    STDMETHODIMP Receive(IMediaSample* sample) override;
    STDMETHODIMP ReceiveMultiple(IMediaSample** samples, long count, long* processed) override;
    STDMETHODIMP ReceiveCanBlock() override { return S_OK; }

private:
    HRESULT ChangeState(FILTER_STATE next);

    ISampleGrabberCB& callback;
    std::mutex mutex;
    std::condition_variable changed;
    FILTER_STATE state = State_Stopped;
    bool flushing = false;
    bool lettingGo = false;
    std::atomic<std::chrono::steady_clock::rep> heldTime{0};
    IPin* peer = nullptr; // Counted.
    AM_MEDIA_TYPE type{};
    WAVEFORMATEX format{};
};

} // namespace SystemTesting
