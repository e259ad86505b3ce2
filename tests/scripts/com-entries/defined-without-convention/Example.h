// A method declared with its calling convention and defined without it, which the compiler accepts on 64 bits.
// expect: CExample::Pause is declared as a COM method, but no definition of it carries the calling convention

class CExample final : public CBaseFilter
{
public:
    STDMETHODIMP Pause() override;
};
