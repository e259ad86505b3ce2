/*
 * Builds the graph that displays a curve of the model. The viewer starts on a placeholder curve
 * and has its connection recorded, then the drawing style is read, the plot is sized, and the
 * properties are published before the widget is placed. It only shows the curve, so it is passive
 * to the mouse by default.
 */
#include "skinui/elements/CurveElements.h"

#include "skinui/attributes/ControlAttributes.h"
#include "skinui/connections/Connections.h"
#include "skinui/elements/Placement.h"
#include "skinui/elements/PlotAttributes.h"
#include "skinui/properties/Publisher.h"
#include "skinui/properties/ViewProperties.h"
#include "widgets/plots/curves/GUICurveViewer.h"

namespace Nuvrel::AppEngine
{
namespace
{
using DataModel::GUIWidgets::CCurveGraphics;
using DataModel::GUIWidgets::CGUICurveViewer;

// The plain curve needs no keyword, as it is the default where this table is used.
constexpr TKeyword<CCurveGraphics::EGraphStyle> graphStyles[] = {{"bargraph", CCurveGraphics::EGraphStyle::Bargraph}};

void BuildCurveGraph(const CElement& element)
{
    auto graph = std::make_unique<CGUICurveViewer>(element.GetNotFound<IConstCaptureCurve>());
    CCurveGraphics& graphics = graph->GetGraphics();
    RecordConstCurveConnection(element, graph->GetViewer());
    ReadCurveViewerAttributes(element, graph->GetViewer());

    // Without "color", the graph is drawn in the text colour in force at this element.
    graphics.SetColor(element.GetColor("color", element.GetContext().GetTextColor()));
    graphics.SetPenStyle(ReadPenStyle(element, "pen_style"));
    graphics.SetGraphStyle(element.GetKeyword("graph_style", graphStyles, CCurveGraphics::EGraphStyle::Curve));
    // On by default: only "false" turns it off, so a missing attribute leaves it on.
    graphics.SetAntiAlias(!element.Is("anti_alias", "false"));
    graphics.SetSampleRate(element.GetFloat("sample_rate", 1));

    const CCellSize size = ReadPlotSize(element, graphics);
    PublishExtraPixels(element, graphics);
    // The property works through the graphics inside the graph. Moving the pointer below does not
    // move that object, so its address holds.
    CPublisher(element).Publish(Property::AntiAlias, graphics, &CCurveGraphics::IsAntiAlias,
                                &CCurveGraphics::SetAntiAlias);
    PlaceLightWidget(element, std::move(graph), EMouseDefault::Passive, size);
}

constexpr CSkinElement elements[] = {
    {"CURVE_GRAPH", StartStyledElement<BuildCurveGraph>, {"curve_id"}},
};
} // namespace

SkinElementFamily GetCurveElements()
{
    return elements;
}

} // namespace Nuvrel::AppEngine
