/*
 * Builds pictures, picture frames and the buttons that are either drawn from pictures or left
 * invisible over a background. The button builders are templates over their look, so both variants
 * share the code for connecting, reading and placing, and differ only where a compile-time test on
 * the look says so. LoadButtonLook gives the size, from the pictures or from the element. Whatever
 * is published or registered later is reached through references taken before the widget moves
 * into placement, which hands it to the skin UI.
 */
#include "skinui/elements/ImageElements.h"

#include "gui/controls/BitmapLightWidget.h"
#include "skinui/attributes/ControlAttributes.h"
#include "skinui/attributes/ImageAttributes.h"
#include "skinui/connections/Connections.h"
#include "skinui/elements/Placement.h"
#include "skinui/properties/Publisher.h"
#include "widgets/buttons/GUIActionButtons.h"
#include "widgets/buttons/GUIParamButtons.h"
#include "widgets/buttons/GUIParamDropDownLists.h"
#include "widgets/buttons/GUIParamToggleSwitches.h"
#include "widgets/groupbox/GUIImageGroupBox.h"

#include <type_traits>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace DataModel::GUIWidgets;
using Graphics::C2DEmptyGraphics;
using Graphics::EFillMode;
using GUI::LightWidgets::CBitmapLightWidget;
using Part = CImageGroupBoxGraphics::EPart;

// Used with "if constexpr" inside templates, where the branch not taken is never instantiated. The
// empty graphics therefore need no frames, strips or image states.
template <class Look>
constexpr bool isInvisible = std::is_same_v<Look, C2DEmptyGraphics>;

/// The pieces of a group box's frame, in the order in which they are looked for.
constexpr CImageState groupBoxParts[] = {
    {static_cast<int>(Part::TopLeft), "_top_left"},        {static_cast<int>(Part::Top), "_top"},
    {static_cast<int>(Part::TopRight), "_top_right"},      {static_cast<int>(Part::Left), "_left"},
    {static_cast<int>(Part::Center), "_center"},           {static_cast<int>(Part::Right), "_right"},
    {static_cast<int>(Part::BottomLeft), "_bottom_left"},  {static_cast<int>(Part::Bottom), "_bottom"},
    {static_cast<int>(Part::BottomRight), "_bottom_right"}};

/// A look with pictures takes the five states of a button and their size. A hot spot is as large as "width" and
/// "height" say, or follows the nested elements.
template <class Look>
CCellSize LoadButtonLook(const CElement& element, Look& look)
{
    // Decides how the button gets its size, so both branches return it.
    if constexpr (isInvisible<Look>)
    {
        return ReadGivenSize(element);
    }
    else
    {
        // The pictures must be loaded before the graphics are fitted to them. The result is the
        // size of the graphics, so "width" and "height" play no part in this branch.
        LoadStateImages(element, {"image"}, ImageStates::pushable, look);
        look.FitToImages();
        return CCellSize{look.GetSize()};
    }
}

// Places a picture once, tiled or stretched. Without a size of its own it takes that of the
// picture, except for a tiled one, which follows its content.
void BuildImage(const CElement& element)
{
    auto image = std::make_unique<CBitmapLightWidget>();
    Graphics::CImageGraphics& graphics = image->graphics;
    LoadNamedImage(element, "image").PutInto(graphics);

    const bool repeat = element.Is("repeat", "true");
    // "stretch" is tested last and so wins over "repeat" for the fill mode. The sizing below looks
    // at "repeat" alone.
    EFillMode fillMode = repeat ? EFillMode::Repeat : EFillMode::Single;
    if (element.Is("stretch", "true"))
        fillMode = EFillMode::Stretch;
    graphics.SetFillMode(fillMode);
    graphics.FitToImage();

    // A tiled picture without a size is a background for what is nested in it.
    const CCellSize size{.size = ReadSize(element, graphics.GetImageSize()),
                         .autoWidth = repeat && !element.FindInt("width"),
                         .autoHeight = repeat && !element.FindInt("height")};
    // For a picture of 40 by 30 and a "width" of 200, a single picture gets a cell of 200 by 30.
    // With "repeat" the cell is also 200 wide, but its height follows the nested elements.
    PlaceLightWidget(element, std::move(image), EMouseDefault::Passive, size);
}

// A frame put together from up to nine pictures, around the elements nested in it. Its size comes
// from the element and not from the pictures.
void BuildImageGroupBox(const CElement& element)
{
    auto box = std::make_unique<CGUIImageGroupBox>();
    CImageGroupBoxGraphics& graphics = box->GetGraphics();
    // The part is given as template argument because the table stores it as an int, the common
    // form for the states of all looks.
    LoadStateImages<Part>(element, {"image"}, groupBoxParts, graphics);
    if (element.Is("stretch", "true"))
        graphics.SetFillMode(EFillMode::Stretch);

    const CCellSize size = ReadGivenSize(element);
    // Keeps access to the box after the move has emptied the pointer; the skin UI owns it from
    // then on and keeps it alive.
    CGUIImageGroupBox& placed = *box;
    PlaceLightWidget(element, std::move(box), EMouseDefault::Passive, size);
    // The box is sized here only when both dimensions are fixed. If just one is given, the other
    // follows the content, so there is no complete size to set yet.
    if (!size.autoWidth && !size.autoHeight)
        placed.SetSize(size.size);
}

// A button that steps through the values of a parameter. The visible variant draws from a strip of
// frames; the invisible one skips everything about frames.
template <class Look>
void BuildParamButton(const CElement& element)
{
    using Button = TGUIParamButton<Look>;
    auto button = std::make_unique<Button>(element.GetNotFound<ICaptureParam>());
    RecordParamConnection(element, button->GetControl());
    if constexpr (!isInvisible<Look>)
    {
        // Frame count and strip direction go in first, so that they are already known when
        // LoadButtonLook fits the graphics to the pictures.
        button->GetGraphics().SetFramesCount(ReadImagesCount(element));
        button->GetGraphics().SetVerticalStrip(!ReadsHorizontalStrip(element));
    }
    // Looping is on unless the element says "false", and stays changeable through the property
    // published below.
    button->SetLoop(!element.Is("loop", "false"));
    // The reset modifier is read for visible buttons only; a hot spot leaves its user control as
    // it was made.
    if constexpr (!isInvisible<Look>)
        ReadResetModifier(element, button->GetUserControl());
    ReadParamControlAttributes(element, button->GetControl());
    const CCellSize size = LoadButtonLook(element, button->GetGraphics());

    // Published while the button pointer is still valid; the move into placement empties it.
    PublishPushedState(element, button->GetPushableState());
    CPublisher(element).Publish(Property::Loop, *button, &Button::GetLoop, &Button::SetLoop);
    PlaceLightWidget(element, std::move(button), EMouseDefault::Sensitive, size);
}

// Follows the course of BuildParamButton without frames or looping: its pictures are one per
// button state.
template <class Look>
void BuildToggleSwitch(const CElement& element)
{
    auto toggle = std::make_unique<TGUIParamToggleSwitch<Look>>(element.GetNotFound<ICaptureParam>());
    ReadParamControlAttributes(element, toggle->GetControl());
    RecordParamConnection(element, toggle->GetControl());
    const CCellSize size = LoadButtonLook(element, toggle->GetGraphics());
    PublishPushedState(element, toggle->GetPushableState());
    PlaceLightWidget(element, std::move(toggle), EMouseDefault::Sensitive, size);
}

// A button that opens a list of the parameter's values. The list has a text viewer of its own,
// whose converter takes the format attributes.
template <class Look>
void BuildMenuButton(const CElement& element)
{
    auto menu = std::make_unique<TGUIParamDropDownList<Look>>(element.GetNotFound<ICaptureParam>());
    ReadParamControlAttributes(element, menu->GetControl());
    ReadValueFormatAttributes(element, menu->GetTextViewer().GetConverter());
    RecordParamConnection(element, menu->GetControl());
    const CCellSize size = LoadButtonLook(element, menu->GetGraphics());
    PublishPushedState(element, menu->GetPushableState());
    PlaceLightWidget(element, std::move(menu), EMouseDefault::Sensitive, size);
}

// Triggers an action instead of changing a parameter, so it reads no parameter control attributes.
template <class Look>
void BuildActionButton(const CElement& element)
{
    auto button = std::make_unique<TGUIActionButton<Look>>(element.GetNotFound<IConstAction>());
    RecordActionConnection(element, button->GetControl());
    const CCellSize size = LoadButtonLook(element, button->GetGraphics());
    PublishPushedState(element, button->GetPushableState());
    // Taken before the move for use after it. This is the one button builder here that registers
    // its control as a capture object itself.
    const Core::IConstCapture& capture = button->GetControl();
    PlaceLightWidget(element, std::move(button), EMouseDefault::Sensitive, size);
    element.GetContext().GetSkinUI().AddCaptureObject(capture);
}

using Image = CPushableImageWidgetGraphics;
using Strip = CParamKnobGraphics;
using Invisible = C2DEmptyGraphics;

// clang-format off
constexpr CSkinElement elements[] = {
    {"IMAGE",                         StartStyledElement<BuildImage>},
    {"IMAGE_GROUP_BOX",               StartStyledElement<BuildImageGroupBox>},
    {"IMAGE_PARAM_BUTTON",            StartStyledElement<BuildParamButton<Strip>>,      {"param_id"}},
    {"INVISIBLE_PARAM_BUTTON",        StartStyledElement<BuildParamButton<Invisible>>,  {"param_id"}},
    {"IMAGE_PARAM_TOGGLE_SWITCH",     StartStyledElement<BuildToggleSwitch<Image>>,     {"param_id"}},
    {"INVISIBLE_PARAM_TOGGLE_SWITCH", StartStyledElement<BuildToggleSwitch<Invisible>>, {"param_id"}},
    {"IMAGE_PARAM_MENU_BUTTON",       StartStyledElement<BuildMenuButton<Image>>,       {"param_id"}},
    {"INVISIBLE_PARAM_MENU_BUTTON",   StartStyledElement<BuildMenuButton<Invisible>>,   {"param_id"}},
    {"IMAGE_ACTION_BUTTON",           StartStyledElement<BuildActionButton<Image>>,     {"action", "action_id"}},
    {"INVISIBLE_ACTION_BUTTON",       StartStyledElement<BuildActionButton<Invisible>>, {"action", "action_id"}},
};
// clang-format on

} // namespace

// The family is made from a table with static storage, so nothing has to be kept alive by the
// caller.
SkinElementFamily GetImageElements()
{
    return elements;
}

} // namespace Nuvrel::AppEngine
