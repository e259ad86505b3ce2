#pragma once

#include "dxplugin/base/com/Com.h"

#include <atomic>

namespace NuvrelExt::DXPlugin
{

/// The identity and the reference count of a COM object that can be aggregated.
///
/// The IUnknown methods of the object's interfaces (see NUVREL_DELEGATING_UNKNOWN) go to its owner: the outer object
/// when there is one, otherwise the object's own inner unknown, which calls the three NonDelegating methods.
///
/// An object is born with one reference, its creator's, so that a constructor may lend it out without having it
/// deleted. The last release deletes it. While it lives, the library cannot be unloaded.
class CUnknown
{
public:
    /// The outer object, if any, owns this one and is therefore not counted.
    explicit CUnknown(IUnknown* outer = nullptr);
    CUnknown(const CUnknown&) = delete;
    CUnknown& operator=(const CUnknown&) = delete;
    virtual ~CUnknown();

    /// The unknown that stands for the whole aggregate. No reference is added.
    IUnknown* GetOwner() { return owner; }

    /// The unknown that never delegates, by which an outer object holds this one. No reference is added.
    IUnknown* GetInner() { return &inner; }

    /// Answers IUnknown. An override answers its own interfaces with OfferInterfaces and passes the rest to its base.
    /// `object` is never null, and points to null on entry.
    virtual HRESULT NonDelegatingQueryInterface(REFIID iid, void** object);
    virtual ULONG NonDelegatingAddRef();
    virtual ULONG NonDelegatingRelease();

private:
    class CInnerUnknown final : public IUnknown
    {
    public:
        explicit CInnerUnknown(CUnknown& self) : self(self) {}

        STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
        STDMETHODIMP_(ULONG) AddRef() override { return self.NonDelegatingAddRef(); }
        STDMETHODIMP_(ULONG) Release() override { return self.NonDelegatingRelease(); }

    private:
        CUnknown& self;
    };

    CInnerUnknown inner{*this};
    IUnknown* owner;
    std::atomic<ULONG> references{1};
};

/// If `iid` names one of the listed interfaces, stores that face of `implementation`, with a reference, in `object`.
template <class First, class... Others, class Implementation>
bool OfferInterfaces(Implementation& implementation, REFIID iid, void** object)
{
    if (iid == __uuidof(First))
    {
        First& face = implementation;
        face.AddRef();
        *object = &face;
        return true;
    }
    if constexpr (sizeof...(Others) > 0)
        return OfferInterfaces<Others...>(implementation, iid, object);
    else
        return false;
}

/// Creates an object that is not aggregated, and returns its first reference.
template <class Object, class... Arguments>
TComPtr<Object> MakeComObject(Arguments&&... arguments)
{
    return TComPtr<Object>::Adopt(new Object(std::forward<Arguments>(arguments)...));
}

} // namespace NuvrelExt::DXPlugin

// clang-format off
/// Sends the IUnknown methods of all the interfaces of a CUnknown class to its owner.
/// Every class that adds an interface needs it in its public section.
#define NUVREL_DELEGATING_UNKNOWN                                                                                      \
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override                                                    \
    {                                                                                                                  \
        return CatchAll([&] { return this->GetOwner()->QueryInterface(iid, object); });                                \
    }                                                                                                                  \
    STDMETHODIMP_(ULONG) AddRef() override { return this->GetOwner()->AddRef(); }                                      \
    STDMETHODIMP_(ULONG) Release() override { return this->GetOwner()->Release(); }
// clang-format on
