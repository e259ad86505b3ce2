/*
 * Counts the users of each distinct description: the first acquisition creates the font, and the
 * release that brings the count to zero erases the entry.
 */
#include "graphics/text/FontManager.h"

#include "graphics/text/Font.h"

namespace Nuvrel::Graphics
{

HFONT CFontManager::AcquireFont(const IFontDescription& description)
{
    // A new description gets an empty entry here, whose zero users make the next test create the
    // font.
    CEntry& entry = entries[CFontDescription(description)];
    if (entry.users == 0)
    {
        entry.font = CFont(description).Detach();
    }
    ++entry.users;
    return entry.font.get();
}

void CFontManager::ReleaseFont(const IFontDescription& description)
{
    const auto found = entries.find(CFontDescription(description));
    if (found != entries.end() && --found->second.users == 0)
    {
        entries.erase(found);
    }
}

CFontManager& GetFontManager()
{
    static CFontManager manager;
    return manager;
}

} // namespace Nuvrel::Graphics
