#pragma once

#include "graphics/images/DIBBitmap.h"
#include "widgets/plots/PlotGraphics.h"

#include <functional>

namespace Nuvrel::DataModel::GUIWidgets
{

/// What the graphs of curves share: a pen, at first black, solid and not anti-aliased, and a fast way to the pixels.
///
/// A trace is always drawn in the memory of a bitmap, which is many times faster than GDI. Over any other surface it
/// takes a detour through a bitmap that is kept from one paint to the next.
class CTraceGraphics : public CZoomablePlotGraphics
{
public:
    void SetColor(const Graphics::CRGBColor& value) { SetAndRedraw(color, value); }
    Graphics::CRGBColor GetColor() const { return color; }

    /// The style is given to the surface, though lines that are drawn in memory are always solid.
    void SetPenStyle(Graphics::EPenStyle value) { SetAndRedraw(penStyle, value); }
    Graphics::EPenStyle GetPenStyle() const { return penStyle; }

    void SetAntiAlias(bool enable) { SetAndRedraw(antiAlias, enable); }
    bool IsAntiAlias() const { return antiAlias; }

protected:
    /// What the bitmap of the detour holds under the trace.
    enum class EBackdrop
    {
        Transparent, ///< Nothing; the bitmap is then blended over the destination.
        Destination  ///< A copy of the destination, which it then replaces.
    };

    using Tracer = std::function<void(Graphics::IDrawSurface& target)>;

    using CZoomablePlotGraphics::CZoomablePlotGraphics;

    /// The body of Draw: calls the tracer with a surface in memory, whose pen is ready.
    void DrawTrace(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region, EBackdrop backdrop,
                   const Tracer& tracer);

private:
    void TraceWithPen(Graphics::IDrawSurface& target, const Tracer& tracer) const;
    bool TraceIntoCache(const Graphics::IDrawSurface& destination, const Core::C2DRectangle& area, EBackdrop backdrop,
                        const Tracer& tracer);

    Graphics::CRGBColor color;
    Graphics::EPenStyle penStyle = Graphics::EPenStyle::Solid;
    bool antiAlias = false;
    Graphics::CDIBBitmap cache;
};

} // namespace Nuvrel::DataModel::GUIWidgets
