// A body whose end cannot be found.
// expect: is never closed

STDMETHODIMP CExample::Stop()
{
    return CatchAll([&] { return S_OK; });
