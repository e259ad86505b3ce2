#pragma once

#include "dxplugin/base/DirectShow.h"

#include <span>

namespace NuvrelExt::DXPlugin
{

/// What the filter mapper is told about one pin.
struct AMOVIESETUP_PIN
{
    const wchar_t* name = nullptr;
    bool rendered = false;
    bool output = false;
    bool mayHaveNoInstance = false;
    bool mayHaveManyInstances = false;
    const CLSID* connectsToFilter = &CLSID_NULL;
    const wchar_t* connectsToPin = nullptr;
    std::span<const REGPINTYPES> mediaTypes = {};
};

/// What the filter mapper is told about a filter. It refers to data that lives as long as the library.
struct AMOVIESETUP_FILTER
{
    const CLSID* classId = nullptr;
    const wchar_t* name = nullptr;
    DWORD merit = MERIT_DO_NOT_USE;
    std::span<const AMOVIESETUP_PIN> pins = {};
};

/// Lists the filter among the system's DirectShow filters, replacing an earlier entry.
HRESULT RegisterWithFilterMapper(const AMOVIESETUP_FILTER& setup);

/// Takes the filter off that list. It is no error if it was not there.
HRESULT UnregisterFromFilterMapper(const AMOVIESETUP_FILTER& setup);

} // namespace NuvrelExt::DXPlugin
