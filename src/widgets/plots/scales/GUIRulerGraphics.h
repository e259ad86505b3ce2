#pragma once

#include "datamodel/capture/CaptureParam.h"
#include "graphics/drawers/TextDrawer.h"
#include "widgets/controls/ParamTextViewer.h"
#include "widgets/plots/PlotGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Writes the values of an axis at its steps, where a grid over the same axis has its major lines. It draws no ticks.
///
/// Give the axis a positions count: a continuous one has a label for every pixel of the ruler's width.
class CGUIRulerGraphics : public CPlotGraphics
{
public:
    /// The axis must outlive this object.
    explicit CGUIRulerGraphics(const Controls::IParamViewerConfig& axis);

    void SetColor(const Graphics::CRGBColor& color);

    /// Keeps a clone.
    void SetFont(const Graphics::IFont& font);

    /// A horizontal ruler, as at first, writes along its top edge, and a vertical one upwards along its right edge.
    void SetVertical(bool enable) { SetAndRedraw(vertical, enable); }

    /// The pixels that are left free at each end of the axis.
    void SetMargin(int pixels) { SetAndRedraw(margin, pixels); }

    /// Whether a label is centred on its position, as at first, or starts there.
    void SetCentered(bool enable) { SetAndRedraw(centered, enable); }

    /// Turns the values into labels. A change of its settings shows at the next repaint.
    Objects::CParamDataToText& GetConverter() { return labelText.GetConverter(); }

    /// Makes the ruler as high as a label.
    void FitHeightToText();

    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;

private:
    int GetLength() const { return vertical ? GetSize().height : GetSize().width; }

    /// The pixels from position 0 to position 1.
    double GetAxisSpan() const { return GetLength() - 2.0 * margin - 1; }

    std::vector<double> GetLabelPositions() const;
    Core::C2DPoint PlaceLabel(double position, const Core::C2DSize& labelSize) const;
    void DrawLabel(Graphics::IDrawSurface& surface, double position);

    const Controls::IParamViewerConfig& axis;
    bool vertical = false;
    int margin = 0;
    bool centered = true;

    Objects::CCaptureParam labelValue;
    Controls::CParamTextViewer labelText{labelValue};
    Graphics::CTextDrawer labelDrawer{labelText};
};

} // namespace Nuvrel::DataModel::GUIWidgets
