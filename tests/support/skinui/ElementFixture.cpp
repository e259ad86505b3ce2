/*
 * Sets up a parser and an elements handler over an empty row of cells, so that elements can be
 * read without a document.
 */
#include "support/skinui/ElementFixture.h"

#include "gui/layout/GroupLayoutCell.h"
#include "support/foundation/LoggedMessages.h"

namespace Nuvrel::Testing
{

CElementFixture::CElementFixture()
{
    parser.GetPublicState().rootFolder = folder.GetPath() + "\\";

    auto row = std::make_unique<Layout::CGroupLayoutCell>();
    // The handler takes the plain pointer here, because the next line moves the ownership of the
    // row away.
    handler.RestoreState({.scope = {.placement = {.nativeWidget = &host.GetWidget()}, .groupCell = row.get()}});
    window.GetSkinUI().AddRootCell(std::move(row));
}

CElementFixture::~CElementFixture()
{
    Disconnect();
    // Objects go in reverse order of making, so a later one may refer to an earlier one.
    while (!objects.empty())
        objects.pop_back();
}

AppEngine::CElement CElementFixture::Element(AttributeList attributes)
{
    // The sets are in a deque, so adding one leaves references to earlier ones valid.
    return {handler.GetContext(), attributeSets.emplace_back(MakeAttributes(attributes))};
}

std::vector<std::string> CElementFixture::GetBuildErrors() const
{
    return ListMessages(log.GetEntries(), Core::MessageLevel::Error);
}

} // namespace Nuvrel::Testing
