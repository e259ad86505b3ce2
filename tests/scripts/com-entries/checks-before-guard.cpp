// A method that checks its arguments before its guard, where a throwing check would reach the host.
// expect: CExample::GetClassID runs outside CatchAll

STDMETHODIMP CExample::GetClassID(CLSID* result)
{
    if (!result)
        return E_POINTER;
    return CatchAll([&] {
        *result = classId;
        return S_OK;
    });
}
