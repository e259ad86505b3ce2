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

/// The objects that a surface knows to be selected into its context; null for one that it must ask the system for.
/// Whatever the surface's own drawing selects goes through it.
struct CSelectedObjects
{
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;

    void Forget() { *this = {}; }
};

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
    /// The context, the store and the record of what is selected must outlive the pen, and the context gets its own
    /// pen back at the end. The pen keeps the record of the pen up to date, and reads it rather than the context.
    CPen(HDC context, CPenStore& store, CSelectedObjects& selected);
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
    HGDIOBJ GetSelectedPen() const;
    void SelectNewPen(UINT style, COLORREF color);

    HDC context;
    CPenStore& store;
    CSelectedObjects& selected;
    HGDIOBJ originalPen;
    COwnPen current;
    std::vector<COwnPen> saved;
};

} // namespace Nuvrel::Graphics
