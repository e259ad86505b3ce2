#pragma once

#include "foundation/system/FileLoad.h"
#include "graphics/gdi/GdiObject.h"
#include "graphics/images/Image.h"

#include <memory>

// Every loader gives null for a missing or damaged file, or one that declares more pixels than a picture may have
// (graphics/images/PictureLimits.h), reports nothing, and keeps no state. `hasAlpha`, unless it is
// null, learns whether the picture needs blending. Files are read as the load on the thread allows, if there is one
// (System::CFileLoad).

namespace Nuvrel::Graphics
{

/// Reads a file that ends in ".png", in any case, as a PNG and every other as a BMP.
TGdiObject<HBITMAP> LoadImageFile(const char* path, bool* hasAlpha = nullptr);

/// Always gives 32 premultiplied bits. The picture has alpha if any pixel is less than opaque.
TGdiObject<HBITMAP> LoadPNGFile(const char* path, bool* hasAlpha = nullptr);

/// A 32-bit file is premultiplied and always has alpha, a 24-bit one is widened, and any other keeps its depth.
TGdiObject<HBITMAP> LoadBMPFile(const char* path, bool* hasAlpha = nullptr);

/// LoadImageFile of a file that is open already, on the account of the load; `path` tells its format. `refusal`, unless
/// it is null, learns why the file was not read.
TGdiObject<HBITMAP> ReadImageFile(System::CReadableFile& file, const char* path, bool* hasAlpha = nullptr,
                                  System::CFileLoad::ERefusal* refusal = nullptr);

/// Exchanges a 24-bit bitmap for an opaque 32-bit one. Any other is handed back.
TGdiObject<HBITMAP> ConvertTo32Bit(TGdiObject<HBITMAP> bitmap);

/// LoadImageFile as an image. CGraphicResourcesManager is the cached way to it.
std::unique_ptr<ISharedImage> LoadSharedImage(const char* path, bool* hasAlpha = nullptr);

/// ReadImageFile as an image.
std::unique_ptr<ISharedImage> ReadSharedImage(System::CReadableFile& file, const char* path, bool* hasAlpha = nullptr,
                                              System::CFileLoad::ERefusal* refusal = nullptr);

/// An image whose alpha comes from a second file; the plain image, with `combined` false, if that one does not load.
std::unique_ptr<ISharedImage> LoadSharedImageWithMask(const char* path, const char* maskPath, bool* combined = nullptr);

} // namespace Nuvrel::Graphics
