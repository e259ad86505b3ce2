#include "graphics/text/TextMeasure.h"

#include "graphics/images/DIBBitmap.h"

namespace Nuvrel::Graphics
{

C2DSize MeasureTextWithTemporarySurface(const char* text, const IFont* font, IDrawSurface* surface)
{
    return MeasureTextWithTemporarySurface(text, font, {.singleLine = true}, 0, surface);
}

C2DSize MeasureTextWithTemporarySurface(const char* text, const IFont* font, const CTextFormat& format, int maxWidth,
                                        IDrawSurface* surface)
{
    if (!surface)
    {
        constexpr C2DSize scratchSize(2, 2);
        CDIBBitmap scratch(scratchSize);
        const std::unique_ptr<IDrawSurface> temporary = scratch.CreateDrawSurface();
        return temporary ? MeasureTextWithTemporarySurface(text, font, format, maxWidth, temporary.get()) : C2DSize();
    }

    const CScopedSurfaceState state(*surface);
    if (font)
    {
        surface->SetFont(*font);
    }
    return surface->MeasureText(text, format, maxWidth);
}

} // namespace Nuvrel::Graphics
