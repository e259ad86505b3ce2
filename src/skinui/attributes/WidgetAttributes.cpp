/*
 * Applies the attributes that widgets and 3D objects share, and publishes the matching properties.
 * The readers for light and native widgets each settle buffering in their own way, then hand over
 * to ReadCommonAttributes. 3D objects have a separate path with simpler rules. Failures reach the
 * caller through the element's flag, not through a return value.
 */
#include "skinui/attributes/WidgetAttributes.h"

#include "SkinEngine/connections/ExposedOptions.h"
#include "skinui/factory/CursorAttribute.h"
#include "skinui/properties/Publisher.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Nuvrel::AppEngine
{

using GUI::EOffscreenType;
using GUI::IWidgetBase;
using GUI::OpenGL::I3DObject;

namespace
{

constexpr TKeyword<EOffscreenType> offscreenTypes[] = {
    {"card", EOffscreenType::DeviceBitmap},
    {"none", EOffscreenType::None},
};

EOffscreenType ReadOffscreenType(const CElement& element)
{
    // Either flag, when given as false, turns buffering off and overrides "offscreen_type":
    // "buffered" false with "card" gives None. A flag given as true decides nothing, and the
    // keyword is still consulted.
    for (const char* const flag : {"anti_flicker", "buffered"})
    {
        if (element.Has(flag) && !element.GetBool(flag))
            return EOffscreenType::None;
    }
    return element.GetKeyword("offscreen_type", offscreenTypes, EOffscreenType::DIB);
}

bool PublishWidgetProperties(const CPublisher& publisher, IWidgetBase& widget)
{
    using W = IWidgetBase;
    return publisher.PublishReadOnly(Property::MouseOver, widget, &W::IsMouseOver, widget.GetMouseOverEvents()) &&
           publisher.Publish(Property::Focus, widget, &W::HasFocus, &W::SetFocus, widget.GetFocusEvents()) &&
           publisher.Publish(Property::Opacity, widget, &W::GetOpacity, &W::SetOpacity, widget.GetOpacityEvents());
}

void ReadCommonAttributes(const CElement& element, IWidgetBase& widget)
{
    if (const auto cursor = ReadCursorAttribute(element.GetContext(), element.GetAttributes()))
        widget.SetCursor(cursor.get());
    // The widget is touched only if the attribute is there, so it otherwise keeps its own initial
    // state.
    if (element.Has("visible"))
        widget.SetVisible(element.GetBool("visible", true));
    if (element.Has("auto_focus"))
        widget.SetAutoFocus(element.GetBool("auto_focus", true));
    // Uncounted, so that trouble with "enabled" does not fail the whole widget.
    ReadEnabledAttribute(element.Uncounted(), widget);
    if (const auto opacity = ReadOpacityAttribute(element, "opacity"))
        widget.SetOpacity(static_cast<float>(*opacity));

    PublishWidgetProperties(CPublisher(element), widget);
}

} // namespace

std::optional<double> ReadOpacityAttribute(const CElement& element, const char* name)
{
    const char* const text = element.GetText(name);
    if (!*text)
        return std::nullopt;

    // The scale is also the default of the read, so falling back on it gives 1, fully opaque.
    // "50%" is 50 / 100 and "0.5" is 0.5 / 1, both one half.
    const double opaque = std::strchr(text, '%') ? 100 : 1;
    const double opacity = element.GetReal(name, opaque) / opaque;
    // NaN is tested for first, since it would pass through the clamp unchanged.
    return std::isnan(opacity) ? 1 : std::clamp(opacity, 0.0, 1.0);
}

void ReadEnabledAttribute(const CElement& element, Core::IEnable& owner)
{
    element.Require(
        ReadEnabledOption(element.GetContext().GetModelFactory(), owner, element.GetAttributes(), element.GetPrefix()));
}

void ReadLightWidgetAttributes(const CElement& element, GUI::ILightWidget& widget)
{
    // "buffered" wins if both are given, so "buffered" false with "anti_flicker" true leaves the
    // cache setting alone.
    if (element.GetBool(element.Has("buffered") ? "buffered" : "anti_flicker"))
        widget.SetCacheEnabled(true);
    ReadCommonAttributes(element, widget);
}

void ReadNativeWidgetAttributes(const CElement& element, GUI::IWidget& widget)
{
    widget.SetOffscreenType(ReadOffscreenType(element));
    if (element.GetContext().GetSkinUI().GetRefreshPriority() == ERefreshPriority::High)
        widget.SetAutoUpdate(true);
    ReadCommonAttributes(element, widget);
}

void Read3DObjectAttributes(const CElement& element, I3DObject& object)
{
    // Here the defaults are written too: without attributes the object ends up opaque, visible and
    // at the origin.
    object.SetOpacity(element.GetFloat("opacity", 1));
    object.SetVisible(element.GetBool("visible", true));
    object.SetPosition(element.GetFloat("x_position", 0), element.GetFloat("y_position", 0),
                       element.GetFloat("z_position", 0));

    const CPublisher publisher(element);
    // These two are not chained, so "visible" is still tried if "opacity" was refused.
    publisher.Publish(Property::Opacity, object, &I3DObject::GetOpacity, &I3DObject::SetOpacity);
    publisher.Publish(Property::ObjectVisible, object, &I3DObject::IsVisible, &I3DObject::SetVisible);
}

} // namespace Nuvrel::AppEngine
