#pragma once

#include "foundation/containers/NameMap.h"
#include "skinui/custom/CustomWidget.h"
#include "skinui/factory/SkinElement.h"

#include <functional>
#include <memory>

namespace Nuvrel::AppEngine
{

/// Has a parser turn the elements below SKIN into objects and widgets: those of a whole skin, or of one collection
/// item. The root is its user's business. For the GUI thread.
class CSkinUIElementsHandler
{
public:
    using Attributes = Containers::IConstNamedAttributes;
    using CHandlerState = AppEngine::CHandlerState;

    /// All five are borrowed. With `enclosingSkin`, `target` is the data of a collection item in that skin.
    /// The parser is given the handlers of the second pass.
    CSkinUIElementsHandler(Core::IMessageLog& log, CSkinParser& parser, ISkinUI& target,
                           GUI::CResourcesManager& resources, ISkinUI* enclosingSkin = nullptr);

    CSkinBuildContext& GetContext() { return context; }

    /// The element takes part from the next registration of handlers on.
    void RegisterCustomWidgetFactory(const char* elementName, Core::TOwnership<const ICustomWidgetFactory> factory);

    /// Each adds the handlers of one pass to the parser, which must not be run with them once this object is gone.
    void RegisterPreParseHandlers();
    void RegisterHandlers();

    /// For the root element, whose scopes no table opens and closes.
    void OpenScope() { context.OpenScope(); }
    void CloseScope() { context.CloseScope(); }

    /// The end of the root: links the objects, lays out the cells, and creates the native windows.
    /// False if a name was refused or not found; everything else is still done.
    bool BuildWidgets();
    /// Returns to the outer scope, and forgets what an unfinished pass has left waiting.
    void Reset();

    // Building at a place that an earlier build has passed

    /// The place at which the next element would be built.
    [[nodiscard]] CHandlerState SaveState() const;
    /// The place at which the build started, as it stands now: behind what has been built there since.
    [[nodiscard]] CHandlerState CopyState() const;
    /// Starts from such a place, whose scope becomes the outer one.
    void RestoreState(const CHandlerState& state);
    /// Leaves the creation of native windows to the build that has this list. Null takes it back.
    void SetOpenList(std::shared_ptr<ISkinWidgetOpenList> list);
    /// Whether `BuildWidgets` switches on the automatic layout of the outer scope's group, as it does at first.
    void SetLayoutOnBuild(bool layOut) { layoutOnBuild = layOut; }
    /// What stands for the start of the root in the content of an item.
    bool StartItemRoot(const Attributes& attributes);

private:
    using StartHandler = std::function<bool(const Attributes&)>;
    using ItemFactorySetter = bool (CSkinModelFactory::*)(std::unique_ptr<ISkinCollectionItemFactory>);

    bool PreParseElement(const CSkinElement& element, const Attributes& attributes);
    void RegisterScopedElement(const char* name, StartHandler start);
    bool EndCollection(ItemFactorySetter handOver);
    CHandlerState MakeState(const CBuildScope& scope) const;
    void RenewOpenList();

    CSkinBuildContext context;
    ISkinUI* parentSkinUI;
    bool layoutOnBuild = true;
    CHandlerState afterCollection; // Until a cell or a row is added, the build stands behind the items of this one.
    std::shared_ptr<CSkinWidgetOpenList> ownOpenList; // A new one for each build, so that collections see that end.
    Containers::TNameMap<Core::TOwnership<const ICustomWidgetFactory>> customWidgetFactories;
};

} // namespace Nuvrel::AppEngine
