/*
 * Gets a GDI font handle from the manager only when GetHandle is asked for one after a change; the
 * change itself just marks the handle stale, so the old one stays held until the next GetHandle or
 * the destructor.
 */
#include "graphics/text/SharedFont.h"

#include "graphics/text/LogicalFont.h"

namespace Nuvrel::Graphics
{

CSharedFont::CSharedFont(CFontManager& manager) : manager(manager) {}

CSharedFont::CSharedFont(CFontManager& manager, const IFontDescription& description)
    : CFontDescription(description), manager(manager)
{
}

// Takes over the description but not the handle: the copy starts stale and listens to its own
// changes.
CSharedFont::CSharedFont(const CSharedFont& source) : CSharedFont(source.manager, source) {}

CSharedFont::~CSharedFont()
{
    ReleaseHandle();
}

std::unique_ptr<IFont> CSharedFont::Clone() const
{
    return std::make_unique<CSharedFont>(*this);
}

HFONT CSharedFont::GetHandle() const
{
    if (stale)
    {
        ReleaseHandle();
        handle = manager.AcquireFont(*this);
        // The description may change before the release, which must name the font as it was
        // acquired.
        acquiredAs.emplace(*this);
        stale = false;
    }
    return handle;
}

void CSharedFont::ReleaseHandle() const
{
    if (acquiredAs)
    {
        manager.ReleaseFont(*acquiredAs);
        acquiredAs.reset();
    }
}

const IFont& GetDefaultGUIFont()
{
    static const CSharedFont font(GetFontManager(), DescribeFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));

    // Holding the handle from the start saves making it anew for each short-lived clone.
    font.GetHandle();
    return font;
}

const IFontDescription& GetDefaultGUIFontDescription()
{
    return GetDefaultGUIFont();
}

} // namespace Nuvrel::Graphics
