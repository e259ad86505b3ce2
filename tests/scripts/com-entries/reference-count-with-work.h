// An AddRef that does more than count is no longer exempt.
// expect: AddRef runs outside CatchAll

class CExample : public IUnknown
{
public:
    STDMETHODIMP_(ULONG) AddRef() override
    {
        log.push_back("AddRef");
        return ++references;
    }
};
