// A guard that does not end the body: what follows it runs unguarded.
// expect: CExample::Stop runs outside CatchAll

STDMETHODIMP CExample::Stop()
{
    const HRESULT result = CatchAll([&] { return StopStreaming(); });
    gate.Close();
    return result;
}
