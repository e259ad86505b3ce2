/*
 * Checks the stream format of CPersistStream with a class that stores a single character. Save
 * writes a text header, eleven decimal digits of version and a space in UTF-16, and then calls
 * WriteToStream; Load checks that header before ReadFromStream gets the data.
 */
#include "dxplugin/base/com/PersistStream.h"
#include "dxplugin/base/com/Unknown.h"
#include "support/dxplugin/ComTest.h"
#include "support/dxplugin/MemoryStream.h"

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

class CStoredLetter final : public CUnknown, public CPersistStream
{
public:
    explicit CStoredLetter(DWORD version = 0) : CPersistStream(version) {}

    NUVREL_DELEGATING_UNKNOWN
    using CPersistStream::SetDirty;

    STDMETHODIMP GetClassID(CLSID*) override { return E_NOTIMPL; }
    // Counts only the object's own 2 bytes; GetSizeMax adds the header.
    ULONG SizeMax() override { return sizeof letter; }
    HRESULT WriteToStream(IStream& stream) override { return WriteExactly(stream, &letter, 2) ? S_OK : E_FAIL; }
    HRESULT ReadFromStream(IStream& stream) override { return ReadExactly(stream, &letter, 2) ? S_OK : E_FAIL; }

    char16_t letter = u'a';
};

Bytes ToBytes(std::u16string_view text)
{
    // The view leaves out the literal's closing null, so only the visible characters are compared.
    const auto bytes = std::as_bytes(std::span(text));
    return {bytes.begin(), bytes.end()};
}

using PersistStreamTest = ComTest;

TEST_F(PersistStreamTest, DataFollowsTheVersionInElevenDigits)
{
    // The largest 32-bit version has ten digits and still gets one leading zero.
    for (const auto& [version, expected] : {std::pair{0u, u"00000000000 a"}, {4294967295u, u"04294967295 a"}})
    {
        CStoredLetter stored(version);
        const TComPtr<IStream> stream = MakeMemoryStream();
        ULARGE_INTEGER size{};
        EXPECT_EQ(stored.Save(stream.Get(), TRUE), S_OK);
        EXPECT_EQ(GetContents(*stream), ToBytes(expected));
        EXPECT_EQ(stored.GetSizeMax(&size), S_OK);
        // Eleven digits, a space and the letter make 13 characters of 2 bytes each.
        EXPECT_EQ(size.QuadPart, 26u);
    }
}

TEST_F(PersistStreamTest, LoadNeedsAWholeAndWellFormedHeader)
{
    CStoredLetter stored;
    // In turn: nothing at all, a header cut short, a full header without data, a letter among the
    // digits, and a zero where the space belongs.
    for (const auto* damaged : {u"", u"00000", u"00000000000 ", u"0000x000000 b", u"000000000000b"})
        EXPECT_EQ(stored.Load(MakeMemoryStream(ToBytes(damaged)).Get()), E_FAIL);
    EXPECT_EQ(stored.letter, u'a');

    // The stored version, 7, need not equal the object's own, 0.
    EXPECT_EQ(stored.Load(MakeMemoryStream(ToBytes(u"00000000007 b")).Get()), S_OK);
    EXPECT_EQ(stored.letter, u'b');

    EXPECT_EQ(stored.Load(nullptr), E_POINTER);
    EXPECT_EQ(stored.Save(nullptr, TRUE), E_POINTER);
    EXPECT_EQ(stored.GetSizeMax(nullptr), E_POINTER);
}

TEST_F(PersistStreamTest, OnlyASaveForGoodClearsTheDirtyFlag)
{
    CStoredLetter stored;
    stored.SetDirty();
    // FALSE asks for a copy that leaves the object marked as changed.
    stored.Save(MakeMemoryStream().Get(), FALSE);
    EXPECT_EQ(stored.IsDirty(), S_OK);
    stored.Save(MakeMemoryStream().Get(), TRUE);
    EXPECT_EQ(stored.IsDirty(), S_FALSE);
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
