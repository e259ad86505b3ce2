// A method whose calling convention names its type, as IsSilent's does.
// expect: CExample::IsSilent runs outside CatchAll

STDMETHODIMP_(BOOL) CExample::IsSilent()
{
    return ReadFlag() ? TRUE : FALSE;
}
