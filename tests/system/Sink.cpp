/*
 * Takes samples from a connected pin, shows them to the callback and then blocks the delivering
 * thread while the state is paused. State changes, BeginFlush and LetGo set their field under the
 * mutex and then signal the condition variable, which wakes a waiting Receive. The same mutex
 * guards the connection.
 */
#include "Sink.h"

#include <algorithm>
#include <cstring>

namespace SystemTesting
{

void CSink::LetGo()
{
    {
        const std::lock_guard guard(mutex);
        lettingGo = true;
    }
    changed.notify_all();
}

STDMETHODIMP CSink::QueryInterface(REFIID iid, void** object)
{
    if (iid != IID_IMemInputPin)
        return CLonePin::QueryInterface(iid, object);
    *object = static_cast<IMemInputPin*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP CSink::GetState(DWORD, FILTER_STATE* result)
{
    const std::lock_guard guard(mutex);
    *result = state;
    return S_OK;
}

STDMETHODIMP CSink::ReceiveConnection(IPin* pin, const AM_MEDIA_TYPE* offered)
{
    // A format block shorter than WAVEFORMATEX is refused, because the copy below reads that many
    // bytes.
    if (!pin || !offered || offered->cbFormat < sizeof format)
        return E_POINTER;
    const std::lock_guard guard(mutex);
    if (peer)
        return VFW_E_ALREADY_CONNECTED;
    peer = pin;
    peer->AddRef();
    std::memcpy(&format, offered->pbFormat, sizeof format);
    // The copied type still points into the caller's memory, so its format is turned to the sink's
    // own copy; bytes beyond WAVEFORMATEX are dropped.
    type = *offered;
    type.pUnk = nullptr;
    type.cbFormat = sizeof format;
    type.pbFormat = reinterpret_cast<BYTE*>(&format);
    return S_OK;
}

STDMETHODIMP CSink::Disconnect()
{
    IPin* former = nullptr;
    {
        const std::lock_guard guard(mutex);
        former = std::exchange(peer, nullptr);
    }
    if (!former)
        return S_FALSE;
    // Released outside the lock, since the peer's own code may run here.
    former->Release();
    return S_OK;
}

STDMETHODIMP CSink::ConnectedTo(IPin** pin)
{
    const std::lock_guard guard(mutex);
    *pin = peer;
    if (!peer)
        return VFW_E_NOT_CONNECTED;
    peer->AddRef();
    return S_OK;
}

STDMETHODIMP CSink::ConnectionMediaType(AM_MEDIA_TYPE* result)
{
    const std::lock_guard guard(mutex);
    if (!peer)
        return VFW_E_NOT_CONNECTED;
    *result = type;
    result->pbFormat = static_cast<BYTE*>(CoTaskMemAlloc(sizeof format));
    std::memcpy(result->pbFormat, &format, sizeof format);
    return S_OK;
}

STDMETHODIMP CSink::BeginFlush()
{
    {
        const std::lock_guard guard(mutex);
        flushing = true;
    }
    changed.notify_all();
    return S_OK;
}

STDMETHODIMP CSink::EndFlush()
{
    const std::lock_guard guard(mutex);
    flushing = false;
    return S_OK;
}

STDMETHODIMP CSink::Receive(IMediaSample* sample)
{
    {
        const std::lock_guard guard(mutex);
        if (state == State_Stopped)
            return VFW_E_WRONG_STATE;
        if (flushing || lettingGo)
            return S_FALSE;
    }
    // What comes out of the plug-in is seen at once, whatever becomes of it here.
    callback.SampleCB(0, sample);

    // The callback ran without the lock, so the state may have changed meanwhile. The wait tests
    // its condition first and does not block in a running sink.
    std::unique_lock lock(mutex);
    const auto held = std::chrono::steady_clock::now();
    changed.wait(lock, [&] { return state != State_Paused || flushing || lettingGo; });
    heldTime += (std::chrono::steady_clock::now() - held).count();
    // A block held and then run answers S_OK; one freed by a stop, or by LetGo while still paused,
    // answers S_FALSE.
    return state == State_Running && !flushing ? S_OK : S_FALSE;
}

STDMETHODIMP CSink::ReceiveMultiple(IMediaSample** samples, long count, long* processed)
{
    HRESULT result = S_OK;
    long done = 0;
    // Stops at the first block not accepted: if the second of three answers S_FALSE, processed is
    // 1.
    while (done < count && (result = Receive(samples[done])) == S_OK)
        ++done;
    *processed = done;
    return result;
}

HRESULT CSink::ChangeState(FILTER_STATE next)
{
    {
        const std::lock_guard guard(mutex);
        state = next;
    }
    changed.notify_all();
    return S_OK;
}

} // namespace SystemTesting
