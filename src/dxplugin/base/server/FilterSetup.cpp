/*
 * Adds filters to the system's DirectShow list, or takes them off, through the filter mapper. Both
 * directions enter a COM apartment, create the mapper and name the entry by class identifier in
 * the same category.
 */
#include "dxplugin/base/server/FilterSetup.h"

#include "dxplugin/base/server/Registry.h"

#include <algorithm>
#include <vector>

namespace NuvrelExt::DXPlugin
{
namespace
{

REGFILTERPINS ToMapperPin(const AMOVIESETUP_PIN& pin)
{
    // The result borrows the names and media types of `pin` and must not outlive them.
    return {.strName = const_cast<LPWSTR>(pin.name), // The mapper only reads it.
            .bRendered = pin.rendered,
            .bOutput = pin.output,
            .bZero = pin.mayHaveNoInstance,
            .bMany = pin.mayHaveManyInstances,
            .clsConnectsToFilter = pin.connectsToFilter,
            .strConnectsToPin = pin.connectsToPin,
            .nMediaTypes = static_cast<UINT>(pin.mediaTypes.size()),
            .lpMediaType = pin.mediaTypes.data()};
}

} // namespace

HRESULT RegisterWithFilterMapper(const AMOVIESETUP_FILTER& setup)
{
    // Declared before the mapper, so that the mapper is released before the apartment is left.
    const CComApartment apartment;
    TComPtr<IFilterMapper2> mapper;
    if (const HRESULT result = mapper.Create(CLSID_FilterMapper2); FAILED(result))
        return result;

    // The entry points into this vector, which must keep its size and live until RegisterFilter
    // returns.
    std::vector<REGFILTERPINS> pins(setup.pins.size());
    std::ranges::transform(setup.pins, pins.begin(), ToMapperPin);

    REGFILTER2 entry{};
    entry.dwVersion = 1; // The version whose pins are REGFILTERPINS.
    entry.dwMerit = setup.merit;
    entry.cPins = static_cast<ULONG>(pins.size());
    entry.rgPins = pins.data();
    return mapper->RegisterFilter(*setup.classId, setup.name, nullptr, &CLSID_LegacyAmFilterCategory, nullptr, &entry);
}

HRESULT UnregisterFromFilterMapper(const AMOVIESETUP_FILTER& setup)
{
    const CComApartment apartment;
    TComPtr<IFilterMapper2> mapper;
    if (const HRESULT result = mapper.Create(CLSID_FilterMapper2); FAILED(result))
        return result;

    // Category and null instance name must match those given to RegisterFilter, or the entry is
    // not found.
    const HRESULT result = mapper->UnregisterFilter(&CLSID_LegacyAmFilterCategory, nullptr, *setup.classId);
    return IsMissingKey(result) ? S_OK : result;
}

} // namespace NuvrelExt::DXPlugin
