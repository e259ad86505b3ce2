/*
 * Builds the plots, grids, rulers and colour scales that show curves, surfaces and parameter
 * ranges. Each builder makes a viewer on a not-found object, connects it and reads its attributes,
 * then sets up the graphics, settles the size and places the widget. The size is read late because
 * the ruler's default depends on its font and labels. The curves, the colour map and the two grids
 * also publish their extra pixels; the rulers and the colour scale do not. References to the
 * graphics are used only before the widget is moved into placement.
 */
#include "skinui/elements/GraphElements.h"

#include "skinui/attributes/ControlAttributes.h"
#include "skinui/connections/Connections.h"
#include "skinui/elements/Placement.h"
#include "skinui/elements/PlotAttributes.h"
#include "skinui/properties/Publisher.h"
#include "skinui/properties/ViewProperties.h"
#include "widgets/plots/colors/GUIColorScaleViewer.h"
#include "widgets/plots/colors/GUISurfaceColorMap.h"
#include "widgets/plots/curves/XYCurvesViewer.h"
#include "widgets/plots/scales/GUICurveGridViewer.h"
#include "widgets/plots/scales/GUICurveRuler.h"
#include "widgets/plots/scales/GUIGrid.h"
#include "widgets/plots/scales/GUIRuler.h"

namespace Nuvrel::AppEngine
{
namespace
{

using namespace DataModel::GUIWidgets;
using DataModel::Controls::CParamViewerConfig;
using Graphics::CRGBColor;

// Default ends of the gradient, shared by the colour map and the colour scale so that the two
// match when neither names its colours.
constexpr CRGBColor black{0, 0, 0};
constexpr CRGBColor white{255, 255, 255};

// An absent colour follows the text colour of the scope, so plots blend with the labels around
// them.
CRGBColor ReadColor(const CElement& element, const char* name = "color")
{
    return element.GetColor(name, element.GetContext().GetTextColor());
}

// Horizontal is the default: a missing "orientation" gives false.
bool ReadsVertical(const CElement& element)
{
    return element.Is("orientation", "vertical");
}

// Plots let the mouse through unless their element sets "mouse_sensitive", which PlaceLightWidget
// reads.
void PlacePlot(const CElement& element, std::unique_ptr<GUI::ILightWidget> plot, const CCellSize& size)
{
    PlaceLightWidget(element, std::move(plot), EMouseDefault::Passive, size);
}

// Shared by GRID and CURVE_GRID. The fallbacks differ: subdivisions follow "color", but the origin
// line goes back to the text colour of the scope. With only "color" set to red, the main lines and
// subdivisions are red while the origin line keeps the text colour.
void ReadGridLineAttributes(const CElement& element, CGridGraphics& grid)
{
    const CRGBColor color = ReadColor(element);
    grid.SetOriginColor(ReadColor(element, "origin_color"));
    grid.SetOriginPenStyle(ReadPenStyle(element, "origin_pen_style"));
    grid.SetColor(color);
    grid.SetPenStyle(ReadPenStyle(element, "pen_style"));
    grid.SetSubdivColor(element.GetColor("subdiv_color", color));
    grid.SetSubdivPenStyle(ReadPenStyle(element, "subdiv_pen_style"));
    // Subdivisions are off until a count is given, so their colour and pen style alone change
    // nothing visible.
    grid.SetXSubdivCount(element.GetInt("x_subdiv_count", 0));
    grid.SetYSubdivCount(element.GetInt("y_subdiv_count", 0));
}

/// The ticks and labels of a scale, in the font of the scope.
void ReadRulerLook(const CElement& element, CGUIRulerGraphics& ruler, bool vertical, int defaultMargin)
{
    ReadValueFormatAttributes(element, ruler.GetConverter());
    ruler.SetColor(ReadColor(element));
    ruler.SetVertical(vertical);
    // The orientation picks the attribute names: a vertical ruler reads "v_margin" and
    // "text_v_align" and ignores "h_margin" and "text_h_align", and the other way round.
    ruler.SetMargin(element.GetInt(vertical ? "v_margin" : "h_margin", defaultMargin));
    ruler.SetCentered(element.Is(vertical ? "text_v_align" : "text_h_align", "center"));
    ruler.SetFont(element.GetContext().GetFont());
}

// Draws one curve against another, with a viewer for each axis. Both viewers start on the same
// not-found curve.
void BuildXYCurvesGraph(const CElement& element)
{
    const IConstCaptureCurve& notFound = element.GetNotFound<IConstCaptureCurve>();
    auto graph = std::make_unique<CXYCurvesViewer>(notFound, notFound);
    ReadXYCurvesAttributes(element, graph->GetXViewer(), graph->GetYViewer());

    using Graphics = CXYCurvesGraphics;
    // The alias above hides the namespace Graphics within this function, so the name means the
    // plot's drawing class from here on.
    Graphics& graphics = graph->GetGraphics();
    graphics.SetColor(ReadColor(element));
    graphics.SetPenStyle(ReadPenStyle(element, "pen_style"));
    // "curve" has to be asked for; a missing or different style draws dots.
    graphics.SetGraphStyle(element.Is("graph_style", "curve") ? Graphics::EGraphStyle::Curve
                                                              : Graphics::EGraphStyle::Dots);
    graphics.SetAntiAlias(!element.Is("anti_alias", "false"));
    graphics.SetPositionsCount(element.GetInt("positions_count", Graphics::defaultPositionsCount));

    const CCellSize size = ReadPlotSize(element, graphics);
    PublishExtraPixels(element, graphics);
    // Publishing comes after the attributes have been applied and before the move, while the
    // graphics can still be reached through the local reference.
    const CPublisher publisher(element);
    publisher.Publish(Property::AntiAlias, graphics, &Graphics::IsAntiAlias, &Graphics::SetAntiAlias);
    // The property carries the style as an int, so these two lambdas convert from and to the
    // enumeration; the other properties can use the accessors directly.
    publisher.Publish(
        Property::GraphStyle, graphics, [](const Graphics& plot) { return static_cast<int>(plot.GetGraphStyle()); },
        [](Graphics& plot, int style) { plot.SetGraphStyle(static_cast<Graphics::EGraphStyle>(style)); });
    publisher.Publish(Property::CurvePositionsCount, graphics, &Graphics::GetPositionsCount,
                      &Graphics::SetPositionsCount);
    PlacePlot(element, std::move(graph), size);
}

// Draws a surface in colours between "low_color" and "high_color", black to white by default.
void BuildSurfaceColorMap(const CElement& element)
{
    auto map = std::make_unique<CGUISurfaceColorMap>(element.GetNotFound<IConstCaptureSurface>());
    RecordConstSurfaceConnection(element, map->GetViewer());
    ReadXYZViewerAttributes(element, map->GetViewer());

    CGUISurfaceColorMapDrawer& graphics = map->GetGraphics();
    graphics.SetLowColor(element.GetColor("low_color", black));
    graphics.SetHighColor(element.GetColor("high_color", white));
    graphics.SetAntiAlias(!element.Is("anti_alias", "false"));
    // The rate is a float and stays at 1 when it is not given.
    graphics.SetSampleRate(element.GetFloat("sample_rate", 1));

    const CCellSize size = ReadPlotSize(element, graphics);
    PublishExtraPixels(element, graphics);
    PlacePlot(element, std::move(map), size);
}

// A grid whose two axes are connected separately. Either may be missing, and its lines are then
// hidden.
void BuildGrid(const CElement& element)
{
    const auto& notFound = element.GetNotFound<const DataModel::Objects::IConstParamInfo>();
    auto grid = std::make_unique<CGUIGrid>(notFound, notFound);
    CGridGraphics& graphics = grid->GetGraphics();
    // Ties each axis to its attribute prefix, its configuration and the member function that shows
    // or hides it, so that the loop below treats x and y alike.
    const struct
    {
        const char* prefix;
        CParamViewerConfig& config;
        void (CGridGraphics::*show)(bool);
    } axes[] = {{xPrefix, grid->GetXConfig(), &CGridGraphics::SetXVisible},
                {yPrefix, grid->GetYConfig(), &CGridGraphics::SetYVisible}};
    bool anyConnected = false;
    for (const auto& [prefix, config, show] : axes)
    {
        // Looks up attributes under the axis prefix, so the same "param_info_id" is found as
        // "x_param_info_id" for one axis and "y_param_info_id" for the other.
        const CElement axis = element.WithPrefix(prefix);
        if (!axis.Has("param_info_id"))
        {
            (graphics.*show)(false);
            // Only hiding is done here. A connected axis is never switched on explicitly, so it
            // relies on being visible from the start.
            continue;
        }
        anyConnected = true;
        RecordParamInfoConnection(axis, config);
        ReadParamViewerAttributes(axis.Uncounted(), config);
    }
    // Worth a warning but no failure: the grid is still placed and takes up its space, with both
    // axes hidden.
    if (!anyConnected)
        element.Warn(", not connected to any parameter information (x or y)");

    ReadGridLineAttributes(element, graphics);
    const CCellSize size = ReadPlotSize(element, graphics);
    PublishExtraPixels(element, graphics);
    PlacePlot(element, std::move(grid), size);
}

// Both axes come from the one curve, so a single connection and viewer replace the loop of
// BuildGrid.
void BuildCurveGrid(const CElement& element)
{
    auto grid = std::make_unique<CGUICurveGridViewer>(element.GetNotFound<IConstCaptureCurve>());
    RecordConstCurveConnection(element, grid->GetViewer());
    ReadCurveViewerAttributes(element, grid->GetViewer());
    ReadGridLineAttributes(element, grid->GetGraphics());

    const CCellSize size = ReadPlotSize(element, grid->GetGraphics());
    PublishExtraPixels(element, grid->GetGraphics());
    PlacePlot(element, std::move(grid), size);
}

// A scale for parameter information, in either orientation. It is the only ruler here that
// measures its own labels to find a default height.
void BuildRuler(const CElement& element)
{
    auto ruler = std::make_unique<CGUIRuler>(element.GetNotFound<const DataModel::Objects::IConstParamInfo>());
    RecordParamInfoConnection(element, ruler->GetConfig());
    ReadParamViewerAttributes(element, ruler->GetConfig());

    CGUIRulerGraphics& graphics = ruler->GetGraphics();
    // "margin" serves as the default for the margin of the chosen orientation: with "margin" 4 and
    // "v_margin" 6, a vertical ruler gets 6 and a horizontal one 4.
    ReadRulerLook(element, graphics, ReadsVertical(element), element.GetInt("margin", 0));
    // Needs the font and format set by ReadRulerLook, and must precede the size below, which takes
    // the fitted height as its default.
    graphics.FitHeightToText();

    // The height is never left to the content: without one, the ruler is as high as its labels.
    const CCellSize size{.size = ReadSize(element, graphics.GetSize()), .autoWidth = !element.FindInt("width")};
    // The size read from the element may differ from the fitted one, so it is handed back to the
    // graphics. Without a "width" the cell still follows its content in that direction.
    graphics.SetSize(size.size);
    PlacePlot(element, std::move(ruler), size);
}

// One builder for both scales of a curve. The ruler type fixes the direction, so "orientation" is
// not read, and the margin defaults to 0 without looking at "margin".
template <class Ruler>
void BuildCurveScale(const CElement& element)
{
    auto ruler = std::make_unique<Ruler>(element.GetNotFound<IConstCaptureCurve>());
    RecordConstCurveConnection(element, ruler->GetViewer());
    ReadCurveViewerAttributes(element, ruler->GetViewer());
    ReadRulerLook(element, ruler->GetGraphics(), std::is_same_v<Ruler, CGUIYCurveRuler>, 0);

    // The size comes from the element as for a plot, with no fitting to the labels as in
    // BuildRuler.
    const CCellSize size = ReadPlotSize(element, ruler->GetGraphics());
    PlacePlot(element, std::move(ruler), size);
}

// The legend to a colour map: the same colour attributes and defaults, but connected to parameter
// information instead of a surface.
void BuildColorScale(const CElement& element)
{
    auto scale =
        std::make_unique<CGUIColorScaleViewer>(element.GetNotFound<const DataModel::Objects::IConstParamInfo>());
    RecordParamInfoConnection(element, scale->GetConfig());
    ReadParamViewerAttributes(element, scale->GetConfig());

    CColorScaleGraphics& graphics = scale->GetGraphics();
    graphics.SetLowColor(element.GetColor("low_color", black));
    graphics.SetHighColor(element.GetColor("high_color", white));
    graphics.SetVertical(ReadsVertical(element));

    const CCellSize size = ReadPlotSize(element, graphics);
    PlacePlot(element, std::move(scale), size);
}

// clang-format off
constexpr CSkinElement elements[] = {
    {"XY_CURVES_GRAPH",         StartStyledElement<BuildXYCurvesGraph>,              {"x_curve_id", "y_curve_id"}},
    {"SURFACE_COLORMAP_2DPLOT", StartStyledElement<BuildSurfaceColorMap>,            {"surface_id"}},
    {"GRID",                    StartStyledElement<BuildGrid>,
                                {"x_param_info_id", "y_param_info_id", "z_param_info_id"}},
    {"CURVE_GRID",              StartStyledElement<BuildCurveGrid>,                  {"curve_id"}},
    {"RULER",                   StartStyledElement<BuildRuler>,                      {"param_info_id"}},
    {"CURVE_XSCALE",            StartStyledElement<BuildCurveScale<CGUIXCurveRuler>>, {"curve_id"}},
    {"CURVE_YSCALE",            StartStyledElement<BuildCurveScale<CGUIYCurveRuler>>, {"curve_id"}},
    {"COLOR_SCALE",             StartStyledElement<BuildColorScale>,                 {"param_info_id"}},
};
// clang-format on

} // namespace

// Hands out the table above, whose static storage outlasts the call.
SkinElementFamily GetGraphElements()
{
    return elements;
}

} // namespace Nuvrel::AppEngine
