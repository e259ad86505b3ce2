/*
 * Turns the SKIN element into the settings of a window that exists already and into the root cell
 * for everything below it. `BuildSkinRoot` reads the settings, sets up the current scope, and then
 * picks one of two builders: one paints the background with a window-less widget, the other with
 * the window itself. Both get a `CBackground`, whose picture size, if there is one, is the default
 * for the size of the skin. Whatever ties the window to the skin's objects or cells is undone by a
 * disconnect command left with the skin data.
 */
#include "skinui/factory/SkinRootElement.h"

#include "SkinEngine/SkinLimits.h"
#include "graphics/drawers/ColorDrawer.h"
#include "graphics/drawers/ImageGraphics.h"
#include "gui/controls/GraphicsLightWidget.h"
#include "skinui/attributes/ImageAttributes.h"
#include "skinui/attributes/WidgetAttributes.h"
#include "skinui/elements/Placement.h"
#include "skinui/properties/PropertyTable.h"
#include "skinui/properties/Publisher.h"

#include <optional>
#include <string>

namespace Nuvrel::AppEngine
{
namespace
{

// Shared by the first pass, which notes the id as used, and the second, which connects the action,
// so that both read the same attribute.
constexpr const char* rightClickAttribute = "right_click_action";

// Low has no keyword here: it is the fallback that `ReadSettings` passes.
constexpr TKeyword<ERefreshPriority> refreshPriorities[] = {{"normal", ERefreshPriority::Normal},
                                                            {"high", ERefreshPriority::High}};

/// A picture over the background colour, which shows wherever the picture leaves the window uncovered or lets it
/// through. Without it, what the window showed before would stay there.
class CPictureOverColor final : public Graphics::C2DGraphicsBase
{
public:
    CPictureOverColor(std::unique_ptr<Graphics::CImageGraphics> picture, const Graphics::CRGBColor& color)
        : picture(std::move(picture)), color(color)
    {
    }

    void SetSize(const Core::C2DSize& size) override
    {
        // Both need the size: the picture for its own drawing, and the base class for `GetSize`,
        // from which `Draw` works out what the picture leaves uncovered.
        picture->SetSize(size);
        C2DGraphicsBase::SetSize(size);
    }

    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override
    {
        const Core::C2DRectangle area = GetDrawArea(region);
        surface.SetBackgroundColor(color);
        // A transparent picture can let the colour through anywhere, so the whole area is filled
        // first. An opaque one that is stretched or tiled needs no fill at all.
        if (picture->IsTransparent())
        {
            surface.FillRectangle(area);
        }
        else if (picture->GetFillMode() == Graphics::EFillMode::Single)
        {
            // An opaque picture shown once leaves a band at its right, over the full height, and
            // one below it, only as wide as the picture, so that they do not overlap. A picture of
            // 300 x 200 in a window of 400 x 250 gives (300, 0, 400, 250) and (0, 200, 300, 250).
            const Core::C2DSize covered = picture->GetImageSize();
            const Core::C2DSize size = GetSize();
            for (const Core::C2DRectangle band : {Core::C2DRectangle(covered.width, 0, size.width, size.height),
                                                  Core::C2DRectangle(0, covered.height, covered.width, size.height)})
            {
                // Only the part of a band that is being redrawn is filled. A picture exactly as
                // wide as the window gives a right band of no width, which is skipped here.
                if (const auto uncovered = Core::C2DRectangle::Intersection(band, area); !uncovered.IsEmpty())
                    surface.FillRectangle(uncovered);
            }
        }
        picture->Draw(surface, region);
    }

    // The picture alone decides what is hit; the colour painted around it has no say.
    bool HitTest(const Core::C2DPoint& point) override { return picture->HitTest(point); }
    // Whatever the picture does not cover gets the colour, so nothing behind can show.
    bool IsTransparent() const override { return false; }

private:
    std::unique_ptr<Graphics::CImageGraphics> picture;
    Graphics::CRGBColor color;
};

// What `ReadBackground` hands to the builders. The size is empty for a plain colour as well as for
// a tiled picture, and the skin then has just the size that its attributes give.
struct CBackground
{
    std::unique_ptr<Graphics::I2DGraphics> graphics;
    std::optional<Core::C2DSize> size{}; ///< That of a picture which is not tiled.
};

void ReadSettings(const CElement& element, ISkinWindow& window)
{
    window.SetShowInfo(element.GetBool("show_info"));
    window.SetShowWarnings(element.GetBool("show_warnings", true));
    window.SetName(element.GetText("name"));
    window.SetAuthor(element.GetText("author"));
    window.SetComment(element.GetText("comment"));
    // This one comes from the engine, not from the skin; the version that the skin was written for
    // is the next line.
    window.SetEngineVersion(CSkinModelFactory::GetLanguageVersion());
    window.SetLanguageVersion(element.GetText("language_version"));
    // Without the attribute the window keeps the priority it has.
    if (element.Has("refresh_priority"))
        window.SetRefreshPriority(element.GetKeyword("refresh_priority", refreshPriorities, ERefreshPriority::Low));
}

/// An empty name gives the placeholder, which does nothing: so a skin can keep the click from the window's owner.
void RecordRightClickAction(const CElement& element, ISkinWindow& window)
{
    // Cleared first, so that a SKIN without the attribute leaves no action from before.
    window.SetRightClickAction(nullptr);
    if (!element.Has(rightClickAttribute))
        return;

    CSkinBuildContext& context = element.GetContext();
    // A named action may be defined further down in the skin, so it is connected later, when the
    // objects are linked.
    if (const char* const id = element.GetText(rightClickAttribute); *id)
        context.GetModelFactory().ConnectLater<IConstAction>(window, &ISkinWindow::SetRightClickAction, id);
    else
        window.SetRightClickAction(&element.GetNotFound<IConstAction>());
    // The window holds a bare pointer to the action, so it has to let go of it when the skin is
    // disconnected. The command refers to the window, which must still exist then.
    context.GetSkinUI().AddDisconnectCommand([&window] { window.SetRightClickAction(nullptr); });
}

CBackground ReadBackground(const CElement& element)
{
    const Graphics::CRGBColor color = element.GetColor("background_color", {0, 0, 0});
    auto picture = std::make_unique<Graphics::CImageGraphics>();
    // With no picture the colour is the whole background, and there is no size to suggest.
    if (!LoadNamedImage(element, "background_image").PutInto(*picture))
        return {std::make_unique<Graphics::CColorDrawer>(color)};

    // Stretching wins if both attributes are set, but `tiled` still counts below: such a picture
    // is stretched and gives the skin no size.
    const bool tiled = element.GetBool("repeat");
    if (element.GetBool("stretch"))
        picture->SetFillMode(Graphics::EFillMode::Stretch);
    else if (tiled)
        picture->SetFillMode(Graphics::EFillMode::Repeat);

    // Taken before the return statement, which moves the picture away.
    const auto size = tiled ? std::nullopt : std::optional(picture->GetImageSize());
    return {std::make_unique<CPictureOverColor>(std::move(picture), color), size};
}

/// A size that no screen could show fails the skin, which is then laid out as if it had given none: the window must
/// not take that size while the failure is reported.
CCellSize ReadSkinSize(const CElement& element, const CBackground& background)
{
    // The size of the picture stands in for what the attributes leave out. Without one, only the
    // attributes count.
    const CCellSize size = background.size ? CCellSize{ReadSize(element, *background.size)} : ReadGivenSize(element);
    if (IsShowableSkinSize(size.size))
        return size;
    element.Fail(DescribeUnshowableSkinSize(size.size));
    return {.autoWidth = true, .autoHeight = true};
}

/// Every layout shows or hides the window as its cell says, which must not undo what the window's owner has chosen.
void FollowVisibility(const CElement& element, GUI::CWidgetLayoutCell& cell, const ISkinWindow& window)
{
    // When the window's own visibility changes, the cell takes it over, so that the next layout
    // repeats the owner's choice. A cell that is itself hidden is left alone.
    auto subscription = window.GetVisibilityEvents().Subscribe([&cell, &window] {
        if (cell.IsVisible())
            cell.SetShowWidget(window.GetVisible());
    });
    // The callback refers to the cell and the window, so the subscription must end with the skin's
    // connections and not outlast them. The command owns the subscription until then.
    element.GetContext().GetSkinUI().AddDisconnectCommand(
        [subscription = std::move(subscription)]() mutable { subscription.Disconnect(); });
}

/// The window is just large enough for one window-less widget, which draws the background and has the attributes.
GUI::CWidgetLayoutCell& BuildOverLightWidget(const CElement& element, ISkinWindow& window, CBackground background)
{
    // The window's cell gets no attributes, since those of SKIN go to the widget inside it;
    // otherwise they would take effect twice.
    const Containers::CNamedAttributes none;
    GUI::CWidgetLayoutCell& root =
        CreateWindowWidgetCell(CElement(element.GetContext(), none), window, {.autoWidth = true, .autoHeight = true});

    const CCellSize size = ReadSkinSize(element, background);
    PlaceLightWidget(element, std::make_unique<GUI::LightWidgets::CGraphicsLightWidget>(std::move(background.graphics)),
                     EMouseDefault::Passive, size);
    return root;
}

// The window draws the background itself and takes the widget attributes and the size directly,
// with no widget in between.
GUI::CWidgetLayoutCell& BuildOverWindow(const CElement& element, ISkinWindow& window, CBackground background)
{
    // Only the graphics are moved out; the size in `background` is still read below.
    window.SetBackground(std::move(background.graphics));
    ReadNativeWidgetAttributes(element, window);
    return CreateWindowWidgetCell(element, window, ReadSkinSize(element, background));
}

void ReadWindowProperties(const CElement& element, ISkinWindow& window)
{
    // Without the attribute the window's opacity stays as it is.
    if (const std::optional<double> opacity = ReadOpacityAttribute(element, "window.opacity"))
        window.SetWindowOpacity(*opacity);

    // The opacity can be changed through its property, whereas the loaded state can only be read
    // and watched.
    const CPublisher publisher(element, "window");
    publisher.Publish(Property::WindowOpacity, window, &ISkinWindow::GetWindowOpacity, &ISkinWindow::SetWindowOpacity,
                      window.GetWindowOpacityEvents());
    publisher.PublishReadOnly(Property::WindowLoaded, window, &ISkinWindow::IsLoaded, window.GetLoadedEvents());
}

} // namespace

// Both limits are included: a side of 0 passes, -1 does not, and neither does `MaxSkinSide` + 1.
bool IsShowableSkinSize(const Core::C2DSize& size)
{
    const auto showable = [](int side) { return side >= 0 && side <= Limits::MaxSkinSide; };
    return showable(size.width) && showable(size.height);
}

Core::CCharString DescribeUnshowableSkinSize(const Core::C2DSize& size)
{
    return Core::CCharString(("SKIN: a size of " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                              " pixels is refused; each side must be from 0 to " + std::to_string(Limits::MaxSkinSide) +
                              ".")
                                 .c_str());
}

void PreParseSkinRoot(const CElement& element)
{
    element.GetContext().GetModelFactory().RegisterUsedAttribute(element.GetAttributes(), rightClickAttribute);
}

Layout::IGroupLayoutCell& BuildSkinRoot(const CElement& element, ISkinWindow& window)
{
    CSkinBuildContext& context = element.GetContext();
    element.Require(context.GetModelFactory().StartModelElement(element.GetAttributes()));
    context.PushTextStyle(element.GetAttributes());
    ReadSettings(element, window);
    RecordRightClickAction(element, window);

    // Set before the builder runs, because the builder places widgets through the same context.
    // Assigning the whole placement also resets its other members.
    CBuildScope& scope = context.GetScope();
    scope.lightMode = element.GetBool("light_mode", true);
    scope.placement = {.nativeWidget = &window};

    // `light_mode` is on by default, so a plain SKIN is built over a light widget. With
    // `system_widget` set the window draws the background itself, but the scope stays in light
    // mode for the content.
    const auto build = scope.lightMode && !element.GetBool("system_widget") ? BuildOverLightWidget : BuildOverWindow;
    GUI::CWidgetLayoutCell& root = build(element, window, ReadBackground(element));
    FollowVisibility(element, root, window);
    ReadWindowProperties(element, window);
    return root;
}

} // namespace Nuvrel::AppEngine
