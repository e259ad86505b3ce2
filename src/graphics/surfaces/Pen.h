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

/// A GDI pen that a CPen made, and what it was made with.
struct COwnPen
{
    std::shared_ptr<std::remove_pointer_t<HPEN>> handle;
    LOGPEN look{};
};

/// The last few pens made, kept so that painting the same widgets in the same colours again selects the pens that
/// there are rather than making and freeing new ones each time. A pen that the store lets go of lives on while a
/// context or a saved state still holds it. One thread uses a store at a time.
class CPenStore
{
public:
    /// A pen of this style and colour, one of those kept if there is one; null if the system made none.
    COwnPen Get(UINT style, COLORREF color);

private:
    /// Enough for the colours of a screen's grid and its traces.
    static constexpr std::size_t keptPenCount = 8;

    std::vector<COwnPen> kept; // The most recently made last.
};

/// Does the line work of a GDI surface, and owns the pens that it selects into the surface's context.
///
/// The colour and the style are always those of the context, so they follow it when it is restored.
/// Anti-aliased drawing reads and writes single pixels through GDI, which is slow; see TDIBSurface.
class CPen
{
public:
    /// The context and the store must outlive the pen, and the context gets its own pen back at the end.
    CPen(HDC context, CPenStore& store);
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
    LOGPEN ReadSelectedPen() const;
    void SelectNewPen(UINT style, COLORREF color);

    HDC context;
    CPenStore& store;
    HGDIOBJ originalPen;
    COwnPen current;
    std::vector<COwnPen> saved;
};

} // namespace Nuvrel::Graphics
