/*
 * Builds small bitmaps, puts them through resizing, sharing, masking or drawing, and compares
 * pixels, sizes and handles with values worked out by hand. Pixels go in through a pixel access or
 * a CPicture and come back through a picture of the whole bitmap or a helper that reads one point.
 * Where lifetime matters, GDI is asked whether the handle still exists.
 */
#include "Colors.h"
#include "graphics/images/BitmapUtilities.h"
#include "graphics/images/DIBBitmap.h"
#include "support/graphics/Canvas.h"

#include <gmock/gmock.h>

namespace Nuvrel::Graphics
{

namespace
{

using namespace Testing;

TEST(Bitmap, WithoutASizeItOffersNothingButRemembersItsDepth)
{
    // A width of 0 makes the whole bitmap empty: the height of 10 is not kept, but the depth of 24
    // is, and the later Resize uses it.
    CDIBBitmap bitmap({0, 10}, 24);
    bitmap.Clear();
    EXPECT_EQ(bitmap.GetSize(), C2DSize());
    EXPECT_EQ(bitmap.GetBits(), nullptr);
    EXPECT_EQ(bitmap.CreateDrawSurface(), nullptr);
    EXPECT_EQ(bitmap.CreatePixelAccess(), nullptr);

    bitmap.Resize({2, 3});
    EXPECT_EQ(GetBitmapBitDepth(bitmap.GetHandle()), 24);
}

TEST(Bitmap, ResizingKeepsThePixelsOnlyAtTheSameSize)
{
    CDIBBitmap bitmap({2, 1});
    bitmap.CreatePixelAccess()->SetPixel({1, 0}, ToColor(red));
    // The image shares the pixels of the 2 by 1 bitmap. The resize to 3 by 1 must give the bitmap
    // new, zeroed pixels and leave these to the image.
    const auto image = bitmap.CreateImage();

    bitmap.Resize({2, 1});
    EXPECT_EQ(CPicture::Of(bitmap), CPicture::FromRows({{0, red}}));
    bitmap.Resize({3, 1});
    EXPECT_EQ(CPicture::Of(bitmap), CPicture({3, 1}));
    EXPECT_EQ(CPicture::Of(*image), CPicture::FromRows({{0, red}}));
}

TEST(Bitmap, ThePixelsDieWithTheLastSharerAndNeverWithAView)
{
    std::unique_ptr<ISharedBitmap> bitmap = CPicture({1, 1}).CreateBitmap();
    const HBITMAP handle = bitmap->GetHandle();
    // The clone and the first image are temporaries that die with this statement, so two sharers
    // remain: `bitmap` and `image`.
    auto image = bitmap->Clone()->CreateImage()->Clone();
    EXPECT_EQ(image->GetShareCount(), 2);

    // A bitmap reached through a draw surface is only a view, so no image can share its pixels.
    // Neither it nor the adapter below may delete the handle when it goes.
    const auto fromSurface = bitmap->CreateDrawSurface()->GetBitmap()->CreateImage();
    EXPECT_EQ(fromSurface->GetHandle(), nullptr);
    EXPECT_EQ(CBitmapAdapter(handle).GetSize(), C2DSize(1, 1));

    bitmap.reset();
    EXPECT_EQ(GetObjectType(handle), DWORD{OBJ_BITMAP});
    image.reset();
    EXPECT_EQ(GetObjectType(handle), 0u);
}

TEST(Bitmap, PixelAccessAgreesWithGdiAtEveryDepth)
{
    // At 16 bits the value read is the stored five bits, 31 for 0xFF, while the picture shows it
    // widened to 0xFF again. At 8 bits pure red is stored as grey 63, which is 0x3F.
    const struct
    {
        int bitDepth;
        ARGB written;
        CRGBColor read;
        ARGB shown;
    } cases[] = {{32, 0x102030, {16, 32, 48}, 0x102030},
                 {24, 0x102030, {16, 32, 48}, 0x102030},
                 {16, 0xFF00FF, {31, 0, 31}, 0xFF00FF},
                 {8, 0xFF0000, {63, 63, 63}, 0x3F3F3F},
                 {1, 0xFFFFFF, {255, 255, 255}, 0xFFFFFF}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.bitDepth);
        CDIBBitmap bitmap({3, 3}, test.bitDepth);
        bitmap.CreatePixelAccess()->SetPixel({2, 0}, ToColor(test.written));
        EXPECT_EQ(GetPixelColour(bitmap, {2, 0}), test.read);
        EXPECT_EQ(GetPixelColour(bitmap, {3, 0}), CRGBColor());
        EXPECT_EQ(CPicture::Of(bitmap).FindColor(test.shown), C2DRectangle(2, 0, 1, 1));

        bitmap.Clear();
        EXPECT_EQ(CPicture::Of(bitmap).CountColor(test.shown), test.bitDepth == 1 ? 1 : 0);
    }
}

TEST(Bitmap, OpacityIsReadFromTheRowThatIsShown)
{
    // 0x33 is 51, and 51 / 255 = 0.2. Points outside the bitmap and bitmaps without an alpha
    // channel count as opaque.
    const auto bitmap = CPicture::FromRows({{0x33000000}, {0}}).CreateBitmap();
    EXPECT_FLOAT_EQ(GetOpacityAt(*bitmap, {0, 0}), 0.2f);
    EXPECT_EQ(GetOpacityAt(*bitmap, {0, 1}), 0.0f);
    EXPECT_EQ(GetOpacityAt(*bitmap, {0, 2}), 1.0f);
    EXPECT_EQ(GetOpacityAt(CDIBBitmap({1, 1}, 24), {0, 0}), 1.0f);
}

TEST(Bitmap, AnAlphaMaskCutsAtHalfOpacity)
{
    // 0x70 is 112 and falls below half of 255, so it turns black; 0x90 is 144 and turns white. The
    // colours play no part.
    const auto mask = CreateAlphaMask(*CPicture::FromRows({{0, 0x70707070, 0x90000000, black}}).CreateImage());
    EXPECT_EQ(mask->GetBitDepth(), 1);
    EXPECT_EQ(CPicture::Of(*mask), CPicture::FromRows({{black, black, white, white}}));
}

TEST(Bitmap, AMaskPictureBecomesThePremultipliedAlpha)
{
    const auto image = CPicture({4, 1}, 0x00FF8040).CreateImage();
    const auto mask = CPicture::FromRows({{white, green, black}}).CreateBitmap();
    // Pure green in the mask gives an alpha of 0x7F, and 0x80 * 127 / 255 = 63.7 is cut to 0x3F.
    // The image's fourth column lies beyond the three of the mask and becomes transparent.
    EXPECT_EQ(CPicture::Of(*CreateImageWithMask(*image, *mask->CreateImage())),
              CPicture::FromRows({{0xFFFF8040, 0x7F7F3F1F, 0, 0}}));
    EXPECT_EQ(CombineImageWithMask(CDIBBitmap({4, 1}), *mask), nullptr);
    EXPECT_EQ(CombineImageWithMask(CDIBBitmap({3, 1}, 8), *mask), nullptr);
}

TEST(Bitmap, APartThatOverhangsItsImageIsCutNotDropped)
{
    const auto image = CPicture::FromRows({{red, green}}).CreateImage();
    CCanvas canvas({3, 2}, blue);
    // The part starts at column 1 of a 2 by 1 image, so only the green pixel is left of the 9 by 9
    // asked for.
    DrawImagePart(*image, *canvas, {1, 0, 9, 9}, {0, 0});
    BlendImagePart(*image, *canvas, {0, 0, 9, 9}, {1, 1}, 255);
    EXPECT_EQ(canvas.GetPicture(), CPicture::FromRows({{green, blue, blue}, {blue, red, green}}));
}

} // namespace

} // namespace Nuvrel::Graphics
