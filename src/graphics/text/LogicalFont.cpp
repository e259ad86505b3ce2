/*
 * Translates between font descriptions and GDI's LOGFONTA. One table serves both directions for
 * quality, and angles change between degrees and tenths of a degree. Reading a font back keeps
 * only what a description holds, so its character set and precisions are lost.
 */
#include "graphics/text/LogicalFont.h"

#include "foundation/numeric/Saturate.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Nuvrel::Graphics
{

namespace
{

/// GDI counts angles in tenths of a degree.
constexpr double unitsPerDegree = 10.0;

struct CQualityName
{
    EFontQuality quality;
    BYTE native;
};

constexpr std::array qualityNames{CQualityName{EFontQuality::AntiAliased, ANTIALIASED_QUALITY},
                                  CQualityName{EFontQuality::ClearType, CLEARTYPE_QUALITY},
                                  CQualityName{EFontQuality::NonAntiAliased, NONANTIALIASED_QUALITY}};

BYTE ToNativeQuality(EFontQuality quality)
{
    const auto found = std::ranges::find(qualityNames, quality, &CQualityName::quality);
    // Default has no row in the table, so it arrives here by not being found.
    return found == qualityNames.end() ? DEFAULT_QUALITY : found->native;
}

EFontQuality FromNativeQuality(BYTE native)
{
    const auto found = std::ranges::find(qualityNames, native, &CQualityName::native);
    // Other native values, such as PROOF_QUALITY, become Default and do not survive a round trip.
    return found == qualityNames.end() ? EFontQuality::Default : found->quality;
}

float GetEscapement(const LOGFONTA& font)
{
    // The divisor is a double, so fractions survive: 455 gives 45.5 degrees.
    return static_cast<float>(font.lfEscapement / unitsPerDegree);
}

} // namespace

LOGFONTA ToLogicalFont(const IFontDescription& description)
{
    // Fields not set below stay zero; for lfCharSet that is ANSI_CHARSET.
    LOGFONTA font{};
    // Copies at most 31 characters and writes no terminator; the zeroed structure supplies it.
    std::string_view(description.GetFaceName()).copy(font.lfFaceName, LF_FACESIZE - 1);
    font.lfWidth = description.GetWidth();
    font.lfHeight = description.GetHeight();
    font.lfWeight = description.GetWeight();
    font.lfQuality = ToNativeQuality(description.GetQuality());
    font.lfItalic = description.IsItalic();
    font.lfUnderline = description.IsUnderline();
    font.lfStrikeOut = description.IsStrikeOut();
    font.lfEscapement = Core::SaturateToInt(description.GetEscapement() * unitsPerDegree + 0.5);
    // GDI holds the angles of baseline and characters separately; equal values turn the letters
    // with their line.
    font.lfOrientation = font.lfEscapement;
    font.lfOutPrecision = OUT_STRING_PRECIS;
    font.lfClipPrecision = CLIP_STROKE_PRECIS;
    return font;
}

CFontDescription DescribeFont(HFONT font)
{
    CFontDescription description;
    LOGFONTA native{};
    // When the font cannot be read, the description is returned as constructed.
    if (GetObjectA(font, sizeof native, &native))
    {
        native.lfFaceName[LF_FACESIZE - 1] = '\0';
        description.SetFaceName(native.lfFaceName);
        description.SetWidth(native.lfWidth);
        description.SetHeight(native.lfHeight);
        description.SetWeight(native.lfWeight);
        description.SetQuality(FromNativeQuality(native.lfQuality));
        description.SetItalic(native.lfItalic == TRUE);
        description.SetUnderline(native.lfUnderline == TRUE);
        description.SetStrikeOut(native.lfStrikeOut == TRUE);
        description.SetEscapement(GetEscapement(native));
    }
    return description;
}

float GetSelectedEscapement(HDC context)
{
    LOGFONTA native{};
    // A font that cannot be read counts as unrotated.
    return GetObjectA(GetCurrentObject(context, OBJ_FONT), sizeof native, &native) ? GetEscapement(native) : 0.0f;
}

} // namespace Nuvrel::Graphics
