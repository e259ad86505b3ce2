/*
 * Holds the labels and controls of a settings page and gives them their place. Each object goes
 * into `contents`, and a widget is also attached to the form by the `Insert` that fits its kind.
 * `Arrange` comes last, when all cells are there, and `Empty` takes everything away so that the
 * form can be filled again.
 */
#include "editor/settings/SettingsForm.h"

#include "graphics/drawers/ColorDrawer.h"
#include "graphics/text/SharedFont.h"
#include "gui/controls/GraphicsLightWidget.h"
#include "gui/controls/TextLightWidget.h"
#include "gui/resources/SystemColors.h"

namespace Nuvrel::Audio::Plugin
{
namespace
{

std::unique_ptr<GUI::ILightWidget> CreateBackground()
{
    return std::make_unique<GUI::LightWidgets::CGraphicsLightWidget>(
        std::make_unique<Graphics::CColorDrawer>(GUI::GetSystemColor(GUI::ESystemColor::WindowBackground)));
}

} // namespace

std::unique_ptr<Graphics::IFont> CreateFormFont(EFormFont kind)
{
    constexpr int height = 14;

    // A clone, so that the changes below leave the shared default font alone.
    auto font = Graphics::GetDefaultGUIFont().Clone();
    if (kind != EFormFont::System)
    {
        font->SetHeight(height);
    }
    if (kind == EFormFont::Bold || kind == EFormFont::BoldItalic)
    {
        font->SetWeight(FW_BOLD);
        font->SetItalic(kind == EFormFont::BoldItalic);
    }
    return font;
}

CSettingsForm::CSettingsForm()
    : CLightWidgetAdapter(CreateBackground()), contents(std::make_unique<AppEngine::COwnedObjects>())
{
}

CSettingsForm::~CSettingsForm()
{
    Empty();
}

GUI::ILightWidget& CSettingsForm::AddLabel(const char* text, EFormFont font)
{
    auto& label = Add<GUI::LightWidgets::CTextLightWidget>(/*transparent=*/true);
    label.drawer.SetFont(*CreateFormFont(font));
    label.SetText(text);
    return label;
}

void CSettingsForm::Arrange(Layout::ILayoutCell& layout)
{
    // Has to come first, since the form takes the size that results from it.
    layout.Relayout();
    GetRootWidget().SetSize(layout.GetSize());
}

void CSettingsForm::Empty()
{
    Clear();
    // The new owner is in place before the old one is deleted with its objects, so `contents` is
    // never null here.
    contents = std::make_unique<AppEngine::COwnedObjects>();
}

void CSettingsForm::Insert(GUI::ICreatableWidget& widget)
{
    // Creates the widget as a child of the form, which is why the form needs its window by now.
    // Window-less widgets take the other overload and only join the root widget.
    widget.CreateInWidget(*this);
}

void CSettingsForm::Insert(GUI::ILightWidget& widget)
{
    GetRootWidget().AddChild(widget);
}

} // namespace Nuvrel::Audio::Plugin
