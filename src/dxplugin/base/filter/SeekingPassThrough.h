#pragma once

#include "dxplugin/base/CritSec.h"
#include "dxplugin/base/DirectShow.h"

namespace NuvrelExt::DXPlugin
{

/// Gives an output pin IMediaSeeking and IMediaPosition by passing every call to what feeds the filter's input pin.
///
/// The work is done by the system's pass-through object, which is created on the first request and aggregated into
/// the output pin. Any thread may ask; the filter lock is not involved.
class CSeekingPassThrough
{
public:
    /// Both pins must outlive this object. Neither is used before the first query.
    CSeekingPassThrough(IPin& outputPin, IPin& inputPin) : outputPin(outputPin), inputPin(inputPin) {}

    /// Whether the output pin should leave a request for this interface to Query.
    static bool Serves(REFIID iid);

    /// Gives the interface, or the error that kept the system's object from being created.
    HRESULT Query(REFIID iid, void** object);

private:
    HRESULT Create();

    IPin& outputPin;
    IPin& inputPin;
    CCritSec creationLock;
    TComPtr<IUnknown> aggregated;
};

} // namespace NuvrelExt::DXPlugin
