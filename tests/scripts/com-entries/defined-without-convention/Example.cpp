// Hands the call to the base class and returns its result unchanged.
HRESULT CExample::Pause()
{
    return CBaseFilter::Pause();
}
