#include "graphics/images/ImageFile.h"
#include "Colors.h"
#include "graphics/images/GraphicResourcesManager.h"
#include "support/foundation/TempFolder.h"
#include "support/graphics/GdiObjectCounter.h"
#include "support/graphics/PictureFiles.h"

#include <gmock/gmock.h>
#include <png.h>

namespace Nuvrel::Graphics
{

namespace
{

using namespace Testing;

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
        const auto bitmap = LoadImageFile(Write("picture.PNG", EncodePNG(test.png)).c_str(), &hasAlpha);
        EXPECT_EQ(CPicture::Of(bitmap.get()), CPicture::FromRows({test.row})) << test.name;
        EXPECT_EQ(hasAlpha, test.hasAlpha) << test.name;
    }
    EXPECT_EQ(CPicture::Of(LoadPNGFile(Write("rows", EncodePNG(fading)).c_str()).get()), premultiplied);
}

TEST_F(ImageFile, EveryOtherFileIsABmp)
{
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

TEST_F(ImageFile, ADamagedFileGivesNullAndLeaksNothing)
{
    const std::string png = EncodePNG(CreateMap({40, 40}));
    const std::string bmp = EncodeBMP(CreateMap({40, 40}));
    std::string corrupted = png;
    corrupted[png.size() / 2] ^= 0x55;
    std::string enormous = bmp;
    enormous.replace(sizeof(BITMAPFILEHEADER) + offsetof(BITMAPINFOHEADER, biWidth), 8, 8, '\x7F');

    std::vector<std::string> paths = {Write("a.png", corrupted), Write("b.png", bmp), Write("c.bmp", png),
                                      Write("d.bmp", enormous),  "missing.png",       ""};
    for (const std::size_t percent : {0, 1, 20, 60, 90})
    {
        const std::string name = std::to_string(percent);
        paths.push_back(Write((name + ".png").c_str(), png.substr(0, png.size() * percent / 100)));
        paths.push_back(Write((name + ".bmp").c_str(), bmp.substr(0, bmp.size() * percent / 100)));
    }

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

TEST_F(ImageFile, AMaskFileIsCombinedIfItLoads)
{
    const std::string path = Write("red.bmp", EncodeBMP(CPicture({1, 1}, red)));
    const std::string mask = Write("mask.bmp", EncodeBMP(CPicture({1, 1}, 0x404040), 8));
    bool combined = false;
    EXPECT_EQ(CPicture::Of(*LoadSharedImageWithMask(path.c_str(), mask.c_str(), &combined)).At(0, 0), 0x40400000u);
    EXPECT_TRUE(combined);
    EXPECT_EQ(CPicture::Of(*LoadSharedImageWithMask(path.c_str(), "missing", &combined)).At(0, 0), red);
    EXPECT_FALSE(combined);
}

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
    Write("fading.png", "no longer a picture");
    const auto second = manager.LoadImage(fadingPath.c_str(), &hasAlpha);
    EXPECT_EQ(second->GetHandle(), first->GetHandle());
    EXPECT_EQ(second->GetShareCount(), 3);
    EXPECT_TRUE(hasAlpha);

    EXPECT_EQ(manager.LoadImageWithMask(nullptr, "mask", &hasAlpha), nullptr);
    EXPECT_FALSE(hasAlpha);
}

TEST_F(Resources, APartialClearKeepsWhatIsInUseAndRemembersFailures)
{
    const auto inUse = manager.LoadImage(fadingPath.c_str());
    const HBITMAP unusedImage = manager.LoadImage(opaquePath.c_str())->GetHandle();
    const HBITMAP unusedMask = manager.LoadMask(opaquePath.c_str())->GetHandle();
    EXPECT_EQ(manager.LoadImage(latePath.c_str()), nullptr);
    Write("late.bmp", EncodeBMP(flag));

    manager.Clear(false);
    EXPECT_EQ(GetObjectType(unusedImage), 0u);
    EXPECT_EQ(GetObjectType(unusedMask), 0u);
    EXPECT_EQ(inUse->GetShareCount(), 2);
    EXPECT_EQ(manager.LoadImage(latePath.c_str()), nullptr);

    manager.Clear(true);
    EXPECT_EQ(inUse->GetShareCount(), 1);
    EXPECT_NE(manager.LoadImage(latePath.c_str()), nullptr);
}

TEST_F(Resources, APairIsCombinedOnceUnlessItsMaskIsMissing)
{
    const std::string mask = Write("mask.bmp", EncodeBMP(CPicture({3, 2}, 0x404040)));
    const auto pair = manager.LoadImageWithMask(opaquePath.c_str(), mask.c_str());
    EXPECT_EQ(CPicture::Of(*pair).At(0, 0), 0x40400000u);
    EXPECT_EQ(manager.LoadImageWithMask(opaquePath.c_str(), mask.c_str(), &hasAlpha)->GetHandle(), pair->GetHandle());
    EXPECT_TRUE(hasAlpha);

    for (const char* missing : {"missing.bmp", ""})
    {
        const auto plain = manager.LoadImageWithMask(opaquePath.c_str(), missing, &hasAlpha);
        EXPECT_EQ(CPicture::Of(*plain), flag);
        EXPECT_EQ(plain->GetShareCount(), 2);
        EXPECT_FALSE(hasAlpha);
    }
}

TEST_F(Resources, HitMasksComeFromTheColoursOrFromTheAlpha)
{
    const std::string path = Write("both.png", EncodePNG(CPicture::FromRows({{white, black, 0}})));
    const auto byColor = manager.LoadMask(path.c_str());
    const auto byAlpha = manager.LoadAlphaMask(path.c_str());
    EXPECT_EQ(CPicture::Of(*byColor), CPicture::FromRows({{white, black, black}}));
    EXPECT_EQ(CPicture::Of(*byAlpha), CPicture::FromRows({{white, white, black}}));
    EXPECT_EQ(manager.LoadMask(path.c_str())->GetHandle(), byColor->GetHandle());
    EXPECT_EQ(manager.LoadAlphaMask(path.c_str())->GetHandle(), byAlpha->GetHandle());

    EXPECT_EQ(manager.LoadAlphaMask(opaquePath.c_str()), nullptr);
    EXPECT_EQ(manager.LoadMask(latePath.c_str()), nullptr);
}

} // namespace

} // namespace Nuvrel::Graphics
