#pragma once

#include "graphics/images/Bitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Nuvrel::Graphics
{

/// Loads each picture of a skin once, and hands out clones that share its pixels. For the GUI thread; it has no lock.
///
/// Paths are compared exactly as they are given, except while a load is open on the thread (System::CFileLoad): then a
/// file is known by where it really lies, so that every spelling of its name is one picture, read once, and a file that
/// the load keeps out is not handed out from the cache either. Every loader gives null for a null or empty path, or a
/// file that does not load. `hasAlpha`, unless it is null, learns whether the picture needs blending.
class CGraphicResourcesManager
{
public:
    /// A failure is remembered too, until everything is cleared.
    std::unique_ptr<ISharedImage> LoadImage(const char* path, bool* hasAlpha = nullptr);

    /// An image whose alpha is the grey level of a second picture; the plain image if there is no such picture.
    std::unique_ptr<ISharedImage> LoadImageWithMask(const char* path, const char* maskPath, bool* hasAlpha = nullptr);

    /// The same, but combined afresh: only the two pictures are cached.
    std::unique_ptr<ISharedImage> LoadImagePair(const char* path, const char* maskPath, bool* maskFailed = nullptr,
                                                bool* hasAlpha = nullptr);

    /// A black and white hit mask made from a picture's colours.
    std::unique_ptr<ISharedBitmap> LoadMask(const char* path);

    /// A black and white hit mask made from a picture's alpha; null for a picture that has none.
    std::unique_ptr<ISharedBitmap> LoadAlphaMask(const char* path);

    /// How many pictures the budget of the load that is open has refused so far (see CLoadBudget); 0 without one.
    [[nodiscard]] int GetRefusedCount() { return GetLoadAccount() ? loadAccount.refused : 0; }

    /// Forgets everything, or only the pictures and masks that nobody else holds.
    void Clear(bool all);

    /// Counts the pixels of the pictures that the cache decodes while it lives, against maxLoadPicturePixels
    /// (`PictureLimits.h`). Open one around a load. The outermost one opens the account and those inside it share it;
    /// the account ends with the outermost one.
    ///
    /// Once the account has reached the limit, each further picture that would have to be decoded is refused: its
    /// loader gives null, as for a damaged file, but the failure is not remembered, so a later load may still have it.
    /// Pictures found in the cache are handed out as before, and a file that is missing or empty fails as it always
    /// does, without being counted as refused. It must not outlive the cache. The account is the cache's own, so an
    /// outermost budget whose frame has left the stack without ending it (see `StackFrames.h`) leaves nothing behind
    /// that points into that frame, and the cache starts afresh as soon as it sees that.
    class CLoadBudget
    {
    public:
        explicit CLoadBudget(CGraphicResourcesManager& cache);
        CLoadBudget(const CLoadBudget&) = delete;
        CLoadBudget& operator=(const CLoadBudget&) = delete;
        ~CLoadBudget();

        /// How many pictures the account has refused so far.
        [[nodiscard]] int GetRefusedCount() const;

    private:
        CGraphicResourcesManager& cache;
    };

private:
    /// The image is null after a failed load.
    struct CCachedImage
    {
        std::unique_ptr<ISharedImage> image;
        bool hasAlpha = false;

        std::unique_ptr<ISharedImage> Share(bool* reportedAlpha) const;
    };

    /// What a file is cached under: its path, or during a load where it really lies; nothing for a file that the load
    /// refuses.
    static std::optional<std::string> FindKey(const char* path);

    template <class Factory>
    std::unique_ptr<ISharedBitmap> FindOrCreateMask(const std::string& key, Factory create);

    std::unordered_map<std::string, std::unique_ptr<ISharedBitmap>> masks;
    /// The account of the budgets that are open, if any.
    struct CLoadAccount
    {
        std::int64_t decodedPixels = 0;
        int refused = 0;
        const CLoadBudget* outermost = nullptr; // Only compared, never followed.
    };

    /// Null while no budget is open.
    CLoadAccount* GetLoadAccount();

    std::unordered_map<std::string, CCachedImage> images;
    CLoadAccount loadAccount;
};

} // namespace Nuvrel::Graphics
