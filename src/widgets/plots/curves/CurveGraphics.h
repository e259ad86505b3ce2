#pragma once

#include "widgets/controls/CurveViewer.h"
#include "widgets/plots/curves/TraceGraphics.h"

#include <memory>
#include <vector>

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
/// When only the values of the curve change, bars ask for the parts of the graph where a bar moved, and nothing when
/// none did; each part holds the old bar and the new one. Anything else that changes the picture asks for all of it.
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
    /// What a draw keeps for the next one: the points of a second of a waveform are too much memory to take afresh at
    /// every frame.
    struct CScratch;

    /// The bars as the next paint shows them, which a change of the values is compared with.
    struct CShownBars;

    /// After any change of the viewer: of the values, of an axis or of the curve.
    void OnViewerChanged();

    /// Asks for the parts where the bars now differ from those shown, or for everything when more than the bars'
    /// places may have changed. Either way the bars are then taken as shown.
    void RequestBarsRedraw();

    /// Whether the bars that were last asked for are what a draw would show now, so that it need not sample the curve
    /// again: nothing has changed since but the parts of the picture that are to be painted.
    bool ShowsKnownBars() const;

    const Controls::ICurveViewer& viewer;
    EGraphStyle graphStyle = EGraphStyle::Curve;
    float sampleRate = 1;
    std::unique_ptr<CScratch> scratch;
    std::unique_ptr<CShownBars> shownBars;
    bool requestingBars = false; ///< While this object asks for the parts of its own bars.
    std::vector<Core::CCallbackHelper> subscriptions;
};

} // namespace Nuvrel::DataModel::GUIWidgets
