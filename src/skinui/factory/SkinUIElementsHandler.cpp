/*
 * Connects the parser to the skin's element tables, to the model's own elements and to custom
 * widgets, and so builds a tree of cells while the parser runs. Each element of a table gets a
 * scope from its start tag to its end tag; `BuildWidgets` then links the objects, switches the
 * layout on and creates the native windows. Collections are recorded instead of built: their
 * factory keeps a `CHandlerState`, from which another handler later carries on at the same place.
 * For that, the insert position must be saved and restored together with the scope.
 */
#include "skinui/factory/SkinUIElementsHandler.h"

#include "SkinEngine/elements/ModelVocabulary.h"
#include "SkinEngine/parser/ExpansionBudget.h"
#include "skinui/actions/FileOpenDialogAction.h"
#include "skinui/actions/MessageBoxAction.h"
#include "skinui/custom/CustomWidgetElement.h"
#include "skinui/factory/SkinUICollectionItemFactory.h"

#include <ranges>

namespace Nuvrel::AppEngine
{
namespace
{

/// Layout and painting recurse through the tree on the host's stack; at this depth they take an eighth of a megabyte.
constexpr int maxTreeDepth = 256;

template <class Factory>
void RegisterActionType(CSkinModelFactory& modelFactory)
{
    modelFactory.RegisterCustomActionFactory(Factory::TypeName, std::make_unique<Factory>());
}

// Adding a cell or a row changes one of these, which is how the handler notices that it no longer
// stands directly behind a collection.
bool IsSamePosition(const CHandlerState& first, const CHandlerState& second)
{
    return first.scope.groupCell == second.scope.groupCell && first.previousCell == second.previousCell &&
           first.previousRow == second.previousRow;
}

/// The state with its position brought up to date with the collections in front of it.
CHandlerState MoveBehindPrecedingItems(CHandlerState state)
{
    // Each list ends with the place behind its last item, or with its start if it has no items.
    // Take collections A and B side by side, with B empty: B's list ends at B's start, which leads
    // on to A's list, and so to the end of A's last item. The walk stops at a place that has no
    // collection directly in front, or whose collection is gone.
    for (auto items = state.precedingItems.lock(); items; items = items->back().precedingItems.lock())
    {
        const CHandlerState& end = items->back();
        state.previousCell = end.previousCell;
        state.previousRow = end.previousRow;
        state.lastClosed = end.lastClosed;
    }
    // `precedingItems` is left in place, so a state saved at this spot can still follow later
    // changes in those collections.
    return state;
}

} // namespace

CSkinUIElementsHandler::CSkinUIElementsHandler(Core::IMessageLog& log, CSkinParser& parser, ISkinUI& target,
                                               GUI::CResourcesManager& resources, ISkinUI* enclosingSkin)
    : context(log, parser, target, resources, enclosingSkin), parentSkinUI(enclosingSkin)
{
    RegisterActionType<CLaunchFileOpenDialogActionFactory>(context.GetModelFactory());
    RegisterActionType<CShowMessageBoxActionFactory>(context.GetModelFactory());
    // `EndCollection` and `BuildWidgets` use the list, so there has to be one from the start.
    RenewOpenList();
    RegisterHandlers();
}

void CSkinUIElementsHandler::RegisterCustomWidgetFactory(const char* elementName,
                                                         Core::TOwnership<const ICustomWidgetFactory> factory)
{
    // A second factory for a name replaces the first. The constructor registered its handlers
    // while this map was empty, so `RegisterHandlers` must be called again before the second pass
    // can know the element.
    customWidgetFactories[elementName] = std::move(factory);
}

// The handlers of the two passes

void CSkinUIElementsHandler::RegisterPreParseHandlers()
{
    CSkinParser& parser = context.GetParser();
    context.GetModelFactory().RegisterPreParseHandlers();

    for (const CSkinElement& element : GetSkinElementFamilies() | std::views::join)
    {
        // Looking at the first slot is enough as long as tables fill `idAttributes` from the
        // front. The handler keeps a reference to the table entry, so the tables must outlive the
        // parser's use of it.
        if (element.idAttributes.front() || element.preParse)
            parser.RegisterStartHandler(element.name, [this, &element](const Attributes& attributes) {
                return PreParseElement(element, attributes);
            });
    }

    for (const auto& [name, factory] : customWidgetFactories)
    {
        parser.RegisterStartHandler(name.GetCString(),
                                    std::bind_front(PreParseCustomWidget, std::ref(context), std::cref(*factory)));
    }
}

bool CSkinUIElementsHandler::PreParseElement(const CSkinElement& element, const Attributes& attributes)
{
    for (const char* const name : element.idAttributes)
    {
        if (name)
            context.GetModelFactory().RegisterUsedAttribute(attributes, name);
    }
    // An element with ids alone always succeeds: XY_PARAM_PAD with two id attributes notes both
    // and returns true.
    return !element.preParse || element.preParse(context, attributes);
}

void CSkinUIElementsHandler::RegisterHandlers()
{
    CSkinParser& parser = context.GetParser();
    // The model's handlers go in first, because the end handlers for the two collection elements
    // below replace the model's.
    context.GetModelFactory().RegisterHandlers();

    for (const CSkinElement& element : GetSkinElementFamilies() | std::views::join)
        RegisterScopedElement(element.name, std::bind_front(element.start, std::ref(context)));

    // These two start as they do in a model, but their items are made of widgets.
    parser.RegisterEndHandler(ModelVocabulary::Element::Collection,
                              [this] { return EndCollection(&CSkinModelFactory::SetCollectionItemFactory); });
    parser.RegisterEndHandler(ModelVocabulary::Element::ForEach,
                              [this] { return EndCollection(&CSkinModelFactory::SetForEachItemFactory); });

    for (const auto& [name, factory] : customWidgetFactories)
    {
        RegisterScopedElement(name.GetCString(),
                              std::bind_front(StartCustomWidget, std::ref(context), std::cref(*factory)));
    }
}

void CSkinUIElementsHandler::RegisterScopedElement(const char* name, StartHandler start)
{
    const auto open = [this, start = std::move(start)](const Attributes& attributes) {
        // Opened before anything can fail, because the end tag closes a scope even if the start
        // was refused.
        OpenScope();
        CExpansionBudget budget;
        if (!budget.Spend(CExpansionBudget::Resource::PageElements))
            return false;
        // Counted in the new scope, so closing that scope takes the level back without any further
        // bookkeeping.
        const int depth = ++context.GetScope().depth;
        // Only the first level that is too deep is reported. Level 257 gives the message; 258 and
        // below fail silently, so one deep branch does not flood the log.
        if (depth == maxTreeDepth + 1)
        {
            context.Fail(Core::CCharString(context.GetParser().GetCurrentElementName()) + ": nested too deeply (" +
                         CExpansionBudget::FormatAmount(depth) + " levels of widgets and containers; at most " +
                         CExpansionBudget::FormatAmount(maxTreeDepth) + ").");
        }
        return depth <= maxTreeDepth && start(attributes);
    };
    const auto close = [this] {
        CloseScope();
        return true;
    };
    context.GetParser().RegisterElement(name, open, close);
}

// The root

bool CSkinUIElementsHandler::StartItemRoot(const Attributes& attributes)
{
    // An item has skin data of its own, which would otherwise not follow the priority of the skin
    // around it.
    if (parentSkinUI)
        context.GetSkinUI().SetRefreshPriority(parentSkinUI->GetRefreshPriority());
    return context.GetModelFactory().StartModelElement(attributes);
}

bool CSkinUIElementsHandler::BuildWidgets()
{
    // A failed link is only remembered, so that the skin still appears with what could be built.
    const bool linked = context.GetModelFactory().EndModelElement();

    // There may be no group if the root was never built. Items leave the layout off here, since
    // their factory turns it on again once the whole change is done.
    Layout::IGroupLayoutCell* const root = context.GetOuterScope().groupCell;
    if (root && layoutOnBuild)
        root->SetAutoLayout(true);

    context.Log(Core::MessageLevel::Info, "Building widgets...");
    // If `SetOpenList` has lent another list, the windows wait in that one, and its owner creates
    // them.
    ownOpenList->Run();
    // Dropping the old list makes the weak pointers held by collections expire. Items that are
    // added later then create their windows themselves instead of queueing them in a list that has
    // already run.
    RenewOpenList();
    return linked;
}

void CSkinUIElementsHandler::Reset()
{
    context.scopes.resize(1);
    context.GetModelFactory().Reset();
    RenewOpenList();
}

void CSkinUIElementsHandler::RenewOpenList()
{
    ownOpenList = std::make_shared<CSkinWidgetOpenList>();
    context.openList = ownOpenList;
}

void CSkinUIElementsHandler::SetOpenList(std::shared_ptr<ISkinWidgetOpenList> list)
{
    context.openList = list ? std::move(list) : ownOpenList;
}

// Collections

bool CSkinUIElementsHandler::EndCollection(ItemFactorySetter handOver)
{
    CSkinParser& parser = context.GetParser();
    std::unique_ptr<IParsedTemplate> content = parser.EndRecordedContent().content;
    // Nothing was recorded, so there is no factory to hand over; that is not an error.
    if (!content)
        return true;

    const CHandlerState start = SaveState();
    ISkinUI& owner = context.GetSkinUI();
    // The first argument is the whole skin even when this handler builds an item; the second is
    // the item or skin that directly contains the collection.
    auto itemFactory =
        std::make_unique<CSkinUICollectionItemFactory>(parentSkinUI ? *parentSkinUI : owner, owner, std::move(content),
                                                       context.GetResources(), start, parser.GetPublicState());
    itemFactory->SetOpenList(context.openList);

    afterCollection = start;
    // Taken before the factory is moved away. A collection that follows directly saves this link
    // in its own start, and so stays behind items that are added here later.
    afterCollection.precedingItems = itemFactory->GetPlaces();
    return (context.GetModelFactory().*handOver)(std::move(itemFactory));
}

CHandlerState CSkinUIElementsHandler::SaveState() const
{
    return MakeState(context.GetScope());
}

CHandlerState CSkinUIElementsHandler::CopyState() const
{
    return MakeState(context.GetOuterScope());
}

CHandlerState CSkinUIElementsHandler::MakeState(const CBuildScope& scope) const
{
    // The scope is copied, but its group and table are shared with the tree. Their current
    // positions are stored separately because they move on as the build continues.
    CHandlerState state{.scope = scope,
                        .previousCell = scope.groupCell ? scope.groupCell->GetInsertPosition() : nullptr,
                        .previousRow = scope.table ? scope.table->GetCurrentRow() : nullptr,
                        .lastClosed = context.lastClosed};
    if (IsSamePosition(state, afterCollection))
        state.precedingItems = afterCollection.precedingItems;
    return state;
}

void CSkinUIElementsHandler::RestoreState(const CHandlerState& state)
{
    // The position is the one behind any items added since the state was saved. Keeping it as
    // `afterCollection` lets a state saved before anything is added carry the link on.
    afterCollection = MoveBehindPrecedingItems(state);
    context.scopes.assign(1, state.scope);
    context.lastClosed = afterCollection.lastClosed;

    // The row first: choosing it moves to its end.
    if (state.scope.table)
        state.scope.table->SetCurrentRow(afterCollection.previousRow);
    if (state.scope.groupCell)
        state.scope.groupCell->SetInsertPosition(afterCollection.previousCell);
}

} // namespace Nuvrel::AppEngine
