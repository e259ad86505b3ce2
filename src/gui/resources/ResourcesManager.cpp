#include "gui/resources/ResourcesManager.h"

#include "gui/resources/Cursors.h"

namespace Nuvrel::GUI
{

CResourcesManager& CResourcesManager::Instance()
{
    static CResourcesManager manager;
    return manager;
}

std::unique_ptr<CCursor> CResourcesManager::GetCursorFromFile(Core::CTextView path)
{
    if (const auto cached = cursors.find(std::string_view(path)); cached != cursors.end())
    {
        return std::make_unique<CCursor>(cached->second);
    }

    std::unique_ptr<CCursor> cursor = CreateCursorFromFile(path);
    if (cursor)
    {
        cursors.emplace(path, *cursor);
    }
    return cursor;
}

void CResourcesManager::Clear(bool allPictures)
{
    CGraphicResourcesManager::Clear(allPictures);
    cursors.clear();
}

} // namespace Nuvrel::GUI
