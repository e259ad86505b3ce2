#include "graphics/text/TextMeasure.h"

#include "graphics/images/DIBBitmap.h"

#include <memory>
#include <mutex>

namespace Nuvrel::Graphics
{
namespace
{

/// One small surface for every measure without a surface of its own. A skin measures each of its texts a few times
/// while it is built, and making a bitmap and a context for each measure cost more than all the rest of the build.
class CScratchSurface
{
public:
    C2DSize Measure(const char* text, const IFont* font, const CTextFormat& format, int maxWidth)
    {
        const std::scoped_lock lock(mutex);
        if (!surface)
            surface = bitmap.CreateDrawSurface();
        return surface ? MeasureTextWithTemporarySurface(text, font, format, maxWidth, surface.get()) : C2DSize();
    }

private:
    static constexpr C2DSize scratchSize{2, 2};

    std::mutex mutex;
    CDIBBitmap bitmap{scratchSize};
    std::unique_ptr<IDrawSurface> surface;
};

} // namespace

C2DSize MeasureTextWithTemporarySurface(const char* text, const IFont* font, IDrawSurface* surface)
{
    return MeasureTextWithTemporarySurface(text, font, {.singleLine = true}, 0, surface);
}

C2DSize MeasureTextWithTemporarySurface(const char* text, const IFont* font, const CTextFormat& format, int maxWidth,
                                        IDrawSurface* surface)
{
    if (!surface)
    {
        static CScratchSurface scratch;
        return scratch.Measure(text, font, format, maxWidth);
    }

    const CScopedSurfaceState state(*surface);
    if (font)
    {
        surface->SetFont(*font);
    }
    return surface->MeasureText(text, format, maxWidth);
}

} // namespace Nuvrel::Graphics
