#include "gui/resources/ResourcesManager.h"

#include "foundation/system/FileLoad.h"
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
    // During a load, a file is known by where it really lies, which the load may refuse, as the pictures are.
    std::string key(path);
    if (System::CFileLoad::IsLoading())
    {
        const System::CFileLoad::COpened found = System::CFileLoad::Locate(path);
        if (found.refusal != System::CFileLoad::ERefusal::None || !found.finalPath)
        {
            return nullptr;
        }
        key = found.finalPath->GetView();
    }
    if (const auto cached = cursors.find(key); cached != cursors.end())
    {
        return std::make_unique<CCursor>(cached->second);
    }

    std::unique_ptr<CCursor> cursor = CreateCursorFromFile(path);
    if (cursor)
    {
        cursors.emplace(key, *cursor);
    }
    return cursor;
}

void CResourcesManager::Clear(bool allPictures)
{
    CGraphicResourcesManager::Clear(allPictures);
    cursors.clear();
}

} // namespace Nuvrel::GUI
