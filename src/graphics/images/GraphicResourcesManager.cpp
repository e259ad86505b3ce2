/*
 * Looks pictures and masks up in two maps, builds them on a miss, and hands out clones while the
 * maps keep a share of their own. Paths become keys through FindKey, which during a load also
 * learns whether the file is refused; masks and masked pictures are then made from what LoadImage
 * returns. While a budget is open, one account gathers the decoded pixels and the refusals of all
 * these calls. A decode that fails leaves an entry with a null image, but a refusal by the budget
 * leaves none.
 */
#include "graphics/images/GraphicResourcesManager.h"

#include "foundation/system/FileLoad.h"
#include "foundation/system/Files.h"
#include "foundation/threads/StackFrames.h"
#include "graphics/images/BitmapUtilities.h"
#include "graphics/images/ImageFile.h"
#include "graphics/images/OptionalResult.h"
#include "graphics/images/PictureLimits.h"

namespace Nuvrel::Graphics
{

namespace
{

// No file name can hold either of these.
constexpr const char* pairSeparator = "<+>";
// Both kinds of mask live in one map, so the suffix keeps a picture's alpha mask apart from the
// one made of its colours.
constexpr const char* alphaMaskSuffix = ":alpha";

bool IsBlank(const char* path)
{
    return !path || !*path;
}

template <class Picture>
bool IsHeldByCacheAlone(const std::unique_ptr<Picture>& picture)
{
    // A null picture does not count as held by the cache alone, so remembered failures survive
    // Clear(false).
    return picture && picture->GetShareCount() == 1;
}

} // namespace

std::unique_ptr<ISharedImage> CGraphicResourcesManager::CCachedImage::Share(bool* reportedAlpha) const
{
    Report(reportedAlpha, hasAlpha);
    return image ? image->Clone() : nullptr;
}

CGraphicResourcesManager::CFileKey CGraphicResourcesManager::IdentifyFile(const char* path)
{
    if (!System::CFileLoad::IsLoading())
    {
        return {path};
    }
    const System::CFileLoad::COpened found = System::CFileLoad::Locate(path);
    return {found.finalPath ? std::string(found.finalPath->GetView()) : std::string(path), found.refusal};
}

std::optional<std::string> CGraphicResourcesManager::FindKey(const char* path)
{
    if (IsBlank(path))
    {
        return std::nullopt;
    }
    CFileKey file = IdentifyFile(path);
    if (file.refusal == System::CFileLoad::ERefusal::OverBudget)
    {
        NoteRefused(file.key);
    }
    if (file.refusal != System::CFileLoad::ERefusal::None)
    {
        return std::nullopt;
    }
    return std::move(file.key);
}

void CGraphicResourcesManager::NoteRefused(const std::string& key)
{
    if (CLoadAccount* const account = GetLoadAccount())
    {
        // This counts every refusal, the set each file once: one file refused three times gives 3
        // here and 1 in GetRefusedCount. LoadImageWithMask needs this number, since a repeated
        // refusal does not change the set.
        ++account->refusals;
        account->refusedFiles.insert(key);
    }
}

int CGraphicResourcesManager::GetRefusedCount()
{
    return GetLoadAccount() ? static_cast<int>(loadAccount.refusedFiles.size()) : 0;
}

bool CGraphicResourcesManager::IsUntoldFailure(const char* path)
{
    CLoadAccount* const account = GetLoadAccount();
    if (!account || IsBlank(path))
    {
        return true;
    }
    const std::string key = IdentifyFile(path).key;
    // Refused files are ruled out before the insertion, so they never enter the told ones. The
    // insertion succeeds only the first time for a key, which makes the question itself mark the
    // failure as told.
    return !account->refusedFiles.contains(key) && account->toldFailures.insert(key).second;
}

std::unique_ptr<ISharedImage> CGraphicResourcesManager::LoadImage(const char* path, bool* hasAlpha)
{
    // Asked first from this shallow frame, so that the budget of a load whose frames were abandoned is found gone
    // (StackFrames.h), however much the loading below keeps on the stack.
    GetLoadAccount();
    return FindOrLoadImage(path, hasAlpha);
}

[[gnu::noinline]] std::unique_ptr<ISharedImage> CGraphicResourcesManager::FindOrLoadImage(const char* path,
                                                                                          bool* hasAlpha)
{
    const std::optional<std::string> key = FindKey(path);
    if (!key)
    {
        Report(hasAlpha, false);
        return nullptr;
    }

    // A new entry is in the map before anything is decoded. If it stays there with a null image,
    // it is the remembered failure; the paths below that must not be remembered have to erase it.
    const auto [found, isNew] = images.try_emplace(*key);
    CCachedImage& entry = found->second;
    if (isNew)
    {
        // During a load, the file that is read is the one that the load opens and checks.
        std::optional<System::CReadableFile> file;
        if (System::CFileLoad::IsLoading())
        {
            file = System::CFileLoad::Open(path).file;
            if (!file)
            {
                images.erase(found);
                Report(hasAlpha, false);
                return nullptr;
            }
        }
        CLoadAccount* const account = GetLoadAccount();
        // A file that is not there, or holds nothing, would decode nothing: it fails as it would at any time, and is
        // not counted against the budget.
        const std::int64_t length = file ? file->GetLength() : System::GetFileLength(path);
        System::CFileLoad::ERefusal refusal = System::CFileLoad::ERefusal::None;
        // The test comes before decoding, when the size is still unknown, so the picture that
        // crosses the limit gets past it. With a limit of 100 and 90 counted, a picture of 40
        // pixels brings the count to 130, and the next one is refused.
        const bool overPixels = account && account->decodedPixels >= maxLoadPicturePixels && length > 0;
        if (!overPixels)
        {
            entry.image =
                file ? ReadSharedImage(*file, path, &entry.hasAlpha, &refusal) : LoadSharedImage(path, &entry.hasAlpha);
        }
        // Refused by a budget, it may load in another load.
        if (overPixels || refusal == System::CFileLoad::ERefusal::OverBudget)
        {
            NoteRefused(*key);
            images.erase(found);
            Report(hasAlpha, false);
            return nullptr;
        }
        if (account && entry.image)
        {
            const C2DSize size = entry.image->GetSize();
            // Widened before the multiplication, so that the product is not computed in int.
            account->decodedPixels += std::int64_t{size.width} * size.height;
        }
    }
    return entry.Share(hasAlpha);
}

std::unique_ptr<ISharedImage> CGraphicResourcesManager::LoadImageWithMask(const char* path, const char* maskPath,
                                                                          bool* hasAlpha)
{
    if (IsBlank(path) || IsBlank(maskPath))
    {
        return LoadImage(path, hasAlpha);
    }

    const std::optional<std::string> imageKey = FindKey(path);
    const std::optional<std::string> maskKey = FindKey(maskPath);
    if (!imageKey || !maskKey)
    {
        return LoadImage(path, hasAlpha);
    }
    const std::string key = *imageKey + pairSeparator + *maskKey;
    if (const auto found = images.find(key); found != images.end())
    {
        return found->second.Share(hasAlpha);
    }

    CCachedImage entry;
    bool maskFailed = false;
    // Taken before the pair is loaded, to show afterwards whether a budget refused either picture
    // on the way.
    const int refusalsBefore = loadAccount.refusals;
    entry.image = LoadImagePair(path, maskPath, &maskFailed, &entry.hasAlpha);
    // The clone must be taken before the entry is moved into the map, since the move leaves the
    // local image null.
    std::unique_ptr<ISharedImage> result = entry.Share(hasAlpha);
    // A plain image returned for want of its mask is not stored, and neither is a result shaped by
    // a refusal: either would be handed out under the pair's key until it is cleared.
    if (!maskFailed && loadAccount.refusals == refusalsBefore)
    {
        images.emplace(key, std::move(entry));
    }
    return result;
}

std::unique_ptr<ISharedImage> CGraphicResourcesManager::LoadImagePair(const char* path, const char* maskPath,
                                                                      bool* maskFailed, bool* hasAlpha)
{
    std::unique_ptr<ISharedImage> image = LoadImage(path, hasAlpha);
    const std::unique_ptr<ISharedImage> mask = image ? LoadImage(maskPath) : nullptr;
    // If the image itself fails, the mask is not even tried, and that is not reported as a failure
    // of the mask.
    Report(maskFailed, image && !mask);
    if (!mask)
    {
        return image;
    }
    // Replaces what LoadImage reported for the picture alone, as the alpha now comes from the
    // mask.
    Report(hasAlpha, true);
    return CreateImageWithMask(*image, *mask);
}

template <class Factory>
std::unique_ptr<ISharedBitmap> CGraphicResourcesManager::FindOrCreateMask(const std::string& key, Factory create)
{
    if (const auto found = masks.find(key); found != masks.end())
    {
        return found->second->Clone();
    }
    std::unique_ptr<ISharedBitmap> mask = create();
    // A null mask is not stored, so the next call runs the factory again. A mask that is stored
    // goes in as a clone, and the caller gets the first share.
    if (mask)
    {
        masks.emplace(key, mask->Clone());
    }
    return mask;
}

std::unique_ptr<ISharedBitmap> CGraphicResourcesManager::LoadMask(const char* path)
{
    const std::optional<std::string> key = FindKey(path);
    if (!key)
    {
        return nullptr;
    }
    return FindOrCreateMask(*key, [&] {
        const std::unique_ptr<ISharedImage> image = LoadImage(path);
        return image ? CreateMonochromeMask(*image) : nullptr;
    });
}

std::unique_ptr<ISharedBitmap> CGraphicResourcesManager::LoadAlphaMask(const char* path)
{
    const std::optional<std::string> key = FindKey(path);
    if (!key)
    {
        return nullptr;
    }
    return FindOrCreateMask(*key + alphaMaskSuffix, [&] {
        bool hasAlpha = false;
        const std::unique_ptr<ISharedImage> image = LoadImage(path, &hasAlpha);
        return image && hasAlpha ? CreateAlphaMask(*image) : nullptr;
    });
}

CGraphicResourcesManager::CLoadAccount* CGraphicResourcesManager::GetLoadAccount()
{
    // An account whose outermost budget is gone without its destructor is dropped here, before
    // anyone can count against it.
    if (loadAccount.outermost && Threads::HasLeftTheStack(loadAccount.outermost))
        loadAccount = {};
    return loadAccount.outermost ? &loadAccount : nullptr;
}

CGraphicResourcesManager::CLoadBudget::CLoadBudget(CGraphicResourcesManager& cache) : cache(cache)
{
    // Asking through GetLoadAccount clears an abandoned account first, so this budget can then
    // become the outermost. An inner budget records nothing, and its destructor therefore leaves
    // the account open.
    if (!cache.GetLoadAccount())
        cache.loadAccount.outermost = this;
}

CGraphicResourcesManager::CLoadBudget::~CLoadBudget()
{
    if (cache.loadAccount.outermost == this)
        cache.loadAccount = {};
}

int CGraphicResourcesManager::CLoadBudget::GetRefusedCount() const
{
    return static_cast<int>(cache.loadAccount.refusedFiles.size());
}

void CGraphicResourcesManager::Clear(bool all)
{
    // The map's own share counts as 1, so a mask with one clone in use has 2 and stays unless
    // everything is cleared.
    std::erase_if(masks, [all](const auto& entry) { return all || IsHeldByCacheAlone(entry.second); });
    std::erase_if(images, [all](const auto& entry) { return all || IsHeldByCacheAlone(entry.second.image); });
}

} // namespace Nuvrel::Graphics
