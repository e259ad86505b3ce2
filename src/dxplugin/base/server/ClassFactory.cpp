/*
 * Implements the class-object side of an in-process COM server. GetClassObject finds the class in
 * the table and wraps the entry's creator function in a factory, whose CreateInstance calls that
 * function later. Factories and objects that are not aggregated reach the host through HandOver,
 * while an aggregated object goes out as its inner IUnknown.
 */
#include "dxplugin/base/server/ClassFactory.h"

#include "dxplugin/base/com/ModuleUse.h"

#include <algorithm>

namespace NuvrelExt::DXPlugin
{
namespace
{

/// Exchanges the creator's reference for the interface that the host asked for. A refusal destroys the object.
HRESULT HandOver(std::unique_ptr<CUnknown> created, REFIID iid, void** object)
{
    // From release() on, the reference count alone owns the object. On success it goes from 1 to 2
    // and back to 1, which is the host's; after a refusal it goes from 1 to 0.
    IUnknown* inner = created.release()->GetInner();
    const HRESULT result = inner->QueryInterface(iid, object);
    inner->Release();
    return result;
}

class CClassFactory final : public CUnknown, public IClassFactory
{
public:
    explicit CClassFactory(CFactoryTemplate::Creator create) : create(create) {}

    NUVREL_DELEGATING_UNKNOWN

    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override
    {
        if (OfferInterfaces<IClassFactory>(*this, iid, object))
            return S_OK;
        return CUnknown::NonDelegatingQueryInterface(iid, object);
    }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        return CatchAll([&] {
            if (!object)
                return E_POINTER;

            *object = nullptr;
            // COM lets an outer object ask for IUnknown only, as it needs the inner one to control
            // the object's lifetime.
            if (outer && iid != IID_IUnknown)
                return CLASS_E_NOAGGREGATION;

            HRESULT result = S_OK;
            std::unique_ptr<CUnknown> created = create(outer, result);
            if (FAILED(result))
                return result;
            // A creator that reports success but gives no object counts as out of memory.
            if (!created)
                return E_OUTOFMEMORY;
            if (!outer)
                return HandOver(std::move(created), iid, object);

            // Whatever the class answers for IUnknown, an outer object can only hold it by the inner one.
            *object = created.release()->GetInner();
            return S_OK;
        });
    }

    STDMETHODIMP LockServer(BOOL lock) override
    {
        return CatchAll([&] {
            if (!lock)
                return ModuleUse::RemoveLock() ? S_OK : E_UNEXPECTED;

            ModuleUse::AddLock();
            return S_OK;
        });
    }

private:
    const CFactoryTemplate::Creator create;
};

} // namespace

HRESULT GetClassObject(ClassTable classes, REFCLSID classId, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;

    *object = nullptr;
    const auto entry = std::ranges::find_if(classes, [&](const auto& each) { return *each.classId == classId; });
    if (entry == classes.end())
        return CLASS_E_CLASSNOTAVAILABLE;

    return CatchAll([&] { return HandOver(std::make_unique<CClassFactory>(entry->create), iid, object); });
}

} // namespace NuvrelExt::DXPlugin
