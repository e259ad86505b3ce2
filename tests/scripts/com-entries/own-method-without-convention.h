// A method of one of our interfaces, reached through a template's arguments, written without the calling convention.
// expect: CExample::GetTitle is a COM method without its calling convention

struct IExampleList : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE GetTitle(char* buffer, int size) = 0;
};

class CExample final : public TStandaloneObject<CExample, IExampleList>
{
public:
    HRESULT GetTitle(char* buffer, int size) override;
};
