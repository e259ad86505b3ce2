#include "datamodel/text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace Nuvrel::DataModel::Objects
{
namespace
{
constexpr int maxLength = 511;
constexpr std::size_t maxFieldDigits = 3;

/// A format, cut around its first conversion of a double.
struct CParsedFormat
{
    std::string before;
    std::string conversion;
    std::string after;
    bool hasStrayPercent = false;
};

/// Drops at most `limit` leading characters that are among `characters`, and tells whether there was one.
bool Skip(std::string_view& text, std::string_view characters, std::size_t limit)
{
    const std::size_t count = std::min({text.find_first_not_of(characters), text.size(), limit});
    text.remove_prefix(count);
    return count > 0;
}

/// The length of the conversion of a double that the text starts with; 0 if there is none.
std::size_t MeasureConversion(std::string_view text)
{
    constexpr std::string_view digits = "0123456789";
    std::string_view rest = text;
    if (!Skip(rest, "%", 1))
    {
        return 0;
    }
    Skip(rest, "-+ #0", rest.size());
    Skip(rest, digits, maxFieldDigits);
    if (Skip(rest, ".", 1))
    {
        Skip(rest, digits, maxFieldDigits);
    }
    Skip(rest, "l", 1);
    return Skip(rest, "aAeEfFgG", 1) ? text.size() - rest.size() : 0;
}

CParsedFormat Parse(std::string_view format)
{
    CParsedFormat parsed;
    while (!format.empty())
    {
        const bool converted = !parsed.conversion.empty();
        if (const std::size_t length = converted ? 0 : MeasureConversion(format))
        {
            parsed.conversion = format.substr(0, length);
            format.remove_prefix(length);
            continue;
        }
        const bool escaped = format.starts_with("%%");
        parsed.hasStrayPercent |= format.front() == '%' && !escaped;
        (converted ? parsed.after : parsed.before) += format.front();
        format.remove_prefix(escaped ? 2 : 1);
    }
    return parsed;
}

std::string Convert(const std::string& conversion, double value)
{
    std::array<char, maxLength + 1> buffer{};
    std::snprintf(buffer.data(), buffer.size(), conversion.c_str(), value);

    // The C locale is the host's, and what is shown must read back.
    std::ranges::replace(buffer, ',', '.');
    return buffer.data();
}
} // namespace

bool IsNumberFormat(Core::CTextView format)
{
    const CParsedFormat parsed = Parse(format);
    return !parsed.conversion.empty() && !parsed.hasStrayPercent;
}

Core::CCharString PrintNumber(Core::CTextView format, double value)
{
    const CParsedFormat parsed = Parse(format);
    Core::CCharString text = parsed.before + Convert(parsed.conversion, value) + parsed.after;
    text.Truncate(maxLength);
    return text;
}
} // namespace Nuvrel::DataModel::Objects
