/*
 * Holds the reference count of a COM object and its non-delegating IUnknown, and counts the object
 * in ModuleUse from constructor to destructor.
 */
#include "dxplugin/base/com/Unknown.h"

#include "dxplugin/base/com/ModuleUse.h"

namespace NuvrelExt::DXPlugin
{

CUnknown::CUnknown(IUnknown* outer) : owner(outer ? outer : &inner)
{
    ModuleUse::AddObject();
}

CUnknown::~CUnknown()
{
    ModuleUse::RemoveObject();
}

HRESULT CUnknown::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    // Offers `inner` rather than the owner: an outer object needs an unknown here that does not
    // lead back to itself.
    return OfferInterfaces<IUnknown>(inner, iid, object) ? S_OK : E_NOINTERFACE;
}

ULONG CUnknown::NonDelegatingAddRef()
{
    return ++references;
}

ULONG CUnknown::NonDelegatingRelease()
{
    // The result of the decrement is kept, because `references` is overwritten below and gone
    // after the delete.
    const ULONG remaining = --references;
    if (remaining == 0)
    {
        // A destructor may take and drop references, which must not delete the object a second time.
        references = 1;
        delete this;
    }
    return remaining;
}

STDMETHODIMP CUnknown::CInnerUnknown::QueryInterface(REFIID iid, void** object)
{
    return CatchAll([&] {
        if (!object)
            return E_POINTER;

        *object = nullptr;
        return self.NonDelegatingQueryInterface(iid, object);
    });
}

} // namespace NuvrelExt::DXPlugin
