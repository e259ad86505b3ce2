#include "foundation/text/BinaryCodecs.h"

#include "foundation/numeric/Saturate.h"
#include "foundation/text/TextUtilities.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <numeric>
#include <string>

namespace Nuvrel::Core
{
namespace
{
constexpr char padding = '=';

enum class LetterCase
{
    Matters,
    Ignored
};

/// An encoding that cuts groups of whole bytes into digits of a few bits each, most significant first.
class CRadixCodec
{
public:
    constexpr CRadixCodec(std::string_view digits, LetterCase letterCase)
        : alphabet(digits), digitBits(std::countr_zero(digits.size())),
          groupBytes(std::lcm(digitBits, CHAR_BIT) / CHAR_BIT), groupDigits(groupBytes * CHAR_BIT / digitBits)
    {
        for (std::size_t value = 0; value < alphabet.size(); ++value)
        {
            const char digit = alphabet[value];
            const char variant = letterCase == LetterCase::Ignored ? ToLowerAscii(digit) : digit;
            digitValues[static_cast<unsigned char>(digit)] = static_cast<unsigned char>(value);
            digitValues[static_cast<unsigned char>(variant)] = static_cast<unsigned char>(value);
        }
    }

    int GetEncodedSize(int byteCount) const
    {
        const std::int64_t groups = (std::int64_t{std::max(byteCount, 0)} + groupBytes - 1) / groupBytes;
        return NarrowToInt(groups * groupDigits);
    }

    bool IsWholeGroups(int length) const { return length >= 0 && length % groupDigits == 0; }
    int GetDecodingRoom(int length) const { return IsWholeGroups(length) ? length / groupDigits * groupBytes : 0; }

    int GetDecodedSize(const char* text, int length) const
    {
        int size = 0;
        for (int position = 0; IsWholeGroups(length) && position < length; position += groupDigits)
            size += CountBytesOfGroup(text + position);
        return size;
    }

    int Encode(char* output, const void* bytes, int byteCount) const
    {
        if (!output || !bytes)
            return 0;

        const auto* input = static_cast<const unsigned char*>(bytes);
        for (int remaining = byteCount; remaining > 0; remaining -= groupBytes)
        {
            const int taken = std::min(remaining, groupBytes);
            EncodeGroup(output, input, taken);
            input += taken;
            output += groupDigits;
        }
        return GetEncodedSize(byteCount);
    }

    /// Writes every group in full, and lets the next one overwrite the bytes that stand for padding.
    int Decode(void* output, const char* text, int length) const
    {
        if (!output || !text || !IsWholeGroups(length))
            return 0;

        int size = 0;
        for (int position = 0; position < length; position += groupDigits)
        {
            DecodeGroup(static_cast<unsigned char*>(output) + size, text + position);
            size += CountBytesOfGroup(text + position);
        }
        return size;
    }

private:
    void EncodeGroup(char* output, const unsigned char* input, int byteCount) const
    {
        std::uint64_t bits = 0;
        for (int index = 0; index < groupBytes; ++index)
            bits = (bits << CHAR_BIT) | (index < byteCount ? input[index] : 0u);

        for (int index = groupDigits - 1; index >= 0; --index, bits >>= digitBits)
            output[index] = index * digitBits < byteCount * CHAR_BIT ? alphabet[bits & (alphabet.size() - 1)] : padding;
    }

    void DecodeGroup(unsigned char* output, const char* group) const
    {
        std::uint64_t bits = 0;
        for (int index = 0; index < groupDigits; ++index)
            bits = (bits << digitBits) | digitValues[static_cast<unsigned char>(group[index])];

        for (int index = groupBytes - 1; index >= 0; --index, bits >>= CHAR_BIT)
            output[index] = static_cast<unsigned char>(bits);
    }

    /// A group holds at least one byte, so its first two digits are never padding.
    int CountBytesOfGroup(const char* group) const
    {
        constexpr int fewestDigits = 2;
        int digits = groupDigits;
        while (digits > fewestDigits && group[digits - 1] == padding)
            --digits;
        return digits * digitBits / CHAR_BIT;
    }

    std::string_view alphabet;
    int digitBits;
    int groupBytes;
    int groupDigits;
    std::array<unsigned char, UCHAR_MAX + 1> digitValues{}; ///< What is not a digit reads as 0.
};

constexpr CRadixCodec hex("0123456789ABCDEF", LetterCase::Ignored);
constexpr CRadixCodec base32("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567", LetterCase::Ignored);
constexpr CRadixCodec base64("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", LetterCase::Matters);
} // namespace

int HexEncodedSize(int byteCount)
{
    return hex.GetEncodedSize(byteCount);
}

int HexEncode(char* output, const void* bytes, int byteCount)
{
    return hex.Encode(output, bytes, byteCount);
}

int HexDecodedSize(int length)
{
    return hex.GetDecodingRoom(length);
}

int HexDecode(void* output, const char* text, int length)
{
    return hex.Decode(output, text, length);
}

int Base32EncodedSize(int byteCount)
{
    return base32.GetEncodedSize(byteCount);
}

int Base32Encode(char* output, const void* bytes, int byteCount)
{
    return base32.Encode(output, bytes, byteCount);
}

int Base32DecodedSize(int length)
{
    return base32.GetDecodingRoom(length);
}

int Base32Decode(void* output, const char* text, int length)
{
    return base32.Decode(output, text, length);
}

CCharString Base64Encode(const void* bytes, int byteCount)
{
    std::string text(static_cast<std::size_t>(bytes ? base64.GetEncodedSize(byteCount) : 0), '\0');
    base64.Encode(text.data(), bytes, byteCount);
    return text;
}

int Base64DecodedSize(CTextView text)
{
    return base64.GetDecodedSize(text.data(), text.GetLength());
}

std::optional<std::vector<unsigned char>> Base64Decode(CTextView text)
{
    if (text.IsNull() || !base64.IsWholeGroups(text.GetLength()))
        return std::nullopt;

    std::vector<unsigned char> bytes(static_cast<std::size_t>(base64.GetDecodingRoom(text.GetLength())));
    bytes.resize(static_cast<std::size_t>(base64.Decode(bytes.data(), text.data(), text.GetLength())));
    return bytes;
}
} // namespace Nuvrel::Core
