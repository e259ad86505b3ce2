/*
 * Builds the skin's text elements as light widgets. Each builder creates its widget, records the
 * connections to its string or parameter where it has one, and ends in PlaceText, which styles the
 * widget's drawer, works out the size and hands the widget over for placement. Font and text
 * colour come from the build scope, so an element's own text style has to be in the scope before
 * its builder runs.
 */
#include "skinui/elements/TextElements.h"

#include "gui/controls/TextLightWidget.h"
#include "skinui/attributes/ControlAttributes.h"
#include "skinui/connections/Connections.h"
#include "skinui/elements/Placement.h"
#include "widgets/knobs/GUIParamTextControl.h"
#include "widgets/text/GUIParamTextWidget.h"
#include "widgets/text/GUIStringViewer.h"

namespace Nuvrel::AppEngine
{

namespace
{
using DataModel::GUIWidgets::PushableWidget::EStateValue;
using Graphics::ETextAlignment;

constexpr TKeyword<ETextAlignment> horizontalAlignments[] = {{"left", ETextAlignment::Start},
                                                             {"right", ETextAlignment::End}};
constexpr TKeyword<ETextAlignment> verticalAlignments[] = {{"top", ETextAlignment::Start},
                                                           {"bottom", ETextAlignment::End}};

/// Places a widget whose size is that of its text.
void PlaceText(const CElement& element, std::unique_ptr<GUI::ILightWidget> widget, Graphics::CTextDrawer& drawer,
               EMouseDefault mouseDefault, bool sizeOnlyIfWide = false)
{
    // The font and format go in first, because ReadTextSize measures with them and may change the
    // word breaking that is set here.
    ReadTextAttributes(element, drawer);
    CCellSize size = ReadTextSize(element, drawer);
    // With sizeOnlyIfWide, only an explicit width makes the size apply: a "height" alone leaves
    // applySize false.
    size.applySize = !sizeOnlyIfWide || element.FindInt("width");
    PlaceLightWidget(element, std::move(widget), mouseDefault, size);
}

void BuildText(const CElement& element)
{
    // A "string_id" takes precedence; "value" is then not read at all.
    if (element.Has("string_id"))
    {
        auto text = std::make_unique<DataModel::GUIWidgets::CGUIStringViewer>(
            element.GetNotFound<IConstCaptureString>(), /*transparent=*/true);
        RecordConstStringConnection(element, text->GetViewer());
        // The reference is taken before the pointer is moved from, as `text` is null afterwards.
        // Moving the pointer does not move the widget, so the drawer stays valid within PlaceText.
        Graphics::CTextDrawer& drawer = text->GetGraphics();
        PlaceText(element, std::move(text), drawer, EMouseDefault::Passive);
        return;
    }
    auto text = std::make_unique<GUI::LightWidgets::CTextLightWidget>(/*transparent=*/true);
    text->SetText(element.GetText("value"));
    Graphics::CTextDrawer& drawer = text->drawer;
    PlaceText(element, std::move(text), drawer, EMouseDefault::Passive);
}

void BuildParamText(const CElement& element)
{
    // The viewer starts on the model's not-found placeholder, and the connection recorded next
    // waits until the document has been read.
    auto text = std::make_unique<DataModel::GUIWidgets::CGUIParamTextWidget>(element.GetNotFound<IConstCaptureParam>(),
                                                                             /*transparent=*/true);
    RecordConstParamConnection(element, text->GetViewer());
    ReadValueFormatAttributes(element, text->GetViewer().GetConverter());
    Graphics::CTextDrawer& drawer = text->GetGraphics();
    PlaceText(element, std::move(text), drawer, EMouseDefault::Passive, /*sizeOnlyIfWide=*/true);
}

void BuildParamTextControl(const CElement& element)
{
    auto control = std::make_unique<DataModel::GUIWidgets::CGUIParamTextControl>(element.GetNotFound<ICaptureParam>(),
                                                                                 /*transparent=*/true);
    // The part that changes the parameter and the part that shows it are connected separately, so
    // both need a record.
    RecordParamConnection(element, control->GetControl());
    RecordConstParamConnection(element, control->GetTextViewer());
    ReadValueFormatAttributes(element, control->GetTextViewer().GetConverter());
    ReadResetModifier(element, control->GetMouseControl());

    // Each state's colour defaults to that of the state before it.
    const Graphics::CRGBColor normal = element.GetContext().GetTextColor();
    // With only "text_color_hover" given, focused and pushed take the hover colour too, while
    // normal and disabled keep the scope's. The order of these lines matters, since each fallback
    // is an earlier result.
    const Graphics::CRGBColor hover = element.GetColor("text_color_hover", normal);
    const Graphics::CRGBColor focus = element.GetColor("text_color_focus", hover);
    auto& graphics = control->GetGraphics();
    graphics.SetStateColor(EStateValue::Disabled, element.GetColor("text_color_disabled", normal));
    graphics.SetStateColor(EStateValue::Normal, normal);
    graphics.SetStateColor(EStateValue::MouseOver, hover);
    graphics.SetStateColor(EStateValue::Focused, focus);
    graphics.SetStateColor(EStateValue::Pushed, element.GetColor("text_color_pushed", focus));

    // Without the attribute the control keeps the range that it was made with.
    if (const std::optional<int> pixels = element.FindInt("pixel_range"))
        control->SetPixelRange(*pixels);
    control->SetOrientation(element.Is("orientation", "horizontal"));
    ReadParamControlAttributes(element, control->GetControl());

    Graphics::CTextDrawer& drawer = control->GetTextDrawer();
    PlaceText(element, std::move(control), drawer, EMouseDefault::Sensitive, /*sizeOnlyIfWide=*/true);
}

constexpr CSkinElement elements[] = {
    {"TEXT", StartStyledElement<BuildText>, {"string_id"}},
    {"PARAM_TEXT", StartStyledElement<BuildParamText>, {"param_id"}},
    {"PARAM_TEXT_CONTROL", StartStyledElement<BuildParamTextControl>, {"param_id"}},
};
} // namespace

SkinElementFamily GetTextElements()
{
    return elements;
}

void ReadTextAttributes(const CElement& element, Graphics::CTextDrawer& drawer)
{
    drawer.SetFont(element.GetContext().GetFont());
    drawer.SetTextColor(element.GetContext().GetTextColor());
    drawer.SetTransparent(true);
    // Text stays on a single line unless "multiline" is "true". An alignment word that is in
    // neither table, such as "center", falls back to Center.
    drawer.SetTextFormat({
        .singleLine = !element.Is("multiline", "true"),
        .wordBreak = element.Is("word_break", "true"),
        .verticalAlignment = element.GetKeyword("text_v_align", verticalAlignments, ETextAlignment::Center),
        .horizontalAlignment = element.GetKeyword("text_h_align", horizontalAlignments, ETextAlignment::Center),
    });
}

CCellSize ReadTextSize(const CElement& element, Graphics::CTextDrawer& drawer)
{
    const std::optional<int> width = element.FindInt("width");
    const std::optional<int> height = element.FindInt("height");
    // Without a width there is no edge to wrap at. The format is read, changed and set again so
    // that its other settings survive.
    if (!width)
    {
        Graphics::CTextFormat format = drawer.GetTextFormat();
        format.wordBreak = false;
        drawer.SetTextFormat(format);
    }
    // For width 100 and no height, only the height follows the text: the text is measured for a
    // width of 100, and the result is 100 by the measured height.
    drawer.SetAutoSize(!width, !height);
    const Core::C2DSize measured = drawer.MeasureText(width.value_or(0));
    return {{width.value_or(measured.width), height.value_or(measured.height)}, false, false, true};
}

} // namespace Nuvrel::AppEngine
