// The four functions through which the system and its hosts reach a COM server in a library.

#include "dxplugin/base/com/ModuleUse.h"
#include "dxplugin/registration/Registration.h"

using namespace NuvrelExt::DXPlugin;

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object)
{
    return CatchAll([&] { return GetClassObject(GetClassTable(), classId, iid, object); });
}

STDAPI DllCanUnloadNow()
{
    return CatchAll([] { return ModuleUse::CanUnloadNow(); });
}

STDAPI DllRegisterServer()
{
    return CatchAll([] { return RegisterServer(GetClassTable()); });
}

STDAPI DllUnregisterServer()
{
    return CatchAll([] { return UnregisterServer(GetClassTable()); });
}
