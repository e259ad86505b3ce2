#pragma once

#include "graphics/gdi/GdiObject.h"
#include "graphics/text/FontDescription.h"

#include <unordered_map>

namespace Nuvrel::Graphics
{

/// Shares one GDI font among all who ask for equal descriptions. For the GUI thread; it has no lock.
///
/// CSharedFont pairs the two calls for you.
class CFontManager
{
public:
    /// The handle lives until each acquisition has been released.
    HFONT AcquireFont(const IFontDescription& description);

    /// Takes the description that the font was acquired with. One that is not held is ignored.
    void ReleaseFont(const IFontDescription& description);

private:
    struct CEntry
    {
        TGdiObject<HFONT> font;
        int users = 0;
    };

    struct CHash
    {
        std::size_t operator()(const IFontDescription& key) const { return HashFontDescription(key); }
    };

    struct CEqual
    {
        bool operator()(const IFontDescription& first, const IFontDescription& second) const
        {
            return FontDescriptionsEqual(first, second);
        }
    };

    std::unordered_map<CFontDescription, CEntry, CHash, CEqual> entries;
};

/// The process-wide manager.
CFontManager& GetFontManager();

} // namespace Nuvrel::Graphics
