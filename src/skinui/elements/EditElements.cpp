/*
 * Builds the text boxes a user edits and the tooltips that explain other widgets. The table at the
 * end ties each element name to a start function and to the id attributes that connect it. The
 * three text elements run one course: make the widget on a not-found object, record its
 * connection, read its look, hand it to placement, then register its control with the skin UI as a
 * capture object. The tooltips have start functions of their own, get no layout cell, and go
 * straight to the skin UI as native widgets.
 */
#include "skinui/elements/EditElements.h"

#include "graphics/gdi/Conversions.h"
#include "gui/controls/Tooltip.h"
#include "skinui/attributes/ControlAttributes.h"
#include "skinui/connections/Connections.h"
#include "skinui/connections/OpenCommands.h"
#include "skinui/elements/Placement.h"
#include "skinui/elements/TextElements.h"
#include "skinui/factory/FontAttributes.h"
#include "widgets/system/GUISysParamTextEditBox.h"
#include "widgets/system/GUISysStringEditBox.h"
#include "widgets/system/GUISysTooltips.h"
#include "widgets/text/GUIStringEditableViewer.h"

namespace Nuvrel::AppEngine
{
namespace
{

using namespace DataModel::GUIWidgets;
using GUI::Widgets::CTextEditBoxBase;

/// Colours, edges, font and commit mode of a system edit box, which is then placed with its own window.
void ReadEditBoxAttributes(const CElement& element, std::unique_ptr<CTextEditBoxBase> box)
{
    // Text colour and font come from the scope, so they are not read from the element here.
    box->SetTextColor(element.GetContext().GetTextColor());
    const Graphics::CRGBColor background = element.GetColor("background_color", box->GetBackgroundColor());
    box->SetBackgroundColor(background);
    // The colour behind the text follows the background unless it is given.
    const Graphics::CRGBColor editBackground = element.GetColor("background_color", box->GetTextBackgroundColor());
    // With only "background_color" given, the box and the area behind the text both take it.
    // "background_edit_color" then overrides the second alone. With neither, each keeps the colour
    // that the box reports for it.
    box->SetTextBackgroundColor(element.GetColor("background_edit_color", editBackground));
    // The two switches have opposite defaults: edges are drawn unless refused with "false", while
    // notifying during typing has to be asked for with "true".
    box->SetBorder(!element.Is("show_edges", "false"));
    box->SetFont(element.GetContext().GetFont());
    box->SetNotifyWhileTyping(element.Is("change_on_type", "true"));

    // Each dimension falls back by itself: a width of 150 without a height gives a box of 150 by
    // 20.
    constexpr Core::C2DSize defaultSize{100, 20};
    const Core::C2DSize size{element.GetInt("width", defaultSize.width), element.GetInt("height", defaultSize.height)};
    PlaceWindowWidget(element, std::move(box), CCellSize{size});
}

// The only text element here that is a light widget; the two edit boxes below are placed with a
// window of their own.
void BuildTextField(const CElement& element)
{
    auto field = std::make_unique<CGUIStringEditableViewer>(element.GetNotFound<ICaptureString>(), true);
    RecordStringConnection(element, field->GetControl());
    Graphics::CTextDrawer& drawer = field->GetGraphics();
    ReadTextAttributes(element, drawer);
    // Read after the text attributes, because ReadTextSize works on the drawer that they have just
    // set up.
    const CCellSize size = ReadTextSize(element, drawer);
    // Taken before the move, which leaves the pointer empty. The control itself stays where it is,
    // inside a widget that the skin UI then owns, so the reference can still be registered
    // afterwards.
    const Core::IConstCapture& capture = field->GetControl();
    PlaceLightWidget(element, std::move(field), EMouseDefault::Sensitive, size);
    element.GetContext().GetSkinUI().AddCaptureObject(capture);
}

void BuildTextEditBox(const CElement& element)
{
    auto box = std::make_unique<CGUISysStringEditBox>(element.GetNotFound<ICaptureString>());
    RecordStringConnection(element, box->GetControl());
    // Must be fetched before the box is moved away; the same holds for the connection, which also
    // needs the box.
    const Core::IConstCapture& capture = box->GetControl();
    ReadEditBoxAttributes(element, std::move(box));
    element.GetContext().GetSkinUI().AddCaptureObject(capture);
}

void BuildParamTextEditBox(const CElement& element)
{
    auto box = std::make_unique<CGUISysParamTextEditBox>(element.GetNotFound<ICaptureParam>());
    RecordParamConnection(element, box->GetControl());
    // The format belongs to the converter of the control, so it is set here and not in
    // ReadEditBoxAttributes, which knows only the common base class.
    ReadValueFormatAttributes(element, box->GetControl().GetConverter());
    const Core::IConstCapture& capture = box->GetControl();
    ReadEditBoxAttributes(element, std::move(box));
    element.GetContext().GetSkinUI().AddCaptureObject(capture);
}

/// Style, colours, times and font of a tooltip, which then waits for the widget around it to have a window.
void PlaceTooltip(const CElement& element, std::unique_ptr<GUI::Widgets::CTooltipBase> tooltip)
{
    // The system's tooltip colours are the defaults. They are looked up once, while the skin is
    // built.
    tooltip->SetBackgroundColor(
        element.GetColor("background_color", Graphics::FromColorRef(GetSysColor(COLOR_INFOBK))));
    tooltip->SetTextColor(element.GetColor("text_color", Graphics::FromColorRef(GetSysColor(COLOR_INFOTEXT))));
    tooltip->SetDelay(element.GetInt("delay_ms", -1));
    tooltip->SetShowTime(element.GetInt("show_time_ms", -1));
    tooltip->SetShowOnClick(element.Is("show_on_click", "true"));
    CSkinBuildContext& context = element.GetContext();
    // Starts from the default tooltip font and not from the font of the scope, so a tooltip does
    // not take over the styling of the text around it. Font attributes on the element itself still
    // apply.
    Graphics::CSharedFont font(context.GetDefaultTooltipFont());
    ApplyFontAttributes(font, element.GetAttributes());
    tooltip->SetFont(font);

    // Has to come before the move, since the tooltip is dereferenced here.
    OpenWindowLater(context, *tooltip);
    context.GetSkinUI().AddNativeWidget(std::move(tooltip));
}

// A missing "tip_style", or one other than "balloon", gives the standard style.
GUI::Widgets::ETooltipStyle ReadTooltipStyle(const CElement& element)
{
    return element.Is("tip_style", "balloon") ? GUI::Widgets::ETooltipStyle::Balloon
                                              : GUI::Widgets::ETooltipStyle::Standard;
}

/// A tooltip is no widget of its own: it opens no scope, and explains the widget of the element around it. It shows
/// a string of the model when it names one, else its fixed text.
bool StartTooltip(CSkinBuildContext& context, const CElement::Attributes& attributes)
{
    const CElement element(context, attributes);
    // The presence of the attribute decides, not whether the string is found: an element with both
    // "string_id" and "text" never has its text read.
    if (element.Has("string_id"))
    {
        auto tooltip = std::make_unique<CGUISysStringTooltip>(element.GetNotFound<IConstCaptureString>(),
                                                              ReadTooltipStyle(element));
        RecordConstStringConnection(element, tooltip->GetViewer());
        PlaceTooltip(element, std::move(tooltip));
        // Asked for last, so that a failure while reading the style or placing the tooltip counts
        // too. The tooltip already belongs to the skin UI by then, whatever the result.
        return element.Succeeded();
    }
    auto tooltip = std::make_unique<GUI::Widgets::CTooltip>(ReadTooltipStyle(element));
    tooltip->SetText(element.GetText("text"));
    PlaceTooltip(element, std::move(tooltip));
    return element.Succeeded();
}

/// A tooltip that shows the value of a parameter, in the format that the element asks for.
bool StartParamTooltip(CSkinBuildContext& context, const CElement::Attributes& attributes)
{
    // Unlike TOOLTIP there is no fixed text to fall back on: the tooltip is built on a parameter
    // in every case.
    const CElement element(context, attributes);
    auto tooltip =
        std::make_unique<CGUISysParamTooltip>(element.GetNotFound<IConstCaptureParam>(), ReadTooltipStyle(element));
    RecordConstParamConnection(element, tooltip->GetViewer());
    ReadValueFormatAttributes(element, tooltip->GetViewer().GetConverter());
    PlaceTooltip(element, std::move(tooltip));
    return element.Succeeded();
}

// clang-format off
constexpr CSkinElement elements[] = {
    {"TEXT_FIELD",          StartStyledElement<BuildTextField>,        {"string_id"}},
    {"TEXT_EDIT_BOX",       StartStyledElement<BuildTextEditBox>,      {"string_id"}},
    {"PARAM_TEXT_EDIT_BOX", StartStyledElement<BuildParamTextEditBox>, {"param_id"}},
    {"TOOLTIP",             StartTooltip,                              {"string_id"}},
    {"PARAM_TOOLTIP",       StartParamTooltip,                         {"param_id"}},
};
// clang-format on

} // namespace

// The table has static storage, so it stays valid for as long as the returned family is in use.
SkinElementFamily GetEditElements()
{
    return elements;
}

} // namespace Nuvrel::AppEngine
