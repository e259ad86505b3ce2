#include "skinui/factory/SkinWidgetOpenList.h"

#include <algorithm>

namespace Nuvrel::AppEngine
{

void CSkinWidgetOpenList::Open(const GUI::IChildCreate& widget, Core::CAnyCommand command)
{
    entries.push_back({&widget, std::move(command)});
}

void CSkinWidgetOpenList::Close(const GUI::IChildCreate& widget)
{
    const auto found = std::ranges::find(entries, &widget, &CEntry::widget);
    if (found != entries.end())
        entries.erase(found);
}

void CSkinWidgetOpenList::Run()
{
    // A new window may change a published property, and through that the count of a collection, and so this list.
    while (!entries.empty())
    {
        const Core::CAnyCommand command = std::move(entries.front().command);
        entries.pop_front();
        command->Execute();
    }
}

} // namespace Nuvrel::AppEngine
