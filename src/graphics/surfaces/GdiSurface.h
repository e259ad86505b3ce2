#pragma once

#include "graphics/surfaces/DrawSurface.h"
#include "graphics/surfaces/Pen.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Nuvrel::Graphics
{

/// The surface that leaves all drawing to GDI. Prefer CreateDrawSurfaceFromDC to making one yourself.
class CDrawSurface : public IAdaptedDrawSurface
{
public:
    explicit CDrawSurface(DeviceContext context);
    explicit CDrawSurface(HDC context, EHandleOwnership ownership = EHandleOwnership::Owned);
    ~CDrawSurface() override;

    /// Whoever takes the context may select into it, so the surface asks the system again what is selected.
    HDC GetHDC() const override;
    HDC DetachHDC() override;
    void SharePens(CPenStore& store) override;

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
    void SaveState() override;
    void RestoreState() override;

    IBitmap* GetBitmap() override { return nullptr; }
    const IBitmap* GetBitmap() const override { return nullptr; }

protected:
    CPen& GetPen();

    /// The context, for the surface's own drawing, which keeps track of what it selects.
    HDC Context() const { return context.get(); }

    /// Changes whenever the clip may have changed: through the surface, or while someone else had its context.
    std::uint64_t GetClipChanges() const { return clipChanges; }

private:
    /// The target if it has an alpha channel, which GDI would not keep right by itself; else null.
    HBITMAP GetAlphaTarget() const;
    void Stretch(HBITMAP bitmap, const C2DRectangle& source, const C2DRectangle& destination);
    void LeaveContext();

    /// What a save keeps of the context: the settings that this surface and the code drawing on its context change.
    /// Unlike the system's own save, a restore sets again only what differs, for selecting a font again is dear on
    /// some drivers. A surface saves and restores for each widget that it paints, so each call to the system counts.
    struct CSavedContext
    {
        HGDIOBJ pen = nullptr;
        HGDIOBJ brush = nullptr;
        HGDIOBJ font = nullptr;
        COLORREF textColor = 0;
        COLORREF backgroundColor = 0;
        int backgroundMode = 0;
        int drawMode = 0;
        int stretchMode = 0;
        int fillMode = 0;
        UINT textAlign = 0;
        int mapMode = 0;
        int graphicsMode = 0;
        XFORM transform{};
        POINT viewportOrigin{};
        POINT windowOrigin{};
        POINT brushOrigin{};
        /// Null when the context had no clip region of its own.
        TGdiObject<HRGN> clip;
        /// What GetClipChanges was at the save.
        std::uint64_t clipChanges = 0;
    };

    CSavedContext ReadContext(HDC context);
    void WriteContext(HDC context, const CSavedContext& state);

    /// The object of a type that is selected into the context, asked of the system only when it is not known.
    HGDIOBJ GetSelected(HGDIOBJ& known, UINT type);
    /// Selects an object unless it is known to be there already.
    void Select(HGDIOBJ& known, UINT type, HGDIOBJ object);

    DeviceContext context;
    /// What this surface knows to be selected into its context, null where it does not. Each save and restore asks
    /// for them, and so would the pen at each line: keeping them spares calls to the system, which count, since a
    /// surface saves and restores for each widget that it paints.
    mutable CSelectedObjects selected;
    mutable std::uint64_t clipChanges = 0;
    TGdiObject<HBRUSH> brush;
    CRGBColor brushColor;
    CPenStore ownPens;
    CPenStore* pens = &ownPens; // Another store outlives the surface, but not its pen, which is made after it is set.
    std::optional<CPen> pen;
    std::vector<CSavedContext> savedStates;
    std::vector<TGdiObject<HRGN>> spareClips; // Those of restored states, for the next saves to read the clip into.
};

} // namespace Nuvrel::Graphics
