#pragma once

#include "dxplugin/base/com/Com.h"

#include <atomic>

namespace NuvrelExt::DXPlugin
{

/// IPersistStream for an object that only has to read and write its own data.
///
/// The data follows a header of 24 bytes: the software version as eleven decimal digits and a space, in UTF-16.
/// The deriving class supplies IUnknown and GetClassID, and whatever locking its data needs.
class CPersistStream : public IPersistStream
{
public:
    STDMETHODIMP IsDirty() override;

    /// A header that is cut short or malformed gives E_FAIL, and ReadFromStream is not called.
    STDMETHODIMP Load(IStream* stream) override;
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;

protected:
    explicit CPersistStream(DWORD softwareVersion = 0) : softwareVersion(softwareVersion) {}
    ~CPersistStream() = default;

    /// Marks the data as changed, until it is loaded or the host saves it for good.
    void SetDirty() { dirty = true; }

    /// An upper bound of the bytes that WriteToStream writes.
    virtual ULONG SizeMax() = 0;
    virtual HRESULT WriteToStream(IStream& stream) = 0;
    virtual HRESULT ReadFromStream(IStream& stream) = 0;

private:
    const DWORD softwareVersion;
    std::atomic<bool> dirty{false};
};

/// Whether exactly `size` bytes could be read.
bool ReadExactly(IStream& stream, void* data, ULONG size);

/// Whether exactly `size` bytes could be written.
bool WriteExactly(IStream& stream, const void* data, ULONG size);

} // namespace NuvrelExt::DXPlugin
