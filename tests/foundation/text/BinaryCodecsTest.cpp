/*
 * Checks the hex, base32 and base64 codecs against known vectors, by round trips and with
 * malformed input. Hex and base32 write into memory that the caller has sized, so a small adapter
 * pairs each size function with its codec and gives both the same shape. Base64 returns its own
 * containers and is called directly.
 */
#include "foundation/text/BinaryCodecs.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Nuvrel::Core
{
namespace
{
using Bytes = std::vector<unsigned char>;

/// A codec that writes into the caller's memory, which is sized exactly so that the sanitizer sees an overrun.
struct BufferCodec
{
    int (*encodedSize)(int);
    int (*encode)(char*, const void*, int);
    int (*decodedSize)(int);
    int (*decode)(void*, const char*, int);

    std::string Encode(const Bytes& bytes) const
    {
        // The size function is trusted for the allocation, and the text is then cut to the count
        // that encode() returns.
        std::vector<char> text(encodedSize(std::ssize(bytes)));
        return {text.begin(), text.begin() + encode(text.data(), bytes.data(), std::ssize(bytes))};
    }

    Bytes Decode(CTextView text) const
    {
        Bytes bytes(decodedSize(text.GetLength()));
        // The decoded size can only be an upper bound where padding is involved: eight base32
        // characters hold up to 5 bytes, yet "MY======" yields one. The count from decode() trims
        // the rest.
        bytes.resize(decode(bytes.data(), text.data(), text.GetLength()));
        return bytes;
    }
};

constexpr BufferCodec hex{HexEncodedSize, HexEncode, HexDecodedSize, HexDecode};
constexpr BufferCodec base32{Base32EncodedSize, Base32Encode, Base32DecodedSize, Base32Decode};

TEST(BinaryCodecs, MatchTheVectorsOfRfc4648)
{
    const struct
    {
        std::string_view plain;
        const char* hex;
        const char* base32;
        const char* base64;
    } cases[] = {{"", "", "", ""},
                 {"f", "66", "MY======", "Zg=="},
                 {"fo", "666F", "MZXQ====", "Zm8="},
                 {"foo", "666F6F", "MZXW6===", "Zm9v"},
                 {"foob", "666F6F62", "MZXW6YQ=", "Zm9vYg=="},
                 {"fooba", "666F6F6261", "MZXW6YTB", "Zm9vYmE="},
                 {"foobar", "666F6F626172", "MZXW6YTBOI======", "Zm9vYmFy"}};

    // Both directions are checked for each row. In the last, 6 bytes are 48 bits, which take ten
    // base32 digits and are padded to 16 characters.
    for (const auto& test : cases)
    {
        const Bytes bytes(test.plain.begin(), test.plain.end());
        EXPECT_EQ(hex.Encode(bytes), test.hex);
        EXPECT_EQ(base32.Encode(bytes), test.base32);
        EXPECT_EQ(Base64Encode(bytes.data(), std::ssize(bytes)), test.base64);
        EXPECT_EQ(hex.Decode(test.hex), bytes);
        EXPECT_EQ(base32.Decode(test.base32), bytes);
        EXPECT_EQ(Base64Decode(test.base64), bytes);
        // Exact, unlike a bound: the padding is taken into account, so "Zg==" gives 1.
        EXPECT_EQ(Base64DecodedSize(test.base64), std::ssize(bytes));
    }
}

TEST(BinaryCodecs, CarryEveryByteValue)
{
    Bytes bytes(256);
    std::iota(bytes.begin(), bytes.end(), 0);

    EXPECT_EQ(hex.Decode(hex.Encode(bytes)), bytes);
    EXPECT_EQ(base32.Decode(base32.Encode(bytes)), bytes);
    EXPECT_EQ(Base64Decode(Base64Encode(bytes.data(), std::ssize(bytes))), bytes);
    // The digits are 62, 63, 62, 63; their 24 bits regroup into FB FF BF, which covers the two
    // characters that are not alphanumeric.
    EXPECT_EQ(Base64Decode("+/+/"), (Bytes{0xFB, 0xFF, 0xBF}));
}

TEST(BinaryCodecs, HexAndBase32TakeLowerCase)
{
    EXPECT_EQ(hex.Decode("00ab"), (Bytes{0x00, 0xAB}));
    EXPECT_EQ(base32.Decode("my======"), Bytes{'f'});
}

TEST(BinaryCodecs, RefuseWrongLengthsButNotWrongCharacters)
{
    unsigned char output[8]{};
    EXPECT_EQ(HexDecode(output, "ABC", 3), 0);
    EXPECT_EQ(HexDecode(output, nullptr, 2), 0);
    EXPECT_EQ(Base32Decode(output, "MZXW6YTBO", 9), 0);
    // The refused calls have written nothing into the buffer.
    EXPECT_EQ(output[0], 0);
    EXPECT_EQ(Base64Decode("Zm9vY"), std::nullopt);
    EXPECT_EQ(Base64Decode(nullptr), std::nullopt);

    // Characters outside the alphabet are not reported. Only the number of bytes is checked, so
    // callers who need strict input must test it themselves.
    EXPECT_EQ(hex.Decode("\xFF=").size(), 1u);
    EXPECT_EQ(Base64Decode("====\xFF!=?")->size(), 4u);
    // Padding ends its own group of four, not the whole text: "Zg==" gives f, and "Zm8=" then adds
    // fo.
    EXPECT_EQ(Base64Decode("Zg==Zm8="), (Bytes{'f', 'f', 'o'}));
}
} // namespace
} // namespace Nuvrel::Core
