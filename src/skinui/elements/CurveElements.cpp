#include "skinui/elements/CurveElements.h"

#include "skinui/attributes/ControlAttributes.h"
#include "skinui/connections/Connections.h"
#include "skinui/elements/Placement.h"
#include "skinui/properties/PropertyTable.h"
#include "skinui/properties/Publisher.h"
#include "widgets/plots/curves/GUICurveViewer.h"

namespace Nuvrel::AppEngine
{
namespace
{
using DataModel::GUIWidgets::CCurveGraphics;
using DataModel::GUIWidgets::CGUICurveViewer;
using Graphics::EPenStyle;

constexpr TKeyword<EPenStyle> penStyles[] = {{"dash", EPenStyle::Dash},
                                             {"dot", EPenStyle::Dot},
                                             {"dash_dot", EPenStyle::DashDot},
                                             {"dash_dot_dot", EPenStyle::DashDotDot}};
constexpr TKeyword<CCurveGraphics::EGraphStyle> graphStyles[] = {{"bargraph", CCurveGraphics::EGraphStyle::Bargraph}};

/// "width" and "height"; a dimension that is not given follows the nested elements.
CCellSize ReadPlotSize(const CElement& element)
{
    const std::optional<int> width = element.FindInt("width");
    const std::optional<int> height = element.FindInt("height");
    return {{width.value_or(0), height.value_or(0)}, !width, !height, true};
}

void BuildCurveGraph(const CElement& element)
{
    auto graph = std::make_unique<CGUICurveViewer>(element.GetNotFound<IConstCaptureCurve>());
    CCurveGraphics& graphics = graph->GetGraphics();
    RecordConstCurveConnection(element, graph->GetViewer());
    ReadCurveViewerAttributes(element, graph->GetViewer());

    graphics.SetColor(element.GetColor("color", element.GetContext().GetTextColor()));
    graphics.SetPenStyle(element.GetKeyword("pen_style", penStyles, EPenStyle::Solid));
    graphics.SetGraphStyle(element.GetKeyword("graph_style", graphStyles, CCurveGraphics::EGraphStyle::Curve));
    graphics.SetAntiAlias(!element.Is("anti_alias", "false"));
    graphics.SetSampleRate(element.GetFloat("sample_rate", 1));

    const CCellSize size = ReadPlotSize(element);
    graphics.SetSize(size.size);
    const CPublisher publisher(element);
    element.Require(
        publisher.PublishReadOnly(Property::XExtraPixels, graphics, &CCurveGraphics::GetXExtraPixels,
                                  graphics.GetExtraPixelsEvent()) &&
        publisher.PublishReadOnly(Property::YExtraPixels, graphics, &CCurveGraphics::GetYExtraPixels,
                                  graphics.GetExtraPixelsEvent()) &&
        publisher.Publish(Property::AntiAlias, graphics, &CCurveGraphics::IsAntiAlias, &CCurveGraphics::SetAntiAlias));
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
