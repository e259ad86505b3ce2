// Feeds arbitrary text to everything that decodes it, and holds the number readers to the C library's results.

#include "foundation/text/BinaryCodecs.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/XmlEscaping.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace Nuvrel::Core;

namespace
{
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckCodecs(const std::string& text)
{
    const int length = static_cast<int>(text.size());
    // Both buffers get exactly the size announced for this length, so a decoder that writes more
    // overruns the heap block, which a sanitizer reports.
    std::vector<char> hex(HexDecodedSize(length));
    std::vector<char> base32(Base32DecodedSize(length));
    Require(HexDecode(hex.data(), text.data(), length) == std::ssize(hex));
    Require(Base32Decode(base32.data(), text.data(), length) <= std::ssize(base32));

    const auto base64 = Base64Decode(text);
    // Rejected text must report size 0, the same as text that decodes to nothing.
    Require(Base64DecodedSize(text) == (base64 ? std::ssize(*base64) : 0));
    Require(Base64Decode(Base64Encode(text.data(), length)) == std::vector<unsigned char>(text.begin(), text.end()));
}

void CheckEscaping(const CCharString& text)
{
    Require(XmlUnescape(text.GetCString()).GetLength() <= text.GetLength());
    const CCharString escaped = XmlEscape(text);
    if (text.FindString("&#x") == notFound)
        Require(XmlUnescape(escaped.GetCString()) == text);
}

// Both readers must consume as many characters as the C library does. With no number at the start,
// strtoll leaves stop at text and returns 0, so ParseInteger must return 0 and store 0.
void CheckNumbers(const char* text)
{
    char* stop = nullptr;
    int integer = 0;
    const long long expectedInteger = std::strtoll(text, &stop, 0);
    Require(ParseInteger(text, integer, 0) == stop - text);
    // Out-of-range values saturate: "3000000000" fits a long long but must be read as 2147483647.
    Require(integer == std::clamp<long long>(expectedInteger, INT_MIN, INT_MAX));

    double real = 0;
    // This overwrites stop, so the integer checks have to come first.
    const double expectedReal = std::strtod(text, &stop);
    const int consumed = ParseReal(text, real);

    // Libraries differ in the corners of the hexadecimal notation.
    if (CTextView(text).find_first_of("xX") == CTextView::npos)
        Require(consumed == stop - text && (std::isnan(real) ? std::isnan(expectedReal) : real == expectedReal));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The copy adds the terminating zero that raw input lacks. The codecs see all bytes, the other
    // checks only those before the first zero.
    const std::string text(data, data + size);
    CheckCodecs(text);
    CheckEscaping(text.c_str());
    CheckNumbers(text.c_str());
    return 0;
}
