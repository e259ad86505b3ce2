// A file that cannot be read to its end.
// expect: does not end

STDMETHODIMP CExample::Stop()
{
    return CatchAll([&] { return S_OK; });
}

/* This comment never ends.
