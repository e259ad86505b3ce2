/*
 * Answers requests for the two seeking interfaces with the system's pass-through object, made on
 * demand under a lock. The object is kept only once its setup has succeeded, so a failed attempt
 * is repeated on the next request.
 */
#include "dxplugin/base/filter/SeekingPassThrough.h"

namespace NuvrelExt::DXPlugin
{

bool CSeekingPassThrough::Serves(REFIID iid)
{
    return iid == IID_IMediaSeeking || iid == IID_IMediaPosition;
}

HRESULT CSeekingPassThrough::Query(REFIID iid, void** object)
{
    CAutoLock lock(creationLock);
    const HRESULT result = aggregated ? S_OK : Create();
    return SUCCEEDED(result) ? aggregated->QueryInterface(iid, object) : result;
}

HRESULT CSeekingPassThrough::Create()
{
    // Under aggregation COM gives the creator only the inner IUnknown, hence the holder's type.
    TComPtr<IUnknown> created;
    if (const HRESULT result = created.Create(CLSID_SeekingPassThru, &outputPin); FAILED(result))
        return result;

    const auto setup = created.As<ISeekingPassThru>();
    const HRESULT result = setup ? setup->Init(FALSE, &inputPin) : E_NOINTERFACE;
    if (SUCCEEDED(result))
        aggregated = created;
    return result;
}

} // namespace NuvrelExt::DXPlugin
