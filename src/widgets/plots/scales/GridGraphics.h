#pragma once

#include "widgets/plots/PlotGraphics.h"
#include "widgets/plots/scales/GridLines.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Draws the reference lines of two axes: major lines on their steps, subdivisions between those, and their origins.
///
/// The steps are counted from the origin, which is where the default value lies. Give each axis a positions count:
/// a continuous one has a line on every pixel. At first all lines are black and solid, and there are no subdivisions.
class CGridGraphics : public CZoomablePlotGraphics
{
public:
    /// The x axis places the vertical lines, the y axis the horizontal ones. Both must outlive this object.
    CGridGraphics(const Controls::IParamViewerConfig& xAxis, const Controls::IParamViewerConfig& yAxis);

    void SetXVisible(bool show) { SetAndRedraw(xVisible, show); }
    void SetYVisible(bool show) { SetAndRedraw(yVisible, show); }

    /// The pen of the major lines.
    void SetColor(const Graphics::CRGBColor& color) { SetAndRedraw(majorPen.color, color); }
    void SetPenStyle(Graphics::EPenStyle style) { SetAndRedraw(majorPen.style, style); }

    void SetOriginColor(const Graphics::CRGBColor& color) { SetAndRedraw(originPen.color, color); }
    void SetOriginPenStyle(Graphics::EPenStyle style) { SetAndRedraw(originPen.style, style); }

    void SetSubdivColor(const Graphics::CRGBColor& color) { SetAndRedraw(subdivisionPen.color, color); }
    void SetSubdivPenStyle(Graphics::EPenStyle style) { SetAndRedraw(subdivisionPen.style, style); }

    /// The number of lines between two major ones.
    void SetXSubdivCount(int count) { SetAndRedraw(xSubdivisions, count); }
    void SetYSubdivCount(int count) { SetAndRedraw(ySubdivisions, count); }

    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;

private:
    struct CLinePen
    {
        Graphics::CRGBColor color;
        Graphics::EPenStyle style = Graphics::EPenStyle::Solid;
    };

    enum class EDirection
    {
        Vertical,
        Horizontal
    };

    const CLinePen& GetPen(EGridLine kind) const;
    void DrawLines(Graphics::IDrawSurface& surface, const std::vector<EGridLine>& lines, EDirection direction,
                   std::initializer_list<EGridLine> kinds, std::vector<Core::C2DPoint>& ends) const;

    bool xVisible = true;
    bool yVisible = true;
    CLinePen majorPen;
    CLinePen originPen;
    CLinePen subdivisionPen;
    int xSubdivisions = 0;
    int ySubdivisions = 0;
};

} // namespace Nuvrel::DataModel::GUIWidgets
