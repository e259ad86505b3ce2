// An exported entry of the library.
// expect: DllRegisterServer runs outside CatchAll

STDAPI DllRegisterServer()
{
    return RegisterServer(GetClassTable());
}
