#pragma once

#include "graphics/surfaces/DrawSurface.h"
#include "graphics/surfaces/Pen.h"

#include <optional>

namespace Nuvrel::Graphics
{

/// The surface that leaves all drawing to GDI. Prefer CreateDrawSurfaceFromDC to making one yourself.
class CDrawSurface : public IAdaptedDrawSurface
{
public:
    explicit CDrawSurface(DeviceContext context);
    explicit CDrawSurface(HDC context, EHandleOwnership ownership = EHandleOwnership::Owned);
    ~CDrawSurface() override;

    HDC GetHDC() const override { return context.get(); }
    HDC DetachHDC() override;

    void SetColor(const CRGBColor& color) override;
    void SetPenStyle(EPenStyle style) override;

    // A line is a polyline of two points, and a point is a list of one: derived surfaces replace only the lists.
    void DrawLine(const C2DFloatPoint& from, const C2DFloatPoint& to) final;
    void DrawLine(const C2DPoint& from, const C2DPoint& to) final;
    void DrawPoint(const C2DFloatPoint& point) final;
    void DrawPoint(const C2DPoint& point) final;
    void DrawPolyline(std::span<const C2DFloatPoint> points) override;
    void DrawPolyline(std::span<const C2DPoint> points) override;
    void DrawPoints(std::span<const C2DFloatPoint> points) override;
    void DrawPoints(std::span<const C2DPoint> points) override;
    void DrawLines(std::span<const C2DFloatPoint> ends) override;
    void DrawLines(std::span<const C2DPoint> ends) override;
    void DrawRectangle(const C2DRectangle& area) override;

    void SetBackgroundColor(const CRGBColor& color) override;
    void FillRectangle(const C2DRectangle& area) override;

    void DrawImage(const IImage& image, const C2DPoint& source, const C2DPoint& destination,
                   const C2DSize& size) override;
    void BlendImage(const IImage& image, const C2DPoint& source, const C2DPoint& destination, const C2DSize& size,
                    int opacity) override;
    void StretchImage(const IImage& image, const C2DRectangle& source, const C2DRectangle& destination) override;
    void DrawBitmap(const IBitmap& bitmap, const C2DPoint& source, const C2DPoint& destination,
                    const C2DSize& size) override;
    void BlendBitmap(const IBitmap& bitmap, const C2DPoint& source, const C2DPoint& destination, const C2DSize& size,
                     int opacity) override;
    void StretchBitmap(const IBitmap& bitmap, const C2DRectangle& source, const C2DRectangle& destination) override;
    void DrawImage(const IImage& image, const C2DPoint& destination) override;
    void BlendImage(const IImage& image, const C2DPoint& destination, int opacity) override;
    void StretchImage(const IImage& image, const C2DRectangle& destination) override;
    void DrawSurface(const IDrawSurface& surface, const C2DPoint& source, const C2DPoint& destination,
                     const C2DSize& size) override;

    void DrawText(const char* text, const C2DPoint& position) override;
    void DrawText(const char* text, const C2DRectangle& area, const CTextFormat& format) override;
    void SetFont(const IFont& font) override;
    void SetTransparent(bool transparent) override;
    C2DSize MeasureText(const char* text) override;
    C2DSize MeasureText(const char* text, const CTextFormat& format, int width) override;

    void OffsetOrigin(const C2DVector& offset) override;
    C2DVector GetOrigin() const override;
    C2DRectangle GetClipBox() const override;
    void IntersectClip(const C2DRectangle& area) override;
    /// The system saves and restores the whole state of the context, so that a restore also undoes what code that drew
    /// on the context itself changed. Saves nest. A surface restores only the states that it saved itself, and at the
    /// latest when it goes: a context that it was lent may hold states of its lender, which are the lender's to
    /// restore.
    void SaveState() override;
    void RestoreState() override;

    IBitmap* GetBitmap() override { return nullptr; }
    const IBitmap* GetBitmap() const override { return nullptr; }

protected:
    CPen& GetPen();

private:
    /// The target if it has an alpha channel, which GDI would not keep right by itself; else null.
    HBITMAP GetAlphaTarget() const;
    void Stretch(HBITMAP bitmap, const C2DRectangle& source, const C2DRectangle& destination);
    void LeaveContext();

    DeviceContext context;
    TGdiObject<HBRUSH> brush;
    CRGBColor brushColor;
    std::optional<CPen> pen;
    int savedLevel = 0; ///< The system's number of the latest state that this surface saved and has not restored.
    int ownSaves = 0;   ///< How many such states there are. Those beneath them are the lender's.
};

} // namespace Nuvrel::Graphics
