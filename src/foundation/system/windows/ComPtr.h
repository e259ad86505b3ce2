#pragma once

#include "foundation/system/windows/Win32.h"

#include <objbase.h>

#include <utility>

namespace Nuvrel::System
{

/// Holds one reference to a COM object, or nothing.
///
/// MinGW's own holder is no substitute: its Attach adds a reference, and its move assignment copies.
template <class Interface>
class TComPtr
{
public:
    TComPtr() = default;

    /// Adds a reference.
    TComPtr(Interface* shared) : object(shared)
    {
        if (object)
            object->AddRef();
    }

    TComPtr(const TComPtr& other) : TComPtr(other.object) {}
    TComPtr(TComPtr&& other) noexcept : object(other.Detach()) {}
    ~TComPtr() { Reset(); }

    TComPtr& operator=(TComPtr other) noexcept
    {
        std::swap(object, other.object);
        return *this;
    }

    /// Takes over a reference that the caller holds.
    static TComPtr Adopt(Interface* owned)
    {
        TComPtr holder;
        holder.object = owned;
        return holder;
    }

    /// Asks an object for this interface. The result is empty if the object refuses, or is null.
    template <class Source>
    static TComPtr Query(Source* source)
    {
        TComPtr holder;
        if (source && FAILED(source->QueryInterface(__uuidof(Interface), holder.PutVoid())))
            holder.object = nullptr;
        return holder;
    }

    /// Another interface of the same object; empty if it has none.
    template <class Other>
    TComPtr<Other> As() const
    {
        return TComPtr<Other>::Query(object);
    }

    /// Creates an object of a registered in-process class, aggregated in `outer` unless that is null.
    HRESULT Create(REFCLSID classId, IUnknown* outer = nullptr)
    {
        return CoCreateInstance(classId, outer, CLSCTX_INPROC_SERVER, __uuidof(Interface), PutVoid());
    }

    Interface* Get() const { return object; }
    Interface* operator->() const { return object; }
    Interface& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }

    /// Lets go of the object and gives the place where a COM call may store a new reference.
    Interface** Put()
    {
        Reset();
        return &object;
    }

    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

    /// Hands the reference to the caller.
    [[nodiscard]] Interface* Detach() { return std::exchange(object, nullptr); }

    /// A further reference, or null, for the out-argument of a COM method.
    [[nodiscard]] Interface* Share() const { return TComPtr(*this).Detach(); }

    void Reset()
    {
        if (Interface* former = Detach())
            former->Release();
    }

private:
    Interface* object = nullptr;
};

} // namespace Nuvrel::System
