// A method of one of the platform's interfaces, written without the calling convention.
// expect: CExample::GetClassID is a COM method without its calling convention

class CExample final : public CUnknown, public IPersist
{
public:
    HRESULT GetClassID(CLSID* result) override
    {
        *result = classId;
        return S_OK;
    }
};
