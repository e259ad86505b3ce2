/*
 * Writes picture files into a temporary folder, loads them and compares the pixels, depth and
 * alpha flag with what was encoded. The first half calls the loading functions directly, with PNG
 * and BMP files that are valid, damaged or too large. The second half loads through a
 * CGraphicResourcesManager, which remembers pictures, masks and failed paths until Clear, and
 * which can limit the pixels decoded while a CLoadBudget exists. Share counts and GDI handles show
 * whether a picture came from the cache. Tests usually set the shared `hasAlpha` to the wrong
 * answer before a call, so that a loader that forgets to write it is caught.
 */
#include "graphics/images/ImageFile.h"
#include "Colors.h"
#include "graphics/images/GraphicResourcesManager.h"
#include "graphics/images/PictureLimits.h"
#include "support/foundation/AbandonedFrames.h"
#include "support/foundation/TempFolder.h"
#include "support/graphics/GdiObjectCounter.h"
#include "support/graphics/PeakMemory.h"
#include "support/graphics/PictureFiles.h"

#include <gmock/gmock.h>
#include <png.h>

namespace Nuvrel::Graphics
{

namespace
{

using namespace Testing;

// Places in a BMP that the tests overwrite. The file header takes 14 bytes, so biHeight, 8 bytes
// into the info header, is at 22.
constexpr std::size_t infoAt = sizeof(BITMAPFILEHEADER);
constexpr std::size_t pixelsOffsetAt = offsetof(BITMAPFILEHEADER, bfOffBits);
constexpr std::size_t heightAt = infoAt + offsetof(BITMAPINFOHEADER, biHeight);
constexpr std::size_t bitCountAt = infoAt + offsetof(BITMAPINFOHEADER, biBitCount);
constexpr std::size_t compressionAt = infoAt + offsetof(BITMAPINFOHEADER, biCompression);
constexpr std::size_t imageSizeAt = infoAt + offsetof(BITMAPINFOHEADER, biSizeImage);
constexpr std::size_t colorsUsedAt = infoAt + offsetof(BITMAPINFOHEADER, biClrUsed);

/// The file with the bytes of a value at an offset from its start.
template <class Value>
std::string With(std::string file, std::size_t offset, Value value)
{
    // The type of the value decides how many bytes are replaced, and the file keeps its length.
    // biBitCount therefore needs a WORD: a DWORD would run on into biCompression.
    file.replace(offset, sizeof value, reinterpret_cast<const char*>(&value), sizeof value);
    return file;
}

/// An 8-bit BMP whose pixels are run-length codes; `codes` does not have to be a valid stream.
std::string RunLengthEncoded(const std::string& bmp, const std::string& codes)
{
    // Everything before the pixels is kept, palette included, and the codes take the place of the
    // old pixels. biSizeImage has to be set as well, since the length of run-length codes does not
    // follow from the width and height.
    DWORD pixels = 0;
    bmp.copy(reinterpret_cast<char*>(&pixels), sizeof pixels, pixelsOffsetAt);
    std::string file = bmp.substr(0, pixels) + codes;
    file = With(file, compressionAt, DWORD{BI_RLE8});
    return With(file, imageSizeAt, static_cast<DWORD>(codes.size()));
}

/// An 8-bit BMP with the oldest header, whose palette has three bytes to a colour.
std::string WithCoreHeader(const std::string& bmp)
{
    BITMAPINFOHEADER info{};
    bmp.copy(reinterpret_cast<char*>(&info), sizeof info, infoAt);
    const BITMAPCOREHEADER core{sizeof core, static_cast<WORD>(info.biWidth), static_cast<WORD>(info.biHeight), 1, 8};
    std::string palette;
    for (std::size_t entry = 0; entry < info.biClrUsed; ++entry)
    {
        // The first three bytes of an RGBQUAD are blue, green and red, the order of an RGBTRIPLE,
        // so dropping the fourth converts the entry. This relies on biClrUsed giving the number of
        // entries that the file stores.
        palette += bmp.substr(infoAt + sizeof info + entry * sizeof(RGBQUAD), sizeof(RGBTRIPLE));
    }
    // The palette is a full one of 256 entries.
    palette.resize(256 * sizeof(RGBTRIPLE));
    const std::size_t pixelsAt = infoAt + sizeof info + info.biClrUsed * sizeof(RGBQUAD);
    std::string file = bmp.substr(0, infoAt) + std::string(reinterpret_cast<const char*>(&core), sizeof core) +
                       palette + bmp.substr(pixelsAt);
    // The pixels move to 14 + 12 + 768 = 794, after the shorter header and the full palette.
    return With(file, pixelsOffsetAt, static_cast<DWORD>(infoAt + sizeof core + palette.size()));
}

/// A 16-bit BMP of one pixel, in five bits of red, six of green and five of blue.
std::string Encode565(WORD pixel)
{
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = 1;
    info.biHeight = 1;
    info.biPlanes = 1;
    info.biBitCount = 16;
    info.biCompression = BI_BITFIELDS;
    const DWORD masks[] = {0xF800, 0x07E0, 0x001F};
    // A BMP row is padded to four bytes. In a little-endian DWORD the pixel's two bytes come first
    // and the padding follows.
    const DWORD row = pixel;
    BITMAPFILEHEADER header{};
    header.bfType = MAKEWORD('B', 'M');
    // The three masks lie between the header and the pixel, which puts the pixel at 14 + 40 + 12 =
    // 66.
    header.bfOffBits = static_cast<DWORD>(sizeof header + sizeof info + sizeof masks);
    header.bfSize = static_cast<DWORD>(header.bfOffBits + sizeof row);
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) +
           std::string(reinterpret_cast<const char*>(&info), sizeof info) +
           std::string(reinterpret_cast<const char*>(masks), sizeof masks) +
           std::string(reinterpret_cast<const char*>(&row), sizeof row);
}

// Gives each test its own folder and three pictures. `fading` has plain alpha as a file stores it,
// and `premultiplied` is the same picture as it should be after loading: half-transparent
// 0x80FF0000 becomes 0x80800000, and white with no alpha becomes 0.
class ImageFile : public testing::Test
{
protected:
    std::string Write(const char* name, const std::string& bytes) const
    {
        return std::string(folder.Write(name, bytes));
    }

    const CTempFolder folder;
    const CPicture flag = CPicture::FromRows({{red, green, blue}, {white, black, red}});
    const CPicture fading = CPicture::FromRows({{red, 0x80FF0000}, {0x00FFFFFF, 0xFE0000FF}});
    const CPicture premultiplied = CPicture::FromRows({{red, 0x80800000}, {0, 0xFE0000FE}});
    bool hasAlpha = false;
};

TEST_F(ImageFile, EveryKindOfPngBecomesPremultiplied32Bit)
{
    // Of 16-bit samples the high byte counts, so the 9s are dropped. In 2-bit grey, 0b00011100
    // holds 0, 1 and 3, which widen to 0x00, 0x55 and 0xFF, and its last two bits are padding. In
    // the 1-bit palette picture, 0x80 means index 1 and then index 0, hence blue before red. An
    // alpha channel in which each value is 255 is reported as no alpha.
    const struct
    {
        const char* name;
        CRawPNG png;
        std::vector<ARGB> row;
        bool hasAlpha;
    } cases[] = {
        {"RGB", {{2, 1}, 8, PNG_COLOR_TYPE_RGB, {1, 2, 3, 4, 5, 6}}, {0xFF010203, 0xFF040506}, false},
        {"opaque RGBA", {{1, 1}, 8, PNG_COLOR_TYPE_RGBA, {1, 2, 3, 255}}, {0xFF010203}, false},
        {"16-bit", {{1, 1}, 16, PNG_COLOR_TYPE_RGBA, {255, 9, 0, 9, 0, 9, 128, 9}}, {0x80800000}, true},
        {"grey", {{1, 1}, 8, PNG_COLOR_TYPE_GRAY, {0x40}}, {0xFF404040}, false},
        {"2-bit grey", {{3, 1}, 2, PNG_COLOR_TYPE_GRAY, {0b00011100}}, {black, 0xFF555555, white}, false},
        {"grey with alpha", {{1, 1}, 8, PNG_COLOR_TYPE_GA, {255, 0x40}}, {0x40404040}, true},
        {"palette", {{2, 1}, 1, PNG_COLOR_TYPE_PALETTE, {0x80}, {red, blue}}, {blue, red}, false},
        {"clear palette", {{2, 1}, 8, PNG_COLOR_TYPE_PALETTE, {1, 0}, {0x8000FF00, red}}, {red, 0x80008000}, true},
        {"interlaced", {{3, 1}, 8, PNG_COLOR_TYPE_GRAY, {255, 0, 255}, {}, true}, {white, black, white}, false},
    };
    for (const auto& test : cases)
    {
        hasAlpha = !test.hasAlpha;
        // The extension chooses the PNG decoder in capitals too.
        const auto bitmap = LoadImageFile(Write("picture.PNG", EncodePNG(test.png)).c_str(), &hasAlpha);
        EXPECT_EQ(CPicture::Of(bitmap.get()), CPicture::FromRows({test.row})) << test.name;
        EXPECT_EQ(hasAlpha, test.hasAlpha) << test.name;
    }
    // LoadPNGFile takes a file without any extension, since its caller has already chosen the
    // format.
    EXPECT_EQ(CPicture::Of(LoadPNGFile(Write("rows", EncodePNG(fading)).c_str()).get()), premultiplied);
}

TEST_F(ImageFile, EveryOtherFileIsABmp)
{
    // Only a final .png makes a file a PNG, so "32.png.dat" is read as a BMP. 24 bits are widened
    // to 32, while 8 bits stay as they are. The fourth byte of a 32-bit BMP is taken as alpha even
    // where it is 0 throughout: the picture then has alpha, and premultiplying turns all its
    // pixels into 0.
    const struct
    {
        const char* name;
        std::string file;
        CPicture pixels;
        int bitDepth;
        bool hasAlpha;
    } cases[] = {{"24.bmp", EncodeBMP(flag, 24), flag, 32, false},
                 {"8", EncodeBMP(flag, 8), flag, 8, false},
                 {"32.png.dat", EncodeBMP(fading, 32), premultiplied, 32, true},
                 {"no alpha.bmp", EncodeBMP(flag.WithoutAlpha(), 32), CPicture({3, 2}), 32, true}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        hasAlpha = !test.hasAlpha;
        const auto image = LoadSharedImage(Write(test.name, test.file).c_str(), &hasAlpha);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(CPicture::Of(*image), test.pixels);
        EXPECT_EQ(image->GetBitDepth(), test.bitDepth);
        EXPECT_EQ(hasAlpha, test.hasAlpha);
    }
}

TEST_F(ImageFile, BmpsOfEveryLayoutAreDecodedFromTheirOwnBytes)
{
    const CPicture upsideDown = CPicture::FromRows({{white, black, red}, {red, green, blue}});
    const CPicture stripes = CPicture::FromRows({{red, red, green}, {blue, blue, blue}});
    // Bottom row: three of the first colour; top row: two of the second and one of the third.
    const std::string codes{"\x03\x00\x00\x00\x02\x01\x01\x02\x00\x01", 10};
    // A negative height means that the rows run from the top, so a picture encoded upside down
    // comes out upright. A pixel offset of 0 means that the pixels follow the palette directly. In
    // the masks case 0xF800 sets the five bits of red and nothing else.
    const struct
    {
        const char* name;
        std::string file;
        CPicture pixels;
        int bitDepth;
    } cases[] = {
        {"top-down", With(EncodeBMP(upsideDown), heightAt, LONG{-2}), flag, 32},
        {"no pixel offset", With(EncodeBMP(flag, 8), pixelsOffsetAt, DWORD{0}), flag, 8},
        {"run-length", RunLengthEncoded(EncodeBMP(stripes, 8), codes), stripes, 8},
        {"masks", Encode565(0xF800), CPicture({1, 1}, red), 16},
        {"oldest header", WithCoreHeader(EncodeBMP(flag, 8)), flag, 8},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        const std::string path = Write("picture.bmp", test.file);
        const auto image = LoadSharedImage(path.c_str());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(CPicture::Of(*image), test.pixels);
        EXPECT_EQ(image->GetBitDepth(), test.bitDepth);
    }
}

TEST_F(ImageFile, ADamagedFileGivesNullAndLeaksNothing)
{
    const std::string png = EncodePNG(CreateMap({40, 40}));
    const std::string bmp = EncodeBMP(CreateMap({40, 40}));
    std::string corrupted = png;
    corrupted[png.size() / 2] ^= 0x55;
    std::string enormous = bmp;
    // Overwrites biWidth and the biHeight after it, so that both claim 0x7F7F7F7F, over two
    // billion pixels.
    enormous.replace(sizeof(BITMAPFILEHEADER) + offsetof(BITMAPINFOHEADER, biWidth), 8, 8, '\x7F');

    // In b.png and c.bmp the content is good but belongs to the other format. The extension alone
    // picks the decoder, so both must fail.
    std::vector<std::string> paths = {Write("a.png", corrupted), Write("b.png", bmp), Write("c.bmp", png),
                                      Write("d.bmp", enormous),  "missing.png",       ""};

    // Offsets of the pixels inside the headers once made the system's loader read far past the file.
    const CPicture small = CreateMap({5, 3});
    for (const int bitDepth : {8, 24, 32})
    {
        // Offsets 1, 2 and 13 point into the file header, 14 at the start of the info header and
        // 53 at its last byte. Pixels cannot begin before 54.
        for (const DWORD offset : {1, 2, 13, 14, 53})
        {
            const std::string name = std::to_string(bitDepth) + "-" + std::to_string(offset) + ".bmp";
            paths.push_back(Write(name.c_str(), With(EncodeBMP(small, bitDepth), pixelsOffsetAt, offset)));
        }
    }
    const std::string palette = EncodeBMP(small, 8);
    const std::string rle = RunLengthEncoded(palette, "\x05\x01\x00\x01");
    // Each entry spoils one thing the decoder must check before it trusts a length: the header's
    // size, the depth, a compression that does not suit the rest, or a table or run of codes that
    // reaches past the file. The last one is cut off after 8 of the 12 bytes of masks.
    const std::pair<const char*, std::string> damaged[] = {
        {"header of 16 bytes", With(bmp, infoAt, DWORD{16})},
        {"7 bits", With(bmp, bitCountAt, WORD{7})},
        {"JPEG inside", With(bmp, compressionAt, DWORD{BI_JPEG})},
        {"run-length 24 bits", With(bmp, compressionAt, DWORD{BI_RLE8})},
        {"top-down run-length", With(rle, heightAt, LONG{-3})},
        {"palette past the end", With(With(palette, colorsUsedAt, DWORD{256}), pixelsOffsetAt, DWORD{0})},
        {"codes without length", With(rle, imageSizeAt, DWORD{0})},
        {"codes past the end", With(rle, imageSizeAt, DWORD{5})},
        {"masks past the end", Encode565(0).substr(0, infoAt + sizeof(BITMAPINFOHEADER) + 8)},
    };
    for (const auto& [name, bytes] : damaged)
    {
        paths.push_back(Write((std::string(name) + ".bmp").c_str(), bytes));
    }
    for (const std::size_t percent : {0, 1, 20, 60, 90})
    {
        const std::string name = std::to_string(percent);
        paths.push_back(Write((name + ".png").c_str(), png.substr(0, png.size() * percent / 100)));
        paths.push_back(Write((name + ".bmp").c_str(), bmp.substr(0, bmp.size() * percent / 100)));
    }

    // Counting starts once the files are written, so any object left at the end comes from the
    // loads.
    const CGdiObjectCounter objects;
    for (const std::string& path : paths)
    {
        hasAlpha = true;
        EXPECT_EQ(LoadSharedImage(path.c_str(), &hasAlpha), nullptr) << path;
        EXPECT_FALSE(hasAlpha) << path;
    }
    EXPECT_EQ(LoadImageFile(nullptr), nullptr);
    EXPECT_EQ(objects.GetCount(), 0);
}

TEST_F(ImageFile, APictureMayDeclareNoMorePixelsThanTheLimit)
{
    // Compressed zeros and run-length codes declare a large picture in a small file.
    const auto zeros = [](const C2DSize& size) {
        // At one bit per pixel a row takes its width in bits, rounded up to whole bytes: 4096
        // pixels need 512.
        const std::size_t rowLength = (size.width + 7) / 8;
        return EncodePNG(CRawPNG{size, 1, PNG_COLOR_TYPE_GRAY, std::vector<std::uint8_t>(rowLength * size.height)});
    };
    // The limit is on the product and not on either side. 4096 * 4096 and 2048 * 8192 are both
    // 16,777,216 and load, while one more row or column does not. A picture 100,000 pixels wide
    // loads because it has only a million pixels.
    const struct
    {
        const char* name;
        std::string file;
        C2DSize size;
        bool loads;
    } cases[] = {
        {"largest.png", zeros({4096, 4096}), {4096, 4096}, true},
        {"a row more.png", zeros({4096, 4097}), {4096, 4097}, false},
        {"long.png", zeros({100'000, 10}), {100'000, 10}, true},
        {"largest.bmp", EncodeEmptyRunLengthBMP({2048, 8192}, red), {2048, 8192}, true},
        {"a column more.bmp", EncodeEmptyRunLengthBMP({2049, 8192}, red), {2049, 8192}, false},
        {"enormous.bmp", EncodeEmptyRunLengthBMP({30'000, 30'000}, red), {30'000, 30'000}, false},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(IsPictureSizeAllowed(test.size.width, test.size.height), test.loads);
        const auto image = LoadSharedImage(Write(test.name, test.file).c_str());
        EXPECT_EQ(image != nullptr, test.loads);
        EXPECT_EQ(image ? image->GetSize() : C2DSize(), test.loads ? test.size : C2DSize());
    }
}

TEST_F(ImageFile, NoMoreIsReadThanAPictureAtThePixelLimitCanNeed)
{
    // A good picture followed by zeros that cost the disk nothing. Up to the bound it is a picture with trailing data.
    const std::string png = EncodePNG(CreateMap({4, 4}));
    // Moving the file pointer past the end and calling SetEndOfFile there extends the file to
    // `length`. The PNG in front is untouched, and its decoder stops at its end chunk.
    const auto padded = [&](const char* name, std::int64_t length) {
        const std::string path = Write(name, png);
        const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_TRUE(SetFilePointerEx(file, LARGE_INTEGER{.QuadPart = length}, nullptr, FILE_BEGIN));
        EXPECT_TRUE(SetEndOfFile(file));
        CloseHandle(file);
        return path;
    };
    const std::string longest = padded("longest.png", maxPictureFileBytes);
    // The bound is inclusive: one byte decides between loading and refusing.
    const std::string tooLong = padded("too long.png", maxPictureFileBytes + 1);

    // The peak of a process never goes down, so the file that is too long has to be tried first.
    // Had the longest one been loaded before, the peak would already be high and a full read of
    // this one would go unnoticed.
    const std::int64_t peakBefore = GetPeakWorkingSet();
    EXPECT_EQ(LoadSharedImage(tooLong.c_str()), nullptr);
    EXPECT_LT(GetPeakWorkingSet() - peakBefore, maxPictureFileBytes / 16) << "read though too long";
    EXPECT_NE(LoadSharedImage(longest.c_str()), nullptr);
}

TEST_F(ImageFile, AMaskFileIsCombinedIfItLoads)
{
    const std::string path = Write("red.bmp", EncodeBMP(CPicture({1, 1}, red)));
    const std::string mask = Write("mask.bmp", EncodeBMP(CPicture({1, 1}, 0x404040), 8));
    bool combined = false;
    // The grey of the mask, 0x40, becomes the alpha, and red is scaled by it: 255 * 64 / 255 = 64.
    // With a mask that does not load, the picture comes back unchanged and the flag is false.
    EXPECT_EQ(CPicture::Of(*LoadSharedImageWithMask(path.c_str(), mask.c_str(), &combined)).At(0, 0), 0x40400000u);
    EXPECT_TRUE(combined);
    EXPECT_EQ(CPicture::Of(*LoadSharedImageWithMask(path.c_str(), "missing", &combined)).At(0, 0), red);
    EXPECT_FALSE(combined);
}

// Adds a manager and the paths it loads. The base class is built first, so `folder` is ready when
// these members write their files. late.bmp gets a path but no file, so that a test can fail to
// load it first and create it afterwards.
class Resources : public ImageFile
{
protected:
    CGraphicResourcesManager manager;
    const std::string opaquePath = Write("flag.bmp", EncodeBMP(flag));
    const std::string fadingPath = Write("fading.png", EncodePNG(fading));
    const std::string latePath{folder.GetPath("late.bmp")};
};

TEST_F(Resources, AFileIsReadOnceAndItsPixelsAreShared)
{
    const auto first = manager.LoadImage(fadingPath.c_str());
    // With the file spoilt, the second load can succeed only from the cache, which must also have
    // kept whether the picture has alpha.
    Write("fading.png", "no longer a picture");
    const auto second = manager.LoadImage(fadingPath.c_str(), &hasAlpha);
    EXPECT_EQ(second->GetHandle(), first->GetHandle());
    // The three sharers are `first`, `second` and the manager.
    EXPECT_EQ(second->GetShareCount(), 3);
    EXPECT_TRUE(hasAlpha);

    // A null image path fails without a look at the mask, and still resets the flag.
    EXPECT_EQ(manager.LoadImageWithMask(nullptr, "mask", &hasAlpha), nullptr);
    EXPECT_FALSE(hasAlpha);
}

TEST_F(Resources, APartialClearKeepsWhatIsInUseAndRemembersFailures)
{
    const auto inUse = manager.LoadImage(fadingPath.c_str());
    // The returned image dies at once, which leaves the manager as the only holder. The bare
    // handle is kept just to ask GDI about it later.
    const HBITMAP unusedImage = manager.LoadImage(opaquePath.c_str())->GetHandle();
    const HBITMAP unusedMask = manager.LoadMask(opaquePath.c_str())->GetHandle();
    // The failure is stored under this path, so the file written next stays unseen through the
    // partial clear and is found only after the full one.
    EXPECT_EQ(manager.LoadImage(latePath.c_str()), nullptr);
    Write("late.bmp", EncodeBMP(flag));

    manager.Clear(false);
    EXPECT_EQ(GetObjectType(unusedImage), 0u);
    EXPECT_EQ(GetObjectType(unusedMask), 0u);
    EXPECT_EQ(inUse->GetShareCount(), 2);
    EXPECT_EQ(manager.LoadImage(latePath.c_str()), nullptr);

    manager.Clear(true);
    // A full clear drops the manager's share even of a picture in use, which its remaining holder
    // keeps alive.
    EXPECT_EQ(inUse->GetShareCount(), 1);
    EXPECT_NE(manager.LoadImage(latePath.c_str()), nullptr);
}

TEST_F(Resources, APairIsCombinedOnceUnlessItsMaskIsMissing)
{
    const std::string mask = Write("mask.bmp", EncodeBMP(CPicture({3, 2}, 0x404040)));
    const auto pair = manager.LoadImageWithMask(opaquePath.c_str(), mask.c_str());
    EXPECT_EQ(CPicture::Of(*pair).At(0, 0), 0x40400000u);
    // The same handle shows that the combined picture is cached under both paths and not made
    // again.
    EXPECT_EQ(manager.LoadImageWithMask(opaquePath.c_str(), mask.c_str(), &hasAlpha)->GetHandle(), pair->GetHandle());
    EXPECT_TRUE(hasAlpha);

    for (const char* missing : {"missing.bmp", ""})
    {
        const auto plain = manager.LoadImageWithMask(opaquePath.c_str(), missing, &hasAlpha);
        EXPECT_EQ(CPicture::Of(*plain), flag);
        // The two sharers are the manager and `plain`: without a mask the cached image itself is
        // returned, not a copy of it.
        EXPECT_EQ(plain->GetShareCount(), 2);
        EXPECT_FALSE(hasAlpha);
    }
}

TEST_F(Resources, ALoadDecodesNoMorePixelsThanItsBudgetAndForgetsWhatItRefused)
{
    const std::string largest =
        EncodePNG(CRawPNG{{4096, 4096}, 1, PNG_COLOR_TYPE_GRAY, std::vector<std::uint8_t>(4096 / 8 * 4096)});
    // The budget must be a whole number of these pictures. It is then spent to the last pixel
    // after `fitting` of them, and even the 2 by 2 picture below no longer fits.
    ASSERT_EQ(maxLoadPicturePixels % (4096 * 4096), 0);
    const int fitting = static_cast<int>(maxLoadPicturePixels / (4096 * 4096));
    std::vector<std::string> paths;
    // The two extra files are there to be refused, one as a plain image and one together with a
    // mask.
    for (int i = 0; i < fitting + 2; ++i)
        paths.push_back(Write(("large" + std::to_string(i) + ".png").c_str(), largest));
    // Loaded before the budget exists, so that it can be had from the cache once nothing is left.
    const auto cachedBefore = manager.LoadImage(opaquePath.c_str());

    {
        const CGraphicResourcesManager::CLoadBudget load(manager);
        {
            // A nested budget draws on the outer one and does not refill it when it ends: after
            // `fitting - 1` pictures in here, exactly one more fits outside.
            const CGraphicResourcesManager::CLoadBudget nested(manager);
            for (int i = 0; i < fitting - 1; ++i)
                EXPECT_NE(manager.LoadImage(paths[i].c_str()), nullptr) << i;
        }
        EXPECT_NE(manager.LoadImage(paths[fitting - 1].c_str()), nullptr);
        hasAlpha = true;
        EXPECT_EQ(manager.LoadImage(paths[fitting].c_str(), &hasAlpha), nullptr);
        EXPECT_FALSE(hasAlpha);
        EXPECT_EQ(manager.LoadImageWithMask(paths[fitting + 1].c_str(), fadingPath.c_str()), nullptr);
        EXPECT_EQ(manager.LoadImage(fadingPath.c_str()), nullptr) << "a small picture is refused too";
        EXPECT_NE(manager.LoadImage(paths.front().c_str()), nullptr) << "what is cached costs nothing";
        EXPECT_NE(manager.LoadImage(opaquePath.c_str()), nullptr);
        // These would decode nothing at any time: they fail, but the budget has not refused them.
        EXPECT_EQ(manager.LoadImage(folder.GetPath("missing.png").GetCString()), nullptr);
        EXPECT_EQ(manager.LoadImage(Write("empty.png", "").c_str()), nullptr);
        // The three are the large image, the large image with a mask, which counts once, and the
        // small picture.
        EXPECT_EQ(load.GetRefusedCount(), 3);
    }

    // A partial clear keeps remembered failures. That the same paths load below shows that a
    // refusal was not stored as one.
    manager.Clear(false);
    {
        const CGraphicResourcesManager::CLoadBudget next(manager);
        EXPECT_NE(manager.LoadImage(paths[fitting].c_str()), nullptr) << "a refusal is not remembered";
        EXPECT_NE(manager.LoadImageWithMask(paths[fitting + 1].c_str(), fadingPath.c_str()), nullptr);
        EXPECT_EQ(next.GetRefusedCount(), 0);
    }
}

TEST_F(Resources, ALoadWhoseFramesWereAbandonedLeavesNoBudgetBehind)
{
    const std::string largest =
        EncodePNG(CRawPNG{{4096, 4096}, 1, PNG_COLOR_TYPE_GRAY, std::vector<std::uint8_t>(4096 / 8 * 4096)});
    const int fitting = static_cast<int>(maxLoadPicturePixels / (4096 * 4096));
    std::vector<std::string> paths;
    for (int i = 0; i <= fitting; ++i)
        paths.push_back(Write(("large" + std::to_string(i) + ".png").c_str(), largest));

    // A budget spent to its end, left by a load that never returned.
    EXPECT_TRUE(RunAbandonable([&] {
        const CGraphicResourcesManager::CLoadBudget load(manager);
        for (int i = 0; i < fitting; ++i)
            manager.LoadImage(paths[i].c_str());
        EXPECT_EQ(manager.LoadImage(paths[fitting].c_str()), nullptr);
        AbandonFrames();
    }));
    // Empties the cache, so that the loads below have to decode again and would meet a limit if
    // the abandoned budget were still in force.
    manager.Clear(true);
    EXPECT_NE(manager.LoadImage(paths[fitting].c_str()), nullptr) << "outside a load";
    {
        const CGraphicResourcesManager::CLoadBudget next(manager);
        // The new budget has to offer its full amount: `fitting` pictures, with none refused.
        for (int i = 0; i < fitting; ++i)
            EXPECT_NE(manager.LoadImage(paths[i].c_str()), nullptr) << i;
        EXPECT_EQ(next.GetRefusedCount(), 0);
    }
}

TEST_F(Resources, HitMasksComeFromTheColoursOrFromTheAlpha)
{
    // Black and the transparent pixel tell the two masks apart: by colour only white is a hit, by
    // alpha both opaque pixels are.
    const std::string path = Write("both.png", EncodePNG(CPicture::FromRows({{white, black, 0}})));
    const auto byColor = manager.LoadMask(path.c_str());
    const auto byAlpha = manager.LoadAlphaMask(path.c_str());
    EXPECT_EQ(CPicture::Of(*byColor), CPicture::FromRows({{white, black, black}}));
    EXPECT_EQ(CPicture::Of(*byAlpha), CPicture::FromRows({{white, white, black}}));
    // Both masks of one path are cached side by side, each under its own kind, so neither load
    // returns the other's.
    EXPECT_EQ(manager.LoadMask(path.c_str())->GetHandle(), byColor->GetHandle());
    EXPECT_EQ(manager.LoadAlphaMask(path.c_str())->GetHandle(), byAlpha->GetHandle());

    // An opaque picture has no alpha to make a mask from, so the result is null and not a mask
    // that is white all over.
    EXPECT_EQ(manager.LoadAlphaMask(opaquePath.c_str()), nullptr);
    EXPECT_EQ(manager.LoadMask(latePath.c_str()), nullptr);
}

} // namespace

} // namespace Nuvrel::Graphics
