/*
 * Makes the fonts that a skin starts from and applies an element's font attributes to a font
 * description. Sizes are first parsed into a number with two flags, then resolved against the
 * font's present height or width. Attributes that are missing leave the value alone, which is how
 * nested elements inherit from the font they are given.
 */
#include "skinui/factory/FontAttributes.h"

#include "SkinEngine/parser/AttributeReaders.h"
#include "foundation/numeric/Saturate.h"
#include "foundation/text/NumberText.h"
#include "graphics/text/FontManager.h"
#include "gui/controls/Tooltip.h"
#include "gui/toplevel/FrameWindow.h"

#include <algorithm>
#include <optional>

namespace Nuvrel::AppEngine
{

using Graphics::CSharedFont;
using Graphics::EFontQuality;
using Graphics::IFontDescription;

namespace
{

using Attributes = Containers::IConstNamedAttributes;

constexpr int normalWeight = 400;
constexpr int boldWeight = 700;

constexpr TKeyword<int> weights[] = {{"bold", boldWeight}, {"normal", normalWeight}};
constexpr TKeyword<bool> decorations[] = {{"underline", true}, {"none", false}};
constexpr TKeyword<bool> styles[] = {{"italic", true}, {"normal", false}};
constexpr TKeyword<EFontQuality> qualities[] = {{"cleartype", EFontQuality::ClearType},
                                                {"anti_alias", EFontQuality::AntiAliased},
                                                {"no_anti_alias", EFontQuality::NonAntiAliased},
                                                {"default", EFontQuality::Default}};

/// A size as a skin writes it: "12", "150%", "+2".
struct CFontLength
{
    int number;
    bool isPercentage;
    bool isDifference;

    // The product is taken in 64 bits, so a large length cannot overflow before the division. The
    // division drops the fraction: 150% of 15 is 22.
    int GetShareOf(int length) const { return Core::NarrowToInt(std::int64_t{length} * number / 100); }

    // For a length of 12, "14" gives 14, "150%" gives 18, "+2" gives 14 and "+50%" gives 18.
    int ApplyTo(int length) const
    {
        const int amount = isPercentage ? GetShareOf(length) : number;
        return isDifference ? Core::SaturatingAdd(length, amount) : amount;
    }
};

std::optional<CFontLength> ReadLength(const Attributes& attributes, const char* name)
{
    const std::string_view text = GetTextAttribute(attributes, name);
    const std::optional<int> number = Core::ReadInteger(text);
    // Text without a readable number counts as no attribute, so callers keep the font's value.
    if (!number)
        return std::nullopt;
    return CFontLength{*number, text.find('%') != text.npos, text.find_first_of("+-") != text.npos};
}

/// Only a percentage keeps the proportions of the font; otherwise the system chooses the width.
void ApplySize(IFontDescription& font, const CFontLength& size)
{
    // The sum is held at 0 or above: "-20" on a height of 12 gives 0, not -8.
    if (size.isDifference)
        font.SetHeight(std::max(Core::SaturatingAdd(font.GetHeight(), size.number), 0));
    else
        font.SetHeight(size.ApplyTo(font.GetHeight()));

    // "150%" turns a font 20 high and 8 wide into 30 by 12, while "30" gives the height 30 and the
    // width 0.
    font.SetWidth(size.isPercentage && !size.isDifference ? size.GetShareOf(font.GetWidth()) : 0);
}

std::unique_ptr<CSharedFont> Share(const IFontDescription& description)
{
    return std::make_unique<CSharedFont>(Graphics::GetFontManager(), description);
}

} // namespace

std::unique_ptr<CSharedFont> MakeDefaultSkinFont()
{
    auto font = Share(Graphics::GetDefaultGUIFontDescription());
    font->SetWeight(normalWeight);
    font->SetUnderline(false);
    return font;
}

std::unique_ptr<CSharedFont> MakeDefaultTooltipFont()
{
    GUI::CFrameWindow frame;
    frame.SetVisible(false);
    // If the hidden window or its content widget cannot be had, a default description serves
    // instead of failing.
    if (!frame.Create(nullptr) || !frame.GetContentWidget())
        return Share(Graphics::CFontDescription());

    GUI::Widgets::CTooltip tooltip;
    tooltip.CreateInWidget(*frame.GetContentWidget());
    // The font is copied while the tooltip still exists; tooltip and frame are destroyed on
    // return, in that order.
    return Share(tooltip.GetFont());
}

void ApplyFontAttributes(IFontDescription& font, const Attributes& attributes)
{
    if (const char* const face = attributes.GetAttribute("font_face"))
        font.SetFaceName(face);
    // "font_size" goes first because it sets both height and width. The two attributes after it
    // then adjust its result: "font_size" 20 with "font_height" "+2" ends at 22.
    if (const auto size = ReadLength(attributes, "font_size"))
        ApplySize(font, *size);
    if (const auto height = ReadLength(attributes, "font_height"))
        font.SetHeight(height->ApplyTo(font.GetHeight()));
    if (const auto width = ReadLength(attributes, "font_width"))
        font.SetWidth(width->ApplyTo(font.GetWidth()));

    // The font's present value is the fallback in these four calls, so a missing attribute changes
    // nothing.
    font.SetWeight(GetKeywordAttribute(attributes, "font_weight", weights, font.GetWeight()));
    font.SetUnderline(GetKeywordAttribute(attributes, "text_decoration", decorations, font.IsUnderline()));
    font.SetItalic(GetKeywordAttribute(attributes, "font_style", styles, font.IsItalic()));
    font.SetQuality(GetKeywordAttribute(attributes, "font_quality", qualities, font.GetQuality()));

    // Unlike a missing attribute, one that is present but unreadable sets the angle to 0.
    if (const char* const escapement = attributes.GetAttribute("font_escapement"))
        font.SetEscapement(Core::ReadFloat(escapement).value_or(0));
}

} // namespace Nuvrel::AppEngine
