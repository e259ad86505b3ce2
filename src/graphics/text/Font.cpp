/*
 * Turns a font description into a GDI font on demand. A change marks the handle as stale, and the
 * next GetHandle replaces it.
 */
#include "graphics/text/Font.h"

#include "graphics/text/LogicalFont.h"

namespace Nuvrel::Graphics
{

CFont::CFont(const IFontDescription& description) : CFontDescription(description) {}

CFont::CFont(const CFont& source) : CFont(static_cast<const IFontDescription&>(source)) {}

CFont::CFont(HFONT font, EHandleOwnership ownership)
{
    Attach(font, ownership);
}

std::unique_ptr<IFont> CFont::Clone() const
{
    return std::make_unique<CFont>(*this);
}

HFONT CFont::GetHandle() const
{
    if (dirty)
    {
        const LOGFONTA native = ToLogicalFont(*this);
        handle = TGdiObject<HFONT>(CreateFontIndirectA(&native));
        dirty = false;
    }
    return handle.get();
}

void CFont::Attach(HFONT font, EHandleOwnership ownership)
{
    // Attaching the handle already held must not delete it when the holder is replaced below.
    if (font == handle.get())
    {
        handle.get_deleter().ownership = EHandleOwnership::Borrowed;
    }
    Assign(DescribeFont(font));
    handle = TGdiObject<HFONT>(font, {ownership});
    // Assign may have fired the change event, which sets this flag, so it is cleared last.
    dirty = false;
}

TGdiObject<HFONT> CFont::Detach()
{
    GetHandle();
    return std::move(handle);
}

} // namespace Nuvrel::Graphics
