// An export whose definition does not carry the calling convention, and so escapes the scan.
// expect: DllCanUnloadNow is exported, but no definition of it with STDAPI was found

HRESULT DllCanUnloadNow()
{
    return ModuleUse::CanUnloadNow();
}
