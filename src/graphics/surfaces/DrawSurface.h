#pragma once

#include "graphics/Geometry.h"
#include "graphics/RGBColor.h"
#include "graphics/gdi/DeviceContext.h"
#include "graphics/surfaces/PenStyle.h"
#include "graphics/text/TextFormat.h"

#include <span>

namespace Nuvrel::Graphics
{

class IBitmap;
class IFont;
class IImage;

/// What everything paints on, be it a window, a bitmap or an offscreen.
///
/// A surface lives for one paint on the GUI thread. Failures are not reported: the target just stays as it was.
/// Surfaces come from CreateDrawSurfaceFromDC, from bitmaps and from offscreens.
class IDrawSurface
{
public:
    virtual ~IDrawSurface() = default;

    /// The context, for code that draws on it itself; a restore of the surface's state undoes what such code changed.
    virtual HDC GetHDC() const = 0;

    /// The colour of lines, points, frames and text.
    virtual void SetColor(const CRGBColor& color) = 0;
    virtual void SetPenStyle(EPenStyle style) = 0;

    /// Float coordinates are drawn anti-aliased. They may be of any size; what is not finite is skipped.
    virtual void DrawLine(const C2DFloatPoint& from, const C2DFloatPoint& to) = 0;
    virtual void DrawPolyline(std::span<const C2DFloatPoint> points) = 0;
    virtual void DrawPoint(const C2DFloatPoint& point) = 0;
    virtual void DrawPoints(std::span<const C2DFloatPoint> points) = 0;

    /// Integer coordinates set whole pixels. A line includes its last pixel on a DIB section, and not elsewhere.
    virtual void DrawLine(const C2DPoint& from, const C2DPoint& to) = 0;
    virtual void DrawPolyline(std::span<const C2DPoint> points) = 0;
    virtual void DrawPoint(const C2DPoint& point) = 0;
    virtual void DrawPoints(std::span<const C2DPoint> points) = 0;

    /// Lines that stand apart, from the first point of each pair to the second, as DrawLine draws them. An odd last
    /// point is left out. One call for many lines spares a surface its work for each call, such as asking GDI.
    virtual void DrawLines(std::span<const C2DFloatPoint> ends) = 0;
    virtual void DrawLines(std::span<const C2DPoint> ends) = 0;

    /// The frame only.
    virtual void DrawRectangle(const C2DRectangle& area) = 0;

    /// The colour of fills and of the box behind opaque text.
    virtual void SetBackgroundColor(const CRGBColor& color) = 0;

    /// Does nothing until a background colour has been set.
    virtual void FillRectangle(const C2DRectangle& area) = 0;

    /// Draw copies. Blend mixes with an opacity from 0 to 255, and with the alpha channel of a 32-bit source.
    /// Stretch replaces the destination, alpha included. A destination of the very size of a 32-bit target stands for
    /// the whole target, and is scaled best if COM is initialised on this thread.
    virtual void DrawImage(const IImage& image, const C2DPoint& source, const C2DPoint& destination,
                           const C2DSize& size) = 0;
    virtual void BlendImage(const IImage& image, const C2DPoint& source, const C2DPoint& destination,
                            const C2DSize& size, int opacity) = 0;
    virtual void StretchImage(const IImage& image, const C2DRectangle& source, const C2DRectangle& destination) = 0;

    /// The same for a bitmap.
    virtual void DrawBitmap(const IBitmap& bitmap, const C2DPoint& source, const C2DPoint& destination,
                            const C2DSize& size) = 0;
    virtual void BlendBitmap(const IBitmap& bitmap, const C2DPoint& source, const C2DPoint& destination,
                             const C2DSize& size, int opacity) = 0;
    virtual void StretchBitmap(const IBitmap& bitmap, const C2DRectangle& source, const C2DRectangle& destination) = 0;

    /// The same for the whole of an image.
    virtual void DrawImage(const IImage& image, const C2DPoint& destination) = 0;
    virtual void BlendImage(const IImage& image, const C2DPoint& destination, int opacity) = 0;
    virtual void StretchImage(const IImage& image, const C2DRectangle& destination) = 0;

    /// Copies from another surface, such as that of an offscreen.
    virtual void DrawSurface(const IDrawSurface& surface, const C2DPoint& source, const C2DPoint& destination,
                             const C2DSize& size) = 0;

    /// The point is the top left corner of the text, and a rotated font turns around it. A null text draws nothing.
    virtual void DrawText(const char* text, const C2DPoint& position) = 0;

    /// A rotated font ignores the format: the bounding box of the text starts at the corner of the area.
    virtual void DrawText(const char* text, const C2DRectangle& area, const CTextFormat& format) = 0;

    /// The font must stay alive and unchanged while the surface uses it.
    virtual void SetFont(const IFont& font) = 0;

    /// Whether text leaves what is behind it, or sits in a box of the background colour.
    virtual void SetTransparent(bool transparent) = 0;

    /// The bounding box of one line in the present font; 0 by 0 for a null text.
    virtual C2DSize MeasureText(const char* text) = 0;

    /// The same for a text laid out within a width.
    virtual C2DSize MeasureText(const char* text, const CTextFormat& format, int width) = 0;

    /// The origin is where (0, 0) lies on the target.
    virtual void OffsetOrigin(const C2DVector& offset) = 0;
    virtual C2DVector GetOrigin() const = 0;

    /// The bounds of what can be painted, relative to the origin.
    virtual C2DRectangle GetClipBox() const = 0;
    virtual void IntersectClip(const C2DRectangle& area) = 0;

    /// Saves and restores the pen, the text settings, the origin and the clip, but not the colour of fills.
    /// The calls nest; CScopedSurfaceState pairs them. A restore without a save does nothing.
    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;

    /// The DIB section that the surface draws into, or null for any other target.
    virtual IBitmap* GetBitmap() = 0;
    virtual const IBitmap* GetBitmap() const = 0;
};

/// A surface over a device context that it can give back.
class IAdaptedDrawSurface : public virtual IDrawSurface
{
public:
    /// The context is the caller's again, and the surface draws nothing more.
    virtual HDC DetachHDC() = 0;
};

/// Saves the state of a surface, and restores it at the end of its life.
class CScopedSurfaceState
{
public:
    explicit CScopedSurfaceState(IDrawSurface& surface) : surface(surface) { surface.SaveState(); }
    CScopedSurfaceState(const CScopedSurfaceState&) = delete;
    CScopedSurfaceState& operator=(const CScopedSurfaceState&) = delete;
    ~CScopedSurfaceState() { surface.RestoreState(); }

private:
    IDrawSurface& surface;
};

/// The context of an optional surface. Null stands for the screen wherever a compatible context is asked for.
inline HDC GetCompatibleContext(const IDrawSurface* surface)
{
    return surface ? surface->GetHDC() : nullptr;
}

} // namespace Nuvrel::Graphics
