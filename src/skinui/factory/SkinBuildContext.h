#pragma once

#include "SkinEngine/factory/SkinModelFactory.h"
#include "SkinEngine/parser/SkinParser.h"
#include "gui/resources/ResourcesManager.h"
#include "skinui/factory/BuildScope.h"
#include "skinui/factory/SkinWidgetOpenList.h"
#include "skinui/window/SkinUI.h"

#include <deque>
#include <memory>

namespace Nuvrel::AppEngine
{

/// What the handlers of SKIN elements work on: where they are in the tree, and where the things they make go.
///
/// Each element starts with its own copy of the enclosing scope. What its handler changes there, its children inherit,
/// and its end tag undoes; so no handler has anything to pop, even after a failure.
///
///     context.PushTextStyle(attributes);
///     context.GetScope().table = table.get();
///     context.AddCell(std::move(table));
///
/// Nothing is bound or given a window while the document is read. Connections wait in the model factory
/// (`ConnectLater`) and are undone by the skin data (`AddDisconnectCommand`); windows wait in the open list.
class CSkinBuildContext
{
public:
    using Attributes = Containers::IConstNamedAttributes;

    /// All five are borrowed. With `enclosingSkin`, `target` is the data of a collection item in that skin.
    CSkinBuildContext(Core::IMessageLog& log, CSkinParser& parser, ISkinUI& target,
                      GUI::CResourcesManager& resourcesManager, ISkinUI* enclosingSkin);

    // Where things come from and go to

    CSkinParser& GetParser() const { return modelFactory.GetParser(); }
    GUI::CResourcesManager& GetResources() const { return resources; }
    /// Owns the widgets.
    ISkinUI& GetSkinUI() const { return skinUI; }
    /// Owns the published properties, and has the placeholders.
    ISkinModel& GetModel() const { return modelFactory.GetModel(); }
    /// Has the used names, the link phase, and the readers that MODEL elements use too.
    CSkinModelFactory& GetModelFactory() { return modelFactory; }
    const CSkinModelFactory& GetModelFactory() const { return modelFactory; }
    ISkinWidgetOpenList& GetOpenList() const { return *openList; }

    void Log(Core::MessageLevel level, const Core::CCharString& text) const { modelFactory.Log(level, text); }
    /// Logs an error and returns false, for a handler to pass on.
    bool Fail(const Core::CCharString& text) const { return modelFactory.Fail(text); }

    // The element that is being started

    /// Its scope, which stays where it is until the element ends.
    CBuildScope& GetScope() { return scopes.back(); }
    const CBuildScope& GetScope() const { return scopes.back(); }
    /// The scope that the build started in. For a collection item, its cell, table and widgets are another skin's.
    const CBuildScope& GetOuterScope() const { return scopes.front(); }
    /// The widget whose element ended last, which a new native sibling is to be placed above. It may be no sibling.
    const CPlacement& GetLastClosed() const { return lastClosed; }

    /// Applies the font attributes and "text_color" to the scope.
    void PushTextStyle(const Attributes& attributes);
    const Graphics::CSharedFont& GetFont() const { return *GetScope().font; }
    Graphics::CRGBColor GetTextColor() const { return GetScope().textColor; }
    /// What tooltips start from, in place of the scope's font.
    const Graphics::CSharedFont& GetDefaultTooltipFont();

    /// Puts a cell into the scope's group, and makes it that group. It lives until the skin is cleared.
    /// Returns its options in the parent; null if there is none, or if that is a table without a row.
    Layout::ILayoutOptions* AddCell(std::unique_ptr<Layout::IGroupLayoutCell> cell);

private:
    friend class CSkinUIElementsHandler;

    void OpenScope() { scopes.push_back(GetScope()); }
    void CloseScope();
    bool CanGroupOwnCell() const;

    ISkinUI& skinUI;
    GUI::CResourcesManager& resources;
    CSkinModelFactory modelFactory;
    std::deque<CBuildScope> scopes{1};
    CPlacement lastClosed;
    std::shared_ptr<ISkinWidgetOpenList> openList;
    std::unique_ptr<Graphics::CSharedFont> tooltipFont;
};

} // namespace Nuvrel::AppEngine
