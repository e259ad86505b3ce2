#pragma once

#include "foundation/values/Value.h"
#include "graphics/drawers/2DGraphics.h"
#include "graphics/text/Font.h"

#include <memory>

namespace Nuvrel::Graphics
{

/// Paints a text that it watches, and can size itself to it.
///
/// It starts with one centred line in the default GUI font, black on black, and sizes itself in both directions.
class CTextDrawer : public C2DGraphicsBase
{
public:
    /// The text must outlive the drawer, and change only on the GUI thread.
    explicit CTextDrawer(const Core::TIConstValue<const char*>& text);

    void SetTextColor(const CRGBColor& color) { SetAndRedraw(textColor, color); }
    CRGBColor GetTextColor() const { return textColor; }

    void SetBackgroundColor(const CRGBColor& color) { SetAndRedraw(backgroundColor, color); }
    CRGBColor GetBackgroundColor() const { return backgroundColor; }

    /// Unless the drawer is transparent, it fills its whole area with the background colour.
    void SetTransparent(bool value) { SetAndRedraw(transparent, value); }
    bool IsTransparent() const override { return transparent; }

    /// Keeps a clone.
    void SetFont(const IFont& value);
    const IFont& GetFont() const { return *font; }

    void SetTextFormat(const CTextFormat& value);
    CTextFormat GetTextFormat() const { return format; }

    /// Which sides follow the text. With a fixed width, a text that may wrap is wrapped to it.
    void SetAutoSize(bool both) { SetAutoSize(both, both); }
    void SetAutoSize(bool width, bool height);

    /// The size of the present text, wrapped within `maxWidth` if the format wraps. The surface may be null.
    C2DSize MeasureText(int maxWidth = 0, IDrawSurface* surface = nullptr) const;

    void Draw(IDrawSurface& surface, const ISimple2DRegion* region) override;
    bool HitTest(const C2DPoint&) override { return true; }

private:
    void OnLayoutChanged();
    void UpdateAutoSize();

    const Core::TIConstValue<const char*>& text;
    std::unique_ptr<IFont> font;
    CTextFormat format{
        .singleLine = true, .verticalAlignment = ETextAlignment::Center, .horizontalAlignment = ETextAlignment::Center};
    CRGBColor textColor;
    CRGBColor backgroundColor;
    bool transparent = false;
    bool autoWidth = true;
    bool autoHeight = true;
    Core::CCallbackHelper subscription;
};

} // namespace Nuvrel::Graphics
