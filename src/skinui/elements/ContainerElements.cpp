/*
 * Turns the container elements into group layout cells, which differ only in their layout type.
 * Three names fix the type in the table, while CELL reads it from its attributes.
 */
#include "skinui/elements/ContainerElements.h"

#include "skinui/attributes/LayoutAttributes.h"
#include "skinui/elements/Placement.h"

namespace Nuvrel::AppEngine
{

using Layout::LayoutType;

namespace
{

void BuildLayoutContainer(const CElement& element, LayoutType type)
{
    const auto [hMargin, vMargin] = ReadMargins(element);
    const int spacing = element.GetInt("spacing", 0);
    auto cell = std::make_unique<Layout::CGroupLayoutCell>(0, 0, hMargin, vMargin, spacing, type);

    // The attributes go into the cell before it is added, because the move hands it over and
    // leaves the local pointer null.
    ReadContainerSize(element, *cell);
    ReadGroupLayoutAttributes(element, *cell);
    AddCellToCurrentGroup(element, std::move(cell));
}

// Having the type as a template argument makes each container a function of the element alone, as
// the table needs.
template <LayoutType type>
void BuildContainer(const CElement& element)
{
    BuildLayoutContainer(element, type);
}

void BuildCell(const CElement& element)
{
    BuildLayoutContainer(element, ReadLayoutType(element));
}

constexpr CSkinElement elements[] = {
    {"COLUMN", StartStyledElement<BuildContainer<LayoutType::Column>>},
    {"ROW", StartStyledElement<BuildContainer<LayoutType::Row>>},
    {"LAYER_STACK", StartStyledElement<BuildContainer<LayoutType::Stack>>},
    {"CELL", StartStyledElement<BuildCell>},
};

} // namespace

SkinElementFamily GetContainerElements()
{
    return elements;
}

} // namespace Nuvrel::AppEngine
