#pragma once

#include "graphics/Geometry.h"
#include "graphics/RGBColor.h"
#include "graphics/gdi/GdiObject.h"
#include "graphics/surfaces/PenStyle.h"

#include <memory>
#include <span>
#include <vector>

namespace Nuvrel::Graphics
{

/// Does the line work of a GDI surface, and owns the pens that it selects into the surface's context.
///
/// The colour and the style are always those of the context, so they follow it when it is restored.
/// Anti-aliased drawing reads and writes single pixels through GDI, which is slow; see TDIBSurface.
///
/// The last few pens that it made are kept for its life, so that a surface that paints the same widgets in the same
/// colours again selects the pens that it has rather than making and freeing new ones each time.
class CPen
{
public:
    /// The context must outlive the pen, and gets its own pen back at the end.
    explicit CPen(HDC context);
    CPen(const CPen&) = delete;
    CPen& operator=(const CPen&) = delete;
    ~CPen();

    /// Neither makes a new GDI pen if nothing changes.
    void SetColor(const CRGBColor& color);
    void SetStyle(EPenStyle style);
    CRGBColor GetColor() const;
    EPenStyle GetStyle() const;

    /// Keeps the present GDI pen alive while a saved state of the context refers to it.
    void PushPen();

    /// Call it after the context has been restored, which is what selects the pen again.
    void PopPen();

    void DrawPolyline(std::span<const C2DFloatPoint> points);
    void DrawPolyline(std::span<const C2DPoint> points);
    void DrawPoints(std::span<const C2DFloatPoint> points);
    void DrawPoints(std::span<const C2DPoint> points);
    void DrawRectangle(const C2DRectangle& area);

private:
    /// A pen that this object made, and what it was made with.
    struct COwnPen
    {
        std::shared_ptr<std::remove_pointer_t<HPEN>> handle;
        LOGPEN look{};
    };

    /// How many pens are kept: enough for the colours of a screen's grid and its traces.
    static constexpr std::size_t keptPenCount = 8;

    LOGPEN ReadSelectedPen() const;
    void SelectNewPen(UINT style, COLORREF color);

    HDC context;
    HGDIOBJ originalPen;
    COwnPen current;
    std::vector<COwnPen> saved;
    std::vector<COwnPen> kept; // The most recently made last.
};

} // namespace Nuvrel::Graphics
