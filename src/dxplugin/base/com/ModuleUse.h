#pragma once

#include "dxplugin/base/com/Com.h"

/// The counts that keep the library loaded: its live COM objects, and the locks that hosts take through a class
/// factory. Any thread may call these.
namespace NuvrelExt::DXPlugin::ModuleUse
{

void AddObject();
void RemoveObject();

void AddLock();

/// Fails, and changes nothing, when no lock is held.
bool RemoveLock();

/// The answer of DllCanUnloadNow: S_OK when no object is alive and no lock is held, otherwise S_FALSE.
HRESULT CanUnloadNow();

} // namespace NuvrelExt::DXPlugin::ModuleUse
