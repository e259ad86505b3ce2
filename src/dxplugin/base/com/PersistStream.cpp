/*
 * Frames the data of a deriving class with a fixed header: saving writes the header and then calls
 * WriteToStream, loading checks the header before ReadFromStream gets the stream. The dirty flag
 * is cleared only after the data itself has gone through, so a failure here never clears it.
 */
#include "dxplugin/base/com/PersistStream.h"

#include <algorithm>
#include <array>

namespace NuvrelExt::DXPlugin
{
namespace
{

struct VersionHeader
{
    std::array<char16_t, 11> digits;
    char16_t space;
};
// The struct goes to the stream as raw bytes, so padding would change the stored format: 11 × 2 +
// 2 = 24.
static_assert(sizeof(VersionHeader) == 24);

VersionHeader MakeHeader(DWORD version)
{
    VersionHeader header{.digits = {}, .space = u' '};
    // Filled from the last digit backwards, which leaves leading zeros: 120 becomes 00000000120.
    // Eleven places hold any DWORD, whose largest value has ten digits.
    for (auto digit = header.digits.rbegin(); digit != header.digits.rend(); ++digit, version /= 10)
        *digit = static_cast<char16_t>(u'0' + version % 10);
    return header;
}

// Checks the form alone; the version number itself is not compared with anything.
bool IsWellFormed(const VersionHeader& header)
{
    const auto isDigit = [](char16_t character) { return character >= u'0' && character <= u'9'; };
    return std::ranges::all_of(header.digits, isDigit) && header.space == u' ';
}

} // namespace

STDMETHODIMP CPersistStream::IsDirty()
{
    return CatchAll([&] { return dirty ? S_OK : S_FALSE; });
}

STDMETHODIMP CPersistStream::Load(IStream* stream)
{
    return CatchAll([&] {
        if (!stream)
            return E_POINTER;

        VersionHeader header;
        if (!ReadExactly(*stream, &header, sizeof header) || !IsWellFormed(header))
            return E_FAIL;

        const HRESULT result = ReadFromStream(*stream);
        if (SUCCEEDED(result))
            dirty = false;
        return result;
    });
}

STDMETHODIMP CPersistStream::Save(IStream* stream, BOOL clearDirty)
{
    return CatchAll([&] {
        if (!stream)
            return E_POINTER;

        const VersionHeader header = MakeHeader(softwareVersion);
        if (!WriteExactly(*stream, &header, sizeof header))
            return E_FAIL;

        const HRESULT result = WriteToStream(*stream);
        if (SUCCEEDED(result) && clearDirty)
            dirty = false;
        return result;
    });
}

STDMETHODIMP CPersistStream::GetSizeMax(ULARGE_INTEGER* size)
{
    return CatchAll([&] {
        if (!size)
            return E_POINTER;

        size->QuadPart = sizeof(VersionHeader) + SizeMax();
        return S_OK;
    });
}

bool ReadExactly(IStream& stream, void* data, ULONG size)
{
    ULONG read = 0;
    // A stream may report success after fewer bytes, for instance at its end, so the count must
    // match too.
    return SUCCEEDED(stream.Read(data, size, &read)) && read == size;
}

bool WriteExactly(IStream& stream, const void* data, ULONG size)
{
    ULONG written = 0;
    return SUCCEEDED(stream.Write(data, size, &written)) && written == size;
}

} // namespace NuvrelExt::DXPlugin
