#include "graphics/images/PNGReader.h"

#include "graphics/images/PictureLimits.h"
#include "graphics/raster/DIBView.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace Nuvrel::Graphics
{

namespace
{

/// libpng's two structures.
///
/// libpng reports an error by a longjmp, which runs no destructors. The functions that call setjmp therefore own
/// nothing, and turn the error into their result.
class CDecoder
{
public:
    explicit CDecoder(std::string_view file) : unread(file) {}
    CDecoder(const CDecoder&) = delete;
    CDecoder& operator=(const CDecoder&) = delete;
    ~CDecoder() { png_destroy_read_struct(&png, &info, nullptr); }

    /// Reads up to the pixels, and has them delivered as blue, green, red and alpha. False for a picture too large.
    bool ReadHeader()
    {
        if (!info)
        {
            return false;
        }
        if (setjmp(png_jmpbuf(png)))
        {
            return false;
        }
        png_set_read_fn(png, &unread, OnRead);
        png_read_info(png, info);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        png_set_filler(png, maxLevel, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        const C2DSize size = GetSize();
        return IsPictureSizeAllowed(size.width, size.height) &&
               png_get_rowbytes(png, info) == GetDIBRowLength(size.width, alphaBitDepth);
    }

    C2DSize GetSize() const
    {
        return {static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info))};
    }

    bool ReadPixels(png_bytep* rows)
    {
        if (setjmp(png_jmpbuf(png)))
        {
            return false;
        }
        png_read_image(png, rows);
        return true;
    }

private:
    static void OnRead(png_structp reader, png_bytep buffer, std::size_t count)
    {
        auto& source = *static_cast<std::string_view*>(png_get_io_ptr(reader));
        if (source.size() < count)
        {
            png_error(reader, "The file is truncated");
        }
        source.remove_prefix(source.copy(reinterpret_cast<char*>(buffer), count));
    }

    // libpng's own handlers would write to the host's console.
    static void OnError(png_structp failed, png_const_charp) { png_longjmp(failed, 1); }
    static void OnWarning(png_structp, png_const_charp) {}

    std::string_view unread;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    png_infop info = png_create_info_struct(png);
};

} // namespace

TGdiObject<HBITMAP> ReadPNG(std::string_view file)
{
    CDecoder decoder(file);
    if (!decoder.ReadHeader())
    {
        return nullptr;
    }

    TGdiObject<HBITMAP> bitmap = CreateDIBSectionOfSize(decoder.GetSize(), alphaBitDepth);
    const CDIB32View pixels(bitmap.get());
    if (pixels.IsEmpty())
    {
        return nullptr;
    }

    std::vector<png_bytep> rows;
    for (int y = 0; y < pixels.GetSize().height; ++y)
    {
        rows.push_back(reinterpret_cast<png_bytep>(pixels.GetRow(y).data()));
    }
    return decoder.ReadPixels(rows.data()) ? std::move(bitmap) : nullptr;
}

} // namespace Nuvrel::Graphics
