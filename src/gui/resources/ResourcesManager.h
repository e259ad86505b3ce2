#pragma once

#include "foundation/text/TextView.h"
#include "graphics/images/GraphicResourcesManager.h"
#include "gui/cursors/Cursor.h"

#include <map>
#include <string>

namespace Nuvrel::GUI
{

/// The pictures and cursors that the skins of this process have loaded from files. For the GUI thread.
///
/// What it hands out shares the cached resource, and stays valid when the cache is cleared.
class CResourcesManager final : private Graphics::CGraphicResourcesManager
{
public:
    static CResourcesManager& Instance();

    CResourcesManager(const CResourcesManager&) = delete;
    CResourcesManager& operator=(const CResourcesManager&) = delete;

    using CGraphicResourcesManager::GetRefusedCount;
    using CGraphicResourcesManager::IsUntoldFailure;
    using CGraphicResourcesManager::LoadAlphaMask;
    using CGraphicResourcesManager::LoadImage;
    using CGraphicResourcesManager::LoadImagePair;
    using CGraphicResourcesManager::LoadImageWithMask;
    using CGraphicResourcesManager::LoadMask;

    /// Counts the pictures that one load decodes, and refuses those past its limit (as the cache's own budget does).
    class CLoadBudget final : public Graphics::CGraphicResourcesManager::CLoadBudget
    {
    public:
        explicit CLoadBudget(CResourcesManager& manager) : Graphics::CGraphicResourcesManager::CLoadBudget(manager) {}
    };

    /// Null for an empty path, or a file that does not load.
    std::unique_ptr<CCursor> GetCursorFromFile(Core::CTextView path);

    /// Forgets all cursors, and either all pictures or only those that nobody else holds.
    void Clear(bool allPictures);

private:
    CResourcesManager() = default;

    std::map<std::string, CCursor, std::less<>> cursors;
};

} // namespace Nuvrel::GUI
