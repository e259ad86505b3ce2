/*
 * Measures and paints a watched text. A change of the text, font or format runs through
 * OnLayoutChanged, which asks for a repaint and then measures again. The result goes to SetSize,
 * whose event tells those who watch the size.
 */
#include "graphics/drawers/TextDrawer.h"

#include "graphics/text/SharedFont.h"
#include "graphics/text/TextMeasure.h"

namespace Nuvrel::Graphics
{

CTextDrawer::CTextDrawer(const Core::TIConstValue<const char*>& text)
    : text(text), font(GetDefaultGUIFont().Clone()),
      subscription(text.GetValueChangedEventProvider().Subscribe([this] { OnLayoutChanged(); }))
{
    // The callback serves later changes, so the first text is measured here.
    UpdateAutoSize();
}

void CTextDrawer::SetFont(const IFont& value)
{
    font = value.Clone();
    OnLayoutChanged();
}

void CTextDrawer::SetTextFormat(const CTextFormat& value)
{
    format = value;
    OnLayoutChanged();
}

void CTextDrawer::SetAutoSize(bool width, bool height)
{
    if (width != autoWidth || height != autoHeight)
    {
        autoWidth = width;
        autoHeight = height;
        UpdateAutoSize();
    }
}

C2DSize CTextDrawer::MeasureText(int maxWidth, IDrawSurface* surface) const
{
    return MeasureTextWithTemporarySurface(text.GetValue(), font.get(), format, maxWidth, surface);
}

void CTextDrawer::Draw(IDrawSurface& surface, const ISimple2DRegion*)
{
    const CScopedSurfaceState state(surface);
    surface.SetColor(textColor);
    surface.SetTransparent(transparent);
    surface.SetFont(*font);
    if (!transparent)
    {
        surface.SetBackgroundColor(backgroundColor);
        surface.FillRectangle(GetBounds());
    }
    surface.DrawText(text.GetValue(), GetBounds(), format);
}

void CTextDrawer::OnLayoutChanged()
{
    // A new text may measure the same as the old one, and then SetSize fires nothing; the repaint
    // must not depend on it.
    RequestRedraw();
    UpdateAutoSize();
}

void CTextDrawer::UpdateAutoSize()
{
    if (!autoWidth && !autoHeight)
    {
        return;
    }
    const C2DSize present = GetSize();
    // A fixed width limits the measurement: if only the height is automatic, an object 80 wide
    // stays 80 wide and takes the height measured within 80.
    const C2DSize measured = MeasureText(autoWidth ? 0 : present.width);
    SetSize({autoWidth ? measured.width : present.width, autoHeight ? measured.height : present.height});
}

} // namespace Nuvrel::Graphics
