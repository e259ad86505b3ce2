#pragma once

#include "widgets/controls/CurveViewer.h"
#include "widgets/plots/curves/TraceGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Draws a curve across its rectangle, as a line or as bars. Values beyond the axis run on outside, to be clipped.
///
/// It takes one point sample of the curve for each position, and neither filters nor looks for peaks between them.
/// A curve with more detail than there are positions aliases, so a waveform needs a position for each of its samples.
/// A stepped x axis has one position for each step in view; a continuous one has what the sample rate says.
///
/// With a vertical viewer the x axis runs downwards and the values rightwards.
///
/// Each draw samples the curve afresh, once for each position, into memory of its own, and any change of the viewer
/// asks for the whole graph. Apart from the bitmap of a detour, nothing is kept from one draw to the next.
class CCurveGraphics : public CTraceGraphics
{
public:
    enum class EGraphStyle
    {
        Curve = 0,   ///< One line through all positions.
        Bargraph = 1 ///< At each position, a line from the default of the y axis to the value.
    };

    /// The viewer must outlive this object.
    explicit CCurveGraphics(const Controls::ICurveViewer& viewer);
    ~CCurveGraphics() override;

    void SetGraphStyle(EGraphStyle value) { SetAndRedraw(graphStyle, value); }
    EGraphStyle GetGraphStyle() const { return graphStyle; }

    /// The positions for each pixel of a continuous x axis; at first 1.
    void SetSampleRate(float value) { SetAndRedraw(sampleRate, value); }
    float GetSampleRate() const { return sampleRate; }

    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;

    /// Whether the point is near the line, or on a bar. It takes the graph for horizontal even when it is not.
    bool HitTest(const Core::C2DPoint& point) override;

private:
    const Controls::ICurveViewer& viewer;
    EGraphStyle graphStyle = EGraphStyle::Curve;
    float sampleRate = 1;
};

} // namespace Nuvrel::DataModel::GUIWidgets
