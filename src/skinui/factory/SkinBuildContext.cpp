/*
 * Keeps the stack of scopes that a skin build works in, and decides who owns each new layout cell.
 * Handlers change the innermost scope, and closing it brings back the enclosing one.
 */
#include "skinui/factory/SkinBuildContext.h"

#include "SkinEngine/parser/AttributeReaders.h"

namespace Nuvrel::AppEngine
{

CSkinBuildContext::CSkinBuildContext(Core::IMessageLog& log, CSkinParser& parser, ISkinUI& target,
                                     GUI::CResourcesManager& resourcesManager, ISkinUI* enclosingSkin)
    : skinUI(target), resources(resourcesManager),
      modelFactory(log, parser, target.GetSkinModel(), enclosingSkin ? &enclosingSkin->GetSkinModel() : nullptr)
{
}

void CSkinBuildContext::PushTextStyle(const Attributes& attributes)
{
    CBuildScope& scope = GetScope();
    // The font is copied because enclosing scopes share it; changing it in place would restyle
    // them too.
    auto font = std::make_shared<Graphics::CSharedFont>(*scope.font);
    ApplyFontAttributes(*font, attributes);
    scope.font = std::move(font);
    scope.textColor = GetColorAttribute(attributes, "text_color", scope.textColor);
}

const Graphics::CSharedFont& CSkinBuildContext::GetDefaultTooltipFont()
{
    if (!tooltipFont)
        tooltipFont = MakeDefaultTooltipFont();
    return *tooltipFont;
}

Layout::ILayoutOptions* CSkinBuildContext::AddCell(std::unique_ptr<Layout::IGroupLayoutCell> cell)
{
    // This must be asked before the exchange, which makes the new cell the scope's group.
    const bool groupOwnsCell = CanGroupOwnCell();
    Layout::IGroupLayoutCell* const group = std::exchange(GetScope().groupCell, cell.get());
    if (groupOwnsCell)
        return group->AddCell(std::move(cell));

    // The skin owns the cell here, and a group, if there is one, only refers to it.
    Layout::ILayoutOptions* const options = group ? group->AddCell(*cell) : nullptr;
    skinUI.AddRootCell(std::move(cell));
    return options;
}

bool CSkinBuildContext::CanGroupOwnCell() const
{
    const CBuildScope& scope = GetScope();
    if (!scope.groupCell || scope.groupCell == GetOuterScope().groupCell)
        return false;
    // When the group is the table itself, it can take a cell only once it has a row.
    return scope.groupCell != scope.table || scope.table->GetCurrentRow();
}

void CSkinBuildContext::CloseScope()
{
    // The outermost scope stays, since GetScope needs at least one.
    if (scopes.size() == 1)
        return;

    const CPlacement closed = GetScope().placement;
    scopes.pop_back();
    // Elements that placed no widget leave lastClosed as it was.
    if (closed != GetScope().placement)
        lastClosed = closed;
}

} // namespace Nuvrel::AppEngine
