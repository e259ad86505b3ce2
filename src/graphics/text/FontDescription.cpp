/*
 * Stores the look of a font and notifies listeners when it changes. The setters, Assign and
 * ResetToDefaults all go through Change, which compares before it writes. Equality and hashing
 * read through the interface, so they work for other implementations too.
 */
#include "graphics/text/FontDescription.h"

#include <cmath>
#include <string_view>

namespace Nuvrel::Graphics
{

CFontDescription::CFontDescription(const IFontDescription& source) : fields(ReadFields(source)) {}

// The event provider is left out of the initialisers, so the copy starts with one of its own and
// no listeners.
CFontDescription::CFontDescription(const CFontDescription& source) : IFontDescription(), fields(source.fields) {}

CFontDescription::CFields CFontDescription::ReadFields(const IFontDescription& source)
{
    return {.faceName = source.GetFaceName(),
            .width = source.GetWidth(),
            .height = source.GetHeight(),
            .quality = source.GetQuality(),
            .weight = source.GetWeight(),
            .italic = source.IsItalic(),
            .underline = source.IsUnderline(),
            .strikeOut = source.IsStrikeOut(),
            .escapement = source.GetEscapement()};
}

// The event fires after the field is written, so listeners already read the new value. An equal
// value causes neither a write nor an event.
template <class T>
void CFontDescription::Change(T& field, T value)
{
    if (field != value)
    {
        field = std::move(value);
        changed.Notify();
    }
}

void CFontDescription::Assign(const IFontDescription& source)
{
    // All fields are compared and replaced as one value, so several differences still give a
    // single event.
    Change(fields, ReadFields(source));
}

void CFontDescription::ResetToDefaults()
{
    Change(fields, CFields());
}

void CFontDescription::SetFaceName(const char* name)
{
    Change(fields.faceName, std::string(name ? name : ""));
}

void CFontDescription::SetWidth(int width)
{
    Change(fields.width, width);
}

void CFontDescription::SetHeight(int height)
{
    Change(fields.height, height);
}

void CFontDescription::SetQuality(EFontQuality quality)
{
    Change(fields.quality, quality);
}

void CFontDescription::SetWeight(int weight)
{
    Change(fields.weight, weight);
}

void CFontDescription::SetItalic(bool italic)
{
    Change(fields.italic, italic);
}

void CFontDescription::SetUnderline(bool underline)
{
    Change(fields.underline, underline);
}

void CFontDescription::SetStrikeOut(bool strikeOut)
{
    Change(fields.strikeOut, strikeOut);
}

void CFontDescription::SetEscapement(float degrees)
{
    // With a NaN, a description would not equal itself, and a manager could never find its font again.
    Change(fields.escapement, std::isfinite(degrees) ? degrees : 0.0f);
}

bool FontDescriptionsEqual(const IFontDescription& first, const IFontDescription& second)
{
    return CFontDescription::ReadFields(first) == CFontDescription::ReadFields(second);
}

// Descriptions that differ just in size or weight share a hash, so a match must be confirmed with
// FontDescriptionsEqual.
std::uint32_t HashFontDescription(const IFontDescription& description)
{
    constexpr std::uint32_t multiplier = 5;
    std::uint32_t hash = 0;
    for (const char character : std::string_view(description.GetFaceName()))
    {
        // For "Ab" the hash is 65 * 5 + 98 = 423; long names wrap around modulo 2^32. The cast to
        // signed char gives bytes above 127 the same result whether or not plain char is signed.
        hash = hash * multiplier + static_cast<std::uint32_t>(static_cast<signed char>(character));
    }
    return hash;
}

} // namespace Nuvrel::Graphics
