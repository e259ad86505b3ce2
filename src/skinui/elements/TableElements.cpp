#include "skinui/elements/TableElements.h"

#include "foundation/text/NumberText.h"
#include "skinui/attributes/LayoutAttributes.h"
#include "skinui/elements/Placement.h"

#include <cstring>

namespace Nuvrel::AppEngine
{
namespace
{

using Layout::CTableLayoutCell;
using Layout::CTableRowOptions;

/// "height": "50%" is half the table and "50" is 50 pixels, each number read as every other attribute's is, from the
/// start of the text; what starts with no number leaves the row free.
void ReadRowHeight(const CElement& element, CTableRowOptions& options)
{
    const std::string_view height = element.GetText("height");
    if (height.empty())
        return;

    if (height.back() == '%')
    {
        if (const auto percent = Core::ReadReal(height.substr(0, height.size() - 1)))
            options.relativeHeight = static_cast<float>(*percent * 0.01);
    }
    else if (const auto pixels = Core::ReadInteger(height))
    {
        options.height = *pixels;
    }
}

void BuildTable(const CElement& element)
{
    const auto [hMargin, vMargin] = ReadMargins(element);
    const int spacing = element.GetInt("spacing", 0);
    constexpr int sameAsSpacing = -1;
    const auto readSpacing = [&](const char* name) {
        const int value = element.GetInt(name, sameAsSpacing);
        return value == sameAsSpacing ? spacing : value;
    };
    auto table =
        std::make_unique<CTableLayoutCell>(0, 0, hMargin, vMargin, readSpacing("h_spacing"), readSpacing("v_spacing"));
    element.GetContext().GetScope().table = table.get();

    ReadCellLayoutAttributes(element.Uncounted(), *table);
    ReadContainerSize(element, *table);
    AddCellToCurrentGroup(element, std::move(table));
}

void BuildTableRow(const CElement& element)
{
    CSkinBuildContext& context = element.GetContext();
    CTableLayoutCell* const table = context.GetScope().table;
    if (!table)
    {
        element.Fail("Cannot TABLE_ROW element outside a TABLE element.");
        return;
    }

    CTableRowOptions options;
    ReadRowHeight(element, options);
    options.flex = element.GetFloat("flex", 0);
    table->AddRow(options);

    // The rows of a table that a collection item joins belong to the item, which takes them out when it goes.
    if (table == context.GetOuterScope().table)
        if (Layout::ITableLayoutRow* const row = table->GetCurrentRow())
            context.GetSkinUI().AddTableRow(*row);
}

constexpr CSkinElement elements[] = {
    {"TABLE", StartStyledElement<BuildTable>},
    {"TABLE_ROW", StartStyledElement<BuildTableRow>},
};

} // namespace

SkinElementFamily GetTableElements()
{
    return elements;
}

} // namespace Nuvrel::AppEngine
