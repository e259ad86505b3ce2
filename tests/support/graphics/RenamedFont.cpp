/*
 * Turns an installed TrueType font into one with a new family name, by reading its bytes through
 * GDI and overwriting the first letter wherever the name occurs. HasFontFamily asks the system
 * whether a name is known.
 */
#include "support/graphics/RenamedFont.h"

#include "graphics/gdi/DeviceContext.h"
#include "graphics/gdi/GdiObject.h"

namespace Nuvrel::Testing
{

CRenamedFont::CRenamedFont(char firstLetter)
{
    const Graphics::DeviceContext context(CreateCompatibleDC(nullptr));
    const auto takeTrueType = [](const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM result) -> int {
        *reinterpret_cast<LOGFONTA*>(result) = *font;
        // Zero stops the enumeration, so the first TrueType font stays in the result, while one of
        // another type is overwritten by the next.
        return type != TRUETYPE_FONTTYPE;
    };
    LOGFONTA description{};
    EnumFontFamiliesA(context.get(), nullptr, takeTrueType, reinterpret_cast<LPARAM>(&description));

    const Graphics::TGdiObject<HFONT> font(CreateFontIndirectA(&description));
    const Graphics::CScopedSelection selection(context.get(), font.get());
    // Without a buffer the call gives just the size of the data of the font selected into the
    // context.
    const DWORD size = GetFontData(context.get(), 0, 0, nullptr, 0);
    file.resize(size == GDI_ERROR ? 0 : size);
    GetFontData(context.get(), 0, 0, file.data(), static_cast<DWORD>(file.size()));

    family = description.lfFaceName;
    std::string wideFamily;
    for (const char letter : family)
    {
        wideFamily += {letter, '\0'};
    }
    // Fonts also store names as big-endian UTF-16, where "Ab" is 00 41 00 62. Searching for 41 00
    // 62 makes each match start at the letter to replace.
    wideFamily.pop_back();
    for (const std::string& name : {family, wideFamily})
    {
        for (std::size_t found = 0; (found = file.find(name, found)) != std::string::npos;)
        {
            file[found++] = firstLetter;
        }
    }
    family[0] = firstLetter;
}

bool HasFontFamily(const char* name)
{
    const Graphics::DeviceContext context(CreateCompatibleDC(nullptr));
    const auto stop = [](const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM) { return 0; };
    // The enumeration returns what its callback last returned, so zero means that a font was
    // found.
    return EnumFontFamiliesA(context.get(), name, stop, 0) == 0;
}

} // namespace Nuvrel::Testing
