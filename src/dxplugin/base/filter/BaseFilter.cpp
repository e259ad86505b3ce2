/*
 * Implements the general duties of a DirectShow filter: the stopped, paused and running states,
 * the listing of pins, and the link to the graph. Leaving the stopped state activates the
 * connected pins, with Run going through Pause for this, and Stop deactivates them. `filterLock`
 * is held while pins activate and while the state becomes stopped. `membershipLock` guards the
 * clock, the graph and the name, so questions about those need not wait for pins to activate.
 */
#include "dxplugin/base/filter/BaseFilter.h"

#include "dxplugin/base/com/Enumerator.h"
#include "dxplugin/base/filter/BasePin.h"
#include "dxplugin/base/server/FilterSetup.h"

namespace NuvrelExt::DXPlugin
{
namespace
{

struct PinEnumeration
{
    using Interface = IEnumPins;
    using Item = TComPtr<IPin>;
    using Result = IPin*;

    // The enumerator's Next takes null for a lack of memory, so the list must not hold a null pin.
    static IPin* Export(const TComPtr<IPin>& pin) { return pin.Share(); }
    static void Discard(IPin* pin) { pin->Release(); }
};

} // namespace

CBaseFilter::CBaseFilter(IUnknown* outer, CCritSec& filterLock, REFCLSID classId)
    : CUnknown(outer), filterLock(filterLock), classId(classId)
{
}

HRESULT CBaseFilter::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (OfferInterfaces<IBaseFilter, IMediaFilter, IPersist, IAMovieSetup>(*this, iid, object))
        return S_OK;
    return CUnknown::NonDelegatingQueryInterface(iid, object);
}

STDMETHODIMP CBaseFilter::GetClassID(CLSID* result)
{
    return CatchAll([&] {
        if (!result)
            return E_POINTER;

        *result = classId;
        return S_OK;
    });
}

STDMETHODIMP CBaseFilter::Stop()
{
    return CatchAll([&] {
        if (IsStopped())
            return S_OK;

        // This wakes a streaming thread that waits for a buffer, and with it frees the lock. A failure still stops.
        const HRESULT result = CatchAll([&] { return DeactivatePins(); });

        // Taken only after the pins are deactivated: a waiting streaming thread may hold this
        // lock, and Stop would then wait for it in vain. The inner CatchAll has turned any
        // exception into `result`, so this point is reached even then.
        CAutoLock lock(filterLock);
        state = State_Stopped;
        return result;
    });
}

STDMETHODIMP CBaseFilter::Pause()
{
    return CatchAll([&] {
        if (!IsStopped())
        {
            // From running to paused the pins are already active, so they are left alone.
            state = State_Paused;
            return S_OK;
        }

        CAutoLock lock(filterLock);
        const HRESULT result = ActivatePins();
        // The state changes only after every connected pin is active; a failure leaves the filter
        // stopped.
        if (SUCCEEDED(result))
            state = State_Paused;
        return result;
    });
}

STDMETHODIMP CBaseFilter::Run(REFERENCE_TIME)
{
    return CatchAll([&] {
        // The start time is ignored. A stopped filter passes through Pause first, so that its pins
        // are active before the state becomes running.
        const HRESULT result = IsStopped() ? Pause() : S_OK;
        if (FAILED(result))
            return result;

        state = State_Running;
        return S_OK;
    });
}

// The timeout is ignored, since the stored state is answered at once.
STDMETHODIMP CBaseFilter::GetState(DWORD, FILTER_STATE* result)
{
    return CatchAll([&] {
        if (!result)
            return E_POINTER;

        *result = state;
        return S_OK;
    });
}

STDMETHODIMP CBaseFilter::SetSyncSource(IReferenceClock* newClock)
{
    return CatchAll([&] {
        CAutoLock lock(membershipLock);
        clock = newClock;
        return S_OK;
    });
}

STDMETHODIMP CBaseFilter::GetSyncSource(IReferenceClock** result)
{
    return CatchAll([&] {
        if (!result)
            return E_POINTER;

        CAutoLock lock(membershipLock);
        *result = clock.Share();
        return S_OK;
    });
}

STDMETHODIMP CBaseFilter::EnumPins(IEnumPins** enumerator)
{
    return CatchAll([&] {
        const std::vector<CBasePin*> pins = ListPins();
        // The enumerator gets its own list of the pins as they are now; its Reset goes back to the
        // start of that list and does not ask the filter again.
        return TEnumerator<PinEnumeration>::Create({pins.begin(), pins.end()}, enumerator);
    });
}

STDMETHODIMP CBaseFilter::FindPin(LPCWSTR id, IPin** result)
{
    return CatchAll([&] {
        if (!id || !result)
            return E_POINTER;

        *result = nullptr;

        for (CBasePin* pin : ListPins())
        {
            // The name serves as the id; if two pins share one, the first listed is found.
            if (pin->GetName() == id)
            {
                *result = TComPtr<IPin>(pin).Detach();
                return S_OK;
            }
        }
        return VFW_E_NOT_FOUND;
    });
}

STDMETHODIMP CBaseFilter::QueryFilterInfo(FILTER_INFO* info)
{
    return CatchAll([&] {
        if (!info)
            return E_POINTER;

        CAutoLock lock(membershipLock);
        // Cuts a name that is too long for the array, and terminates it even then.
        lstrcpynW(info->achName, nameInGraph.c_str(), MAX_FILTER_NAME);
        // GetGraph takes `membershipLock` a second time, which works because the lock is
        // re-entrant. Detach passes the reference on to the caller.
        info->pGraph = GetGraph().Detach();
        return S_OK;
    });
}

STDMETHODIMP CBaseFilter::JoinFilterGraph(IFilterGraph* newGraph, LPCWSTR name)
{
    return CatchAll([&] {
        CAutoLock lock(membershipLock);
        nameInGraph = name ? name : L"";
        graph = newGraph;
        return S_OK;
    });
}

STDMETHODIMP CBaseFilter::QueryVendorInfo(LPWSTR*)
{
    return CatchAll([] { return E_NOTIMPL; });
}

STDMETHODIMP CBaseFilter::Register()
{
    return CatchAll([&] {
        const AMOVIESETUP_FILTER* setup = GetSetupData();
        return setup ? RegisterWithFilterMapper(*setup) : S_FALSE;
    });
}

STDMETHODIMP CBaseFilter::Unregister()
{
    return CatchAll([&] {
        const AMOVIESETUP_FILTER* setup = GetSetupData();
        return setup ? UnregisterFromFilterMapper(*setup) : S_FALSE;
    });
}

HRESULT CBaseFilter::ReconnectPin(IPin& pin)
{
    // The lock is held only while this pointer is fetched, not during Reconnect, so other threads
    // can still ask for the graph meanwhile.
    const TComPtr<IFilterGraph> currentGraph = GetGraph();
    return currentGraph ? currentGraph->Reconnect(&pin) : VFW_E_NOT_IN_GRAPH;
}

// With null, Register and Unregister leave the filter mapper alone and answer S_FALSE, which still
// counts as success.
const AMOVIESETUP_FILTER* CBaseFilter::GetSetupData()
{
    return nullptr;
}

std::vector<CBasePin*> CBaseFilter::ListPins()
{
    std::vector<CBasePin*> pins;
    for (int index = 0; index < GetPinCount(); ++index)
        pins.push_back(GetPin(index));
    return pins;
}

HRESULT CBaseFilter::ActivatePins()
{
    for (CBasePin* pin : ListPins())
    {
        const HRESULT result = pin->IsConnected() ? pin->Active() : S_OK;
        if (FAILED(result))
        {
            // Undoes a partial start, but calls Inactive on every connected pin: if the second of
            // three fails, the third is deactivated without ever having been activated, and
            // Inactive must bear that. The result of the undoing is dropped in favour of the
            // original failure.
            DeactivatePins();
            return result;
        }
    }
    return S_OK;
}

HRESULT CBaseFilter::DeactivatePins()
{
    HRESULT result = S_OK;
    for (CBasePin* pin : ListPins())
    {
        // A failing pin does not keep the later ones from being deactivated. If the pins answer
        // S_OK, E_FAIL and E_OUTOFMEMORY in turn, the result is E_FAIL.
        if (pin->IsConnected())
            KeepFirstFailure(result, pin->Inactive());
    }
    return result;
}

TComPtr<IFilterGraph> CBaseFilter::GetGraph()
{
    // The returned pointer is made before the lock is released, so JoinFilterGraph cannot replace
    // the graph halfway through the copy.
    CAutoLock lock(membershipLock);
    return graph;
}

} // namespace NuvrelExt::DXPlugin
