#pragma once

#include "dxplugin/base/CritSec.h"
#include "dxplugin/base/DirectShow.h"
#include "dxplugin/base/com/Unknown.h"

#include <atomic>
#include <string>
#include <vector>

namespace NuvrelExt::DXPlugin
{

class CBasePin;
struct AMOVIESETUP_FILTER;

/// A DirectShow filter: its pins, its state, its clock and its place in a graph.
///
/// The filter lock serialises connecting, starting and stopping. A deriving class may stream under it, and its
/// streaming thread then holds it for as long as a paused renderer keeps it waiting downstream; so nothing that a graph
/// needs while paused takes that lock here: no query of the filter, no flush, and no change between running and
/// paused. Overrides must keep to this rule, or pausing and seeking can deadlock. A class that streams under a lock of
/// its own instead leaves the filter lock free for every other call of the host's.
class CBaseFilter : public CUnknown, public IBaseFilter, public IAMovieSetup
{
public:
    /// The lock must outlive the filter.
    CBaseFilter(IUnknown* outer, CCritSec& filterLock, REFCLSID classId);

    NUVREL_DELEGATING_UNKNOWN
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override;

    STDMETHODIMP GetClassID(CLSID* result) override;

    STDMETHODIMP Stop() override;
    STDMETHODIMP Pause() override;

    /// A stopped filter goes through Pause first.
    STDMETHODIMP Run(REFERENCE_TIME start) override;
    STDMETHODIMP GetState(DWORD timeoutMilliseconds, FILTER_STATE* result) override;
    STDMETHODIMP SetSyncSource(IReferenceClock* newClock) override;
    STDMETHODIMP GetSyncSource(IReferenceClock** result) override;

    STDMETHODIMP EnumPins(IEnumPins** enumerator) override;
    STDMETHODIMP FindPin(LPCWSTR id, IPin** result) override;
    STDMETHODIMP QueryFilterInfo(FILTER_INFO* info) override;
    STDMETHODIMP JoinFilterGraph(IFilterGraph* newGraph, LPCWSTR name) override;
    STDMETHODIMP QueryVendorInfo(LPWSTR* vendor) override;

    /// Enters the setup data in the filter mapper; S_FALSE when the filter has none.
    STDMETHODIMP Register() override;
    STDMETHODIMP Unregister() override;

    CCritSec& GetFilterLock() const { return filterLock; }
    FILTER_STATE GetCurrentState() const { return state; }
    bool IsStopped() const { return state == State_Stopped; }

    /// Asks the graph to connect one of this filter's pins anew; VFW_E_NOT_IN_GRAPH when there is no graph.
    HRESULT ReconnectPin(IPin& pin);

protected:
    /// The pins are the same for the whole life of the filter.
    virtual int GetPinCount() = 0;

    /// Null for an index out of range.
    virtual CBasePin* GetPin(int index) = 0;

    /// What the filter mapper is told about the filter; by default nothing.
    virtual const AMOVIESETUP_FILTER* GetSetupData();

private:
    std::vector<CBasePin*> ListPins();
    HRESULT ActivatePins();
    HRESULT DeactivatePins();
    TComPtr<IFilterGraph> GetGraph();

    CCritSec& filterLock;
    const CLSID classId;
    std::atomic<FILTER_STATE> state{State_Stopped};

    CCritSec membershipLock;       // Guards the members below.
    IFilterGraph* graph = nullptr; // Not counted: the graph holds the filter.
    std::wstring nameInGraph;
    TComPtr<IReferenceClock> clock;
};

} // namespace NuvrelExt::DXPlugin
