#pragma once

#include "dxplugin/base/filter/BaseFilter.h"
#include "dxplugin/base/filter/MediaType.h"

#include <string>

namespace NuvrelExt::DXPlugin
{

/// What input and output pins share: a name, a peer and the media type agreed with it.
///
/// A pin is a member of its filter. It has a COM identity of its own, but its references are the filter's.
/// Connections are made and broken under the filter lock, and only while the filter is stopped.
class CBasePin : public CUnknown, public IPin
{
public:
    NUVREL_DELEGATING_UNKNOWN
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override;
    ULONG NonDelegatingAddRef() override;
    ULONG NonDelegatingRelease() override;

    STDMETHODIMP Disconnect() override;
    STDMETHODIMP ConnectedTo(IPin** result) override;
    STDMETHODIMP ConnectionMediaType(AM_MEDIA_TYPE* result) override;
    STDMETHODIMP QueryPinInfo(PIN_INFO* info) override;
    STDMETHODIMP QueryDirection(PIN_DIRECTION* result) override;
    STDMETHODIMP QueryId(LPWSTR* id) override;
    STDMETHODIMP QueryAccept(const AM_MEDIA_TYPE* type) override;

    /// Enumerates what GetMediaType offers at the time of the call.
    STDMETHODIMP EnumMediaTypes(IEnumMediaTypes** enumerator) override;

    /// E_NOTIMPL, which tells the graph that every input of the filter feeds every output.
    STDMETHODIMP QueryInternalConnections(IPin** pins, ULONG* count) override;
    STDMETHODIMP NewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate) override;

    const std::wstring& GetName() const { return name; }
    bool IsConnected() const;

    /// The peer, or null.
    TComPtr<IPin> GetConnected() const;

    /// The type of the connection, empty when there is none. Stable under the filter lock and while streaming.
    const CMediaType& CurrentMediaType() const { return connectionType; }

    /// The filter tells its connected pins when it leaves the stopped state, under the filter lock.
    virtual HRESULT Active();

    /// The filter tells its connected pins that it is about to stop, before it takes the filter lock.
    virtual HRESULT Inactive();

protected:
    CBasePin(CBaseFilter& filter, std::wstring name, PIN_DIRECTION direction);

    /// S_OK when the pin can be connected with this type.
    virtual HRESULT CheckMediaType(const CMediaType& type) = 0;

    /// The pin's preferred types, best first, then VFW_S_NO_MORE_ITEMS. `type` comes empty. By default there are none.
    virtual HRESULT GetMediaType(int position, CMediaType& type);

    /// Takes on the type of a connection that is being made. An override calls this one first.
    virtual HRESULT SetMediaType(const CMediaType& type);

    /// The last word on a connection that is being made; the pin already counts as connected.
    virtual HRESULT CompleteConnect(IPin& otherPin);

    /// Lets go of what belonged to a connection that has ended or failed. An override calls this one too.
    virtual void BreakConnect();

    /// Whether the state of the filter, of this pin and the direction of the other pin allow a connection.
    HRESULT CheckConnect(IPin& otherPin) const;

    /// Connects this end with one type, or leaves it unconnected. Call under the filter lock.
    HRESULT AttemptConnection(IPin& otherPin, const AM_MEDIA_TYPE& type);

    CCritSec& GetFilterLock() const { return filter.GetFilterLock(); }
    bool IsStopped() const { return filter.IsStopped(); }

private:
    HRESULT Establish(IPin& otherPin, const CMediaType& type);
    void SetPeer(IPin* newPeer);

    CBaseFilter& filter;
    const std::wstring name;
    const PIN_DIRECTION direction;

    mutable CCritSec connectionLock; // Lets queries read the members below without the filter lock.
    TComPtr<IPin> peer;
    CMediaType connectionType;
};

} // namespace NuvrelExt::DXPlugin
