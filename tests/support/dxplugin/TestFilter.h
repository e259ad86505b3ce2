#pragma once

#include "dxplugin/base/filter/BasePin.h"

#include <vector>

namespace NuvrelExt::DXPlugin::Testing
{

/// Holds a filter's lock in a base class, so that it exists before CBaseFilter does.
struct FilterLockHolder
{
    CCritSec ownLock;
};

/// A filter with a lock of its own, whose pins are those that the deriving class lists.
class CTestFilter : private FilterLockHolder, public CBaseFilter
{
protected:
    explicit CTestFilter(std::vector<CBasePin*> pins, IUnknown* outer = nullptr, REFCLSID classId = CLSID_NULL)
        : CBaseFilter(outer, ownLock, classId), pins(std::move(pins))
    {
    }

private:
    int GetPinCount() override { return static_cast<int>(pins.size()); }
    CBasePin* GetPin(int index) override { return index >= 0 && index < GetPinCount() ? pins[index] : nullptr; }

    const std::vector<CBasePin*> pins;
};

} // namespace NuvrelExt::DXPlugin::Testing
