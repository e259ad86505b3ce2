#pragma once

#include "dxplugin/base/com/Unknown.h"

#include <memory>
#include <span>

namespace NuvrelExt::DXPlugin
{

struct AMOVIESETUP_FILTER;

/// One COM class of the library.
struct CFactoryTemplate
{
    /// Makes an object, aggregated in `outer` unless that is null. `result` comes as S_OK; an object that is returned
    /// together with a failure is destroyed.
    using Creator = std::unique_ptr<CUnknown> (*)(IUnknown* outer, HRESULT& result);

    const wchar_t* name = nullptr;
    const CLSID* classId = nullptr;
    Creator create = nullptr;

    /// Null for a class that is not a filter.
    const AMOVIESETUP_FILTER* setup = nullptr;
};

/// All the COM classes of a library. The entries live as long as the library.
using ClassTable = std::span<const CFactoryTemplate>;

/// The body of DllGetClassObject: a factory for one of the classes, or CLASS_E_CLASSNOTAVAILABLE.
HRESULT GetClassObject(ClassTable classes, REFCLSID classId, REFIID iid, void** object);

} // namespace NuvrelExt::DXPlugin
