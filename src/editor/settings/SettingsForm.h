#pragma once

#include "SkinEngine/model/OwnedObjects.h"
#include "foundation/ownership/DestroyAdapter.h"
#include "graphics/text/Font.h"
#include "gui/layout/LayoutCell.h"
#include "gui/light/LightWidgetAdapter.h"

#include <memory>

namespace Nuvrel::Audio::Plugin
{

/// The fonts of a form.
enum class EFormFont
{
    System, ///< That of the system's own controls.
    Regular,
    Bold,
    BoldItalic
};

std::unique_ptr<Graphics::IFont> CreateFormFont(EFormFont kind);

/// A sheet in the system's window colour, filled in code with labels and controls. GUI thread only.
///
/// It owns all that is added to it and deletes it newest first, so each object may rely on those that came before it.
/// It is laid out once, by cells that are then thrown away.
class CSettingsForm final : public GUI::CLightWidgetAdapter
{
public:
    CSettingsForm();
    ~CSettingsForm() override;

    /// Holds an object until the form is emptied.
    template <class T>
    T& Keep(std::unique_ptr<T> object)
    {
        T& kept = *object;
        contents->Add(CoreUtilities::MakeDestroyAdapter(std::move(object)));
        return kept;
    }

    /// Makes an object and holds it likewise.
    template <class T, class... Arguments>
    T& Make(Arguments&&... arguments)
    {
        return Keep(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    /// Makes a widget, native or window-less, inside the form, which must have its window.
    template <class Widget, class... Arguments>
    Widget& Add(Arguments&&... arguments)
    {
        Widget& widget = Make<Widget>(std::forward<Arguments>(arguments)...);
        Insert(widget);
        return widget;
    }

    GUI::ILightWidget& AddLabel(const char* text, EFormFont font = EFormFont::System);

    /// Places the widgets as their cells say, and takes the size of the whole.
    void Arrange(Layout::ILayoutCell& layout);

    /// Deletes all that was added. A control that holds a capture ends it.
    void Empty();

private:
    void Insert(GUI::ICreatableWidget& widget);
    void Insert(GUI::ILightWidget& widget);

    std::unique_ptr<AppEngine::COwnedObjects> contents;
};

} // namespace Nuvrel::Audio::Plugin
