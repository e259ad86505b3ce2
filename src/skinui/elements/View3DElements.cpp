/*
 * Builds the 3D view and the objects drawn in it as a tree that follows the nesting of the
 * elements. The scope's object3D is the link: the view sets it to its root, and each object
 * attaches itself to the current one and then takes its place for its own children. Since every
 * element works on its own copy of the scope, siblings end up under the same parent. Objects are
 * configured, connected and published first, and handed to their parent last.
 */
#include "skinui/elements/View3DElements.h"

#include "gui/opengl/GUI3DObjectViewer.h"
#include "skinui/attributes/ControlAttributes.h"
#include "skinui/attributes/WidgetAttributes.h"
#include "skinui/connections/Connections.h"
#include "skinui/elements/Placement.h"
#include "skinui/properties/Publisher.h"
#include "skinui/properties/ViewProperties.h"
#include "widgets/plots3d/3DColorSurface.h"
#include "widgets/plots3d/3DGrid.h"
#include "widgets/plots3d/3DXYZCurves.h"

namespace Nuvrel::AppEngine
{
namespace
{

using namespace DataModel::GUIWidgets;
using DataModel::Objects::IConstParamInfo;
using GUI::OpenGL::EAxis;
using GUI::OpenGL::I3DObject;

constexpr Graphics::CRGBColor black{0, 0, 0};
constexpr Graphics::CRGBColor white{255, 255, 255};

/// The camera's position when the user resets it: the skin's "transform." values. The view starts there.
void ReadViewpoint(const CElement& element, GUI::OpenGL::CGUI3DObjectViewer& view)
{
    // An axis without attributes gets scale 1, rotation 0 and translation 0, except that z is
    // translated by -2.
    const struct
    {
        EAxis axis;
        const char* ratio;
        const char* translation;
        float defaultTranslation;
        const char* rotation;
    } axes[] = {{EAxis::X, "x_ratio", "transform.tx", 0, "transform.rx"},
                {EAxis::Y, "y_ratio", "transform.ty", 0, "transform.ry"},
                {EAxis::Z, "z_ratio", "transform.tz", -2, "transform.rz"}};
    for (const auto& [axis, ratio, translation, defaultTranslation, rotation] : axes)
    {
        view.SetScale(axis, element.GetFloat(ratio, 1));
        view.SetDefaultTranslation(axis, element.GetFloat(translation, defaultTranslation));
        view.SetDefaultRotation(axis, element.GetFloat(rotation, 0));
    }
    // The loop only sets the defaults for translation and rotation; the reset makes the camera
    // take them up, so it has to come after the last axis.
    view.ResetCamera();
}

void BuildView3D(const CElement& element)
{
    CSkinBuildContext& context = element.GetContext();
    // Any current 3D object rules out a new view, whether it is a view's root or an object nested
    // further down.
    if (context.GetScope().object3D)
    {
        element.Fail("Cannot instantiate a 3D viewer within another");
        return;
    }

    auto view = std::make_unique<GUI::OpenGL::CGUI3DObjectViewer>(std::make_unique<GUI::OpenGL::C3DCompositeObject>());
    // The root belongs to the view, so its address is stored before the view is moved away, and
    // stays valid for nested elements as long as the view lives.
    context.GetScope().object3D = &view->GetRoot();
    ReadViewpoint(element, *view);
    Publish3DViewProperties(element, *view);
    PlaceWindowWidget(element, std::move(view), ReadGivenSize(element));
}

bool PreParseView3D(CSkinBuildContext& context, const CElement::Attributes& attributes)
{
    // Works from the attributes alone, through a temporary element, and creates no view. It
    // returns true in every case, so it never reports a failure itself.
    RecordUsedViewpoint(CElement(context, attributes));
    return true;
}

/// Whether the element stands in a view, or else in a build that was given a 3D parent. Fails it if not.
bool HasParent3D(const CElement& element)
{
    // Each object builder asks this before anything else, because Add3DObject uses the current
    // object without a null check.
    if (element.GetContext().GetScope().object3D)
        return true;
    element.Fail("Cannot create 3D Object outside of a 3D Viewer");
    return false;
}

/// Makes the object a child of the current one, and the parent of the objects nested in its element.
void Add3DObject(const CElement& element, std::unique_ptr<I3DObject> object)
{
    // A reference to the scope's pointer, not a copy, so that the assignment below changes what
    // nested elements see.
    I3DObject*& current = element.GetContext().GetScope().object3D;
    I3DObject& added = *object;
    // The parent takes ownership here. `added` was bound beforehand, because `object` is null from
    // this line on.
    current->AddChild(std::move(object));
    current = &added;
    Read3DObjectAttributes(element, added);
}

void BuildColorSurface3D(const CElement& element)
{
    if (!HasParent3D(element))
        return;

    // A placeholder surface stands in until the recorded connection is made.
    auto surface = std::make_unique<C3DColorSurface>(element.GetNotFound<IConstCaptureSurface>());
    RecordConstSurfaceConnection(element, surface->GetViewer());
    ReadXYZViewerAttributes(element, surface->GetViewer());
    surface->SetLowColor(element.GetColor("low_color", black));
    surface->SetHighColor(element.GetColor("high_color", white));
    constexpr TKeyword<E3DDrawStyle> drawStyles[] = {{"points", E3DDrawStyle::Points},
                                                     {"wireframe", E3DDrawStyle::Wireframe}};
    // Solid is the fallback, so it needs no word of its own in the table.
    surface->SetDrawStyle(element.GetKeyword("draw_style", drawStyles, E3DDrawStyle::Solid));

    // The property carries the style as an int, hence the two conversions. Publishing comes before
    // the move below, while `surface` still points to the object.
    CPublisher(element).Publish(
        Property::DrawStyle, *surface,
        [](const C3DColorSurface& self) { return static_cast<int>(self.GetDrawStyle()); },
        [](C3DColorSurface& self, int style) { self.SetDrawStyle(static_cast<E3DDrawStyle>(style)); });
    Add3DObject(element, std::move(surface));
}

void BuildXYCurves3D(const CElement& element)
{
    if (!HasParent3D(element))
        return;

    // Both coordinates start on the same placeholder; each viewer is then set up separately, as x
    // and y name different curves.
    const IConstCaptureCurve& notFound = element.GetNotFound<IConstCaptureCurve>();
    auto curves = std::make_unique<C3DXYZCurves>(notFound, notFound);
    ReadXYCurvesAttributes(element, curves->GetXViewer(), curves->GetYViewer());
    // Without "color" the curves take the text colour of the surrounding scope.
    curves->SetColor(element.GetColor("color", element.GetContext().GetTextColor()));
    constexpr int defaultPositionsCount = 1024;
    curves->SetPositionsCount(element.GetInt("positions_count", defaultPositionsCount));

    CPublisher(element).Publish(Property::CurvePositionsCount, *curves, &C3DXYZCurves::GetPositionsCount,
                                &C3DXYZCurves::SetPositionsCount);
    Add3DObject(element, std::move(curves));
}

void BuildGrid3D(const CElement& element)
{
    if (!HasParent3D(element))
        return;

    const IConstParamInfo& notFound = element.GetNotFound<const IConstParamInfo>();
    auto grid = std::make_unique<C3DGrid>(notFound, notFound, notFound);
    // The pairs hold references to the grid's own configurations, so what the loop reads goes
    // straight into the grid.
    const std::pair<const char*, DataModel::Controls::CParamViewerConfig&> axes[] = {
        {xPrefix, grid->GetXConfig()}, {yPrefix, grid->GetYConfig()}, {zPrefix, grid->GetZConfig()}};
    for (const auto& [prefix, config] : axes)
    {
        // The prefixed element lets the same two readers serve all three axes, each seeing only
        // its axis's attribute names.
        const CElement axis = element.WithPrefix(prefix);
        ReadParamViewerAttributes(axis, config);
        RecordParamInfoConnection(axis, config);
    }
    Add3DObject(element, std::move(grid));
}

// clang-format off
constexpr CSkinElement elements[] = {
    {"VIEW_3D",          StartStyledElement<BuildView3D>, {}, PreParseView3D},
    {"COLOR_SURFACE_3D", StartElement<BuildColorSurface3D>, {"surface_id"}},
    {"XY_CURVES_3D",     StartElement<BuildXYCurves3D>,     {"x_curve_id", "y_curve_id"}},
    {"GRID_3D",          StartElement<BuildGrid3D>,         {"x_param_info_id", "y_param_info_id", "z_param_info_id"}},
};
// clang-format on

} // namespace

SkinElementFamily GetView3DElements()
{
    return elements;
}

} // namespace Nuvrel::AppEngine
