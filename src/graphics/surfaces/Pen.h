#pragma once

#include "graphics/Geometry.h"
#include "graphics/RGBColor.h"
#include "graphics/gdi/GdiObject.h"
#include "graphics/surfaces/PenStyle.h"

#include <deque>
#include <span>

namespace Nuvrel::Graphics
{

/// Does the line work of a GDI surface, and owns the pens that it selects into the surface's context.
///
/// The colour and the style are always those of the context, so they follow it when it is restored. A change of
/// either makes a new pen and frees the one it replaces, unless a saved state still holds that one.
/// Anti-aliased drawing reads and writes single pixels through GDI, which is slow; see TDIBSurface.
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

    /// Call it after the context has been restored, which is what selects the pen again. It frees the pen that was
    /// current unless it is the one that comes back.
    void PopPen();

    void DrawPolyline(std::span<const C2DFloatPoint> points);
    void DrawPolyline(std::span<const C2DPoint> points);
    void DrawPoints(std::span<const C2DFloatPoint> points);
    void DrawPoints(std::span<const C2DPoint> points);
    void DrawRectangle(const C2DRectangle& area);

private:
    /// A GDI pen that this object made, and what it was made with; a null handle for none.
    struct COwnPen
    {
        HPEN handle = nullptr;
        LOGPEN look{};
    };

    LOGPEN ReadSelectedPen() const;
    void SelectNewPen(UINT style, COLORREF color);

    HDC context;
    HGDIOBJ originalPen;
    COwnPen current;
    std::deque<COwnPen> saved; // The latest save last.
};

} // namespace Nuvrel::Graphics
