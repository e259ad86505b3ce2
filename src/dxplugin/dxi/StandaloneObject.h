#pragma once

#include "dxplugin/base/com/ModuleUse.h"
#include "dxplugin/base/com/Unknown.h"

#include <atomic>

namespace NuvrelExt::DXPlugin
{

/// The IUnknown of a small COM object that is never aggregated: a reference count, and the faces it answers.
///
/// The object is born without references: the first holder adds one, and the last release deletes it. While it
/// lives, the library cannot be unloaded, since a host may keep it after it has let go of the filter.
template <class Derived, class Interface, class... OtherFaces>
class TStandaloneObject : public Interface
{
public:
    TStandaloneObject(const TStandaloneObject&) = delete;
    TStandaloneObject& operator=(const TStandaloneObject&) = delete;

    /// IUnknown, Interface and the other faces.
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        return CatchAll([&] {
            if (!object)
                return E_POINTER;
            *object = nullptr;

            if (iid == IID_IUnknown)
                return OfferInterfaces<Interface>(*this, __uuidof(Interface), object) ? S_OK : E_NOINTERFACE;
            return OfferInterfaces<Interface, OtherFaces...>(*this, iid, object) ? S_OK : E_NOINTERFACE;
        });
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }

    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG left = --references;
        if (left == 0)
            delete static_cast<Derived*>(this);
        return left;
    }

protected:
    TStandaloneObject() { ModuleUse::AddObject(); }
    ~TStandaloneObject() { ModuleUse::RemoveObject(); }

private:
    std::atomic<ULONG> references{0};
};

} // namespace NuvrelExt::DXPlugin
