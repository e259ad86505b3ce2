#pragma once

#include "foundation/system/FileLoad.h"
#include "graphics/images/Bitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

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

    /// How many picture files the budgets of the load that is open have refused so far, each counted once whatever its
    /// spellings (see CLoadBudget); 0 without one.
    [[nodiscard]] int GetRefusedCount();

    /// Whether a picture that did not load is news to tell of. During a load, it is once for each file, or for each
    /// path that leads to none, and never for a file that a budget of the load refused, since GetRefusedCount counts
    /// those; without a load, always.
    [[nodiscard]] bool IsUntoldFailure(const char* path);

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

    /// What a file is known by: its path, or during a load where it really lies, if it lies anywhere.
    struct CFileKey
    {
        std::string key;
        System::CFileLoad::ERefusal refusal = System::CFileLoad::ERefusal::None;
    };
    static CFileKey IdentifyFile(const char* path);

    /// What a file is cached under; nothing for a blank path or a file that the load refuses, which counts as refused
    /// when the budget refused it.
    std::optional<std::string> FindKey(const char* path);

    /// Counts a file that a budget refused, once.
    void NoteRefused(const std::string& key);

    /// LoadImage, once the budget of the load has been asked about.
    std::unique_ptr<ISharedImage> FindOrLoadImage(const char* path, bool* hasAlpha);

    template <class Factory>
    std::unique_ptr<ISharedBitmap> FindOrCreateMask(const std::string& key, Factory create);

    std::unordered_map<std::string, std::unique_ptr<ISharedBitmap>> masks;
    /// The account of the budgets that are open, if any.
    struct CLoadAccount
    {
        std::int64_t decodedPixels = 0;
        int refusals = 0; // Each time that a budget refused a picture.
        std::unordered_set<std::string> refusedFiles;
        std::unordered_set<std::string> toldFailures;
        const CLoadBudget* outermost = nullptr; // Only compared, never followed.
    };

    /// Null while no budget is open.
    CLoadAccount* GetLoadAccount();

    std::unordered_map<std::string, CCachedImage> images;
    CLoadAccount loadAccount;
};

} // namespace Nuvrel::Graphics
