/*
 * Renders drawers and image catalogs onto small canvases and compares the pixels, hit tests and
 * counts of redraw events with expected values. A catalog holds numbered frames with optional
 * masks; the multi-image and film strip drawers pick one of its frames, while the image graphics
 * show a single picture once, tiled or stretched. Drawing may be limited to a region, and a null
 * region stands for the whole drawer. The share count of an image shows whether a catalog still
 * holds it.
 */
#include "Colors.h"
#include "graphics/drawers/ColorDrawer.h"
#include "graphics/drawers/ImageGraphics.h"
#include "graphics/drawers/MultiFilmStripDrawer.h"
#include "graphics/drawers/MultiImageDrawer.h"
#include "support/foundation/EventCounter.h"
#include "support/graphics/Canvas.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace Nuvrel::Graphics
{

namespace
{

using namespace Testing;

std::unique_ptr<ISharedImage> Solid(const C2DSize& size, ARGB color)
{
    return CPicture(size, color).CreateImage();
}

TEST(DrawingObject, ReportsEachNewSizeAndRepaintsAllOfItself)
{
    CColorDrawer drawer(ToColor(red));
    CEventCounter resizes(drawer.GetSizeEvents());
    std::vector<C2DRectangle> redraws;
    const auto subscription = drawer.GetRedrawEvents().Subscribe([&](const auto& area) { redraws.push_back(area); });

    // Three calls give two resize events, and the negative width is stored as 0.
    drawer.SetSize({0, 0});
    drawer.SetSize({-5, 0});
    EXPECT_EQ(drawer.GetSize(), C2DSize());
    drawer.SetSize({4, 3});
    EXPECT_EQ(resizes.GetCount(), 2);

    drawer.SetColor(ToColor(red));
    drawer.SetColor(ToColor(blue));
    // There is one redraw in all, of the whole 4 by 3 drawer. A second one, such as for setting
    // red again, or one of a smaller area would fail here.
    EXPECT_THAT(redraws, testing::ElementsAre(C2DRectangle(0, 0, 4, 3)));
}

TEST(ColorDrawer, FillsItsRegionOrElseItself)
{
    CColorDrawer drawer(ToColor(red), false);
    drawer.SetSize({4, 3});
    const CSimple2DRegion region({1, 1, 2, 1});
    EXPECT_EQ(Render(drawer, 0, &region).FindColor(red), C2DRectangle(1, 1, 2, 1));
    EXPECT_FALSE(drawer.HitTest({1, 1}));

    // Without a region the drawer stops at its own 4 by 3 size, although the canvas would take 9
    // by 9.
    CCanvas larger({9, 9});
    drawer.Draw(*larger, nullptr);
    EXPECT_EQ(larger.GetPicture().FindColor(red), C2DRectangle(0, 0, 4, 3));
}

TEST(ImageCatalog, MissingFramesAreHarmless)
{
    const auto image = Solid({1, 1}, red);
    CDynamicImageCatalog catalog(3);
    // With three frames the valid indices are 0 to 2, so -1 and 3 are ignored and only the
    // catalog's hold on frame 2 raises the share count to 2. Shrinking to two frames lets go of
    // it.
    for (const int index : {-1, 2, 3})
    {
        catalog.SetImage(index, *image);
    }
    EXPECT_EQ(image->GetShareCount(), 2);
    catalog.SetCount(2);
    EXPECT_EQ(image->GetShareCount(), 1);

    CCanvas canvas({1, 1});
    // Index 0 exists but has no image, while -1 and 2 lie outside the two frames. They behave
    // alike: nothing is drawn, the frame counts as having alpha, and it does not even equal
    // itself.
    for (const int index : {-1, 0, 2})
    {
        catalog.Draw(index, *canvas, {});
        EXPECT_EQ(catalog.GetImageSize(index), C2DSize());
        EXPECT_TRUE(catalog.HasAlpha(index));
        EXPECT_FALSE(catalog.HitTest(index, {}));
        EXPECT_FALSE(catalog.SameImage(index, index));
    }
    EXPECT_EQ(canvas.GetPicture().At(0, 0), 0u);
}

TEST(ImageCatalog, CrossFadesTheFramesAroundAFractionalIndex)
{
    CImageCatalog catalog(2);
    catalog.SetImage(0, *CPicture::FromRows({{red, 0}}).CreateImage());
    catalog.SetImage(1, *CPicture::FromRows({{0, blue}}).CreateImage());

    // At 0.25 frame 0 weighs three quarters and frame 1 one quarter: 255 * 0.75 gives 0xBF and 255
    // * 0.25 gives 0x40, in alpha and colour alike. Beyond the last frame nothing is drawn.
    // Converting NaN or -1e30 to an int is undefined in C++, so the index has to be checked while
    // it is still a float.
    const std::pair<float, std::vector<ARGB>> cases[] = {{0.0f, {red, 0}},        {0.25f, {0xBFBF0000, 0x40000040}},
                                                         {1.0f, {0, blue}},       {2.0f, {0, 0}},
                                                         {std::nanf(""), {0, 0}}, {-1e30f, {0, 0}}};
    for (const auto& [index, row] : cases)
    {
        CCanvas canvas({2, 2});
        catalog.DrawInterpolated(index, *canvas, {0, 0});
        // The part is the right pixel of the row, drawn at the left of the second row, hence
        // row[1] in the expected picture.
        catalog.DrawInterpolatedPart(index, *canvas, {1, 0, 1, 1}, {0, 1});
        EXPECT_EQ(canvas.GetPicture(), CPicture::FromRows({row, {row[1], 0}})) << index;
    }
}

TEST(ImageCatalog, AMaskDecidesTheHitOrElseTheBounds)
{
    // The mask's greys lie on either side of the threshold: 0x30 is no hit and 0x38 is one. It is
    // also a column narrower than the image, and x = 3, which it does not cover, is no hit. Frame
    // 0 has no mask, so its bounds decide even though its pixels are transparent.
    const auto mask = CPicture::FromRows({{white, 0x303030, 0x383838}}).CreateBitmap();
    CImageCatalog catalog(2);
    catalog.SetImage(0, *Solid({4, 2}, 0));
    catalog.SetImage(1, *Solid({4, 2}, red), mask.get());

    EXPECT_TRUE(catalog.HitTest(0, {3, 1}));
    EXPECT_FALSE(catalog.HitTest(0, {3, 2}));
    // The last argument is where the image lies, so (10, 20) is tested as its pixel (0, 0), which
    // is white in the mask.
    EXPECT_TRUE(catalog.HitTest(1, {10, 20}, 0.9f, {10, 20}));
    EXPECT_FALSE(catalog.HitTest(1, {1, 0}));
    EXPECT_TRUE(catalog.HitTest(1, {2, 0}));
    EXPECT_FALSE(catalog.HitTest(1, {3, 0}));
}

TEST(MultiImageDrawer, ShowsTheChosenFrameInItsOwnWay)
{
    CMultiImageDrawer drawer;
    const CEventCounter redraws(drawer.GetRedrawEvents());
    drawer.GetCatalog().SetCount(2);
    drawer.GetCatalog().SetImage(0, *Solid({2, 1}, red));
    drawer.GetCatalog().SetAlphaImage(1, *Solid({1, 2}, blue), nullptr, 0x40);
    // The size must hold both frames: 2 by 1 and 1 by 2 together need 2 by 2.
    drawer.FitToImages();
    EXPECT_EQ(Render(drawer), CPicture::FromRows({{red, red}, {0, 0}}));
    EXPECT_FALSE(drawer.IsTransparent());

    drawer.SetIndex(1);
    drawer.SetIndex(1);
    const CSimple2DRegion lowerRow({0, 1, 2, 1});
    // The opacity 0x40 scales opaque blue to 0x40000040. The region leaves out the upper row,
    // where the frame has a blue pixel too.
    EXPECT_EQ(Render(drawer, 0, &lowerRow), CPicture::FromRows({{0, 0}, {0x40000040, 0}}));
    EXPECT_TRUE(drawer.IsTransparent());
    EXPECT_EQ(redraws.GetCount(), 1);
}

// A strip of 40 by 400 with ten frames in a column, so frame n starts at y = 40 * n. Catalog entry
// 0 has the strip with a mask, entry 1 the same strip without one, and entry 2 is left empty. The
// mask is white only in row 125, which lies in frame 3.
class FilmStrip : public testing::Test
{
protected:
    FilmStrip()
    {
        drawer.GetCatalog().SetCount(3);
        drawer.GetCatalog().SetImage(0, *image, mask.get());
        drawer.GetCatalog().SetImage(1, *image);
        drawer.SetFrameCount(10);
    }

    // The members are initialized in this order: `image` is made from `strip`, and the
    // constructor's body then hands both `image` and `mask` to the drawer.
    const CPicture strip = CreateMap({40, 400});
    const std::unique_ptr<ISharedImage> image = strip.CreateImage();
    const std::unique_ptr<ISharedBitmap> mask =
        CPicture({40, 400}, [](int, int y) { return y == 125 ? white : black; }).CreateBitmap();
    CMultiFilmStripDrawer drawer;
};

TEST_F(FilmStrip, CutsAFrameOutOfAColumnOrARow)
{
    drawer.SetFrame(3);
    drawer.FitToFrame();
    EXPECT_EQ(Render(drawer), strip.Crop({0, 120, 40, 40}));
    // Frame 3 starts at 120, so the mask's row 125 is y = 5 of the drawer.
    EXPECT_TRUE(drawer.HitTest({0, 5}));
    EXPECT_FALSE(drawer.HitTest({0, 6}));
    // The mask's line lies 45 px below the top of frame 2 and 35 px above frame 4: in a neighbour, not in the frame.
    for (const auto& [frame, point] : {std::pair{2, C2DPoint{0, 45}}, std::pair{4, C2DPoint{0, -35}}})
    {
        drawer.SetFrame(frame);
        EXPECT_FALSE(drawer.HitTest(point)) << frame;
    }
    drawer.SetFrame(3);

    const CSimple2DRegion pixel({7, 9, 1, 1});
    EXPECT_EQ(Render(drawer, 0, &pixel).At(7, 9), strip.At(7, 129));

    // As a row, the 40 pixels of width give ten frames of 4 by 400, and frame 3 starts at x = 12.
    drawer.SetVertical(false);
    drawer.FitToFrame();
    EXPECT_EQ(Render(drawer), strip.Crop({12, 0, 4, 400}));
}

TEST_F(FilmStrip, SurvivesAnyFrameCount)
{
    // A count of 0 acts as one frame, so the whole strip is shown.
    drawer.SetFrameCount(0);
    drawer.FitToFrame();
    EXPECT_EQ(Render(drawer), strip);

    drawer.SetFrameCount(INT_MAX);
    // Frame 2^30 of 2^31 - 1 starts just past the middle of 400 pixels, at 200. The product 400 *
    // 2^30 does not fit in 32 bits, so the position needs wider arithmetic.
    drawer.SetFrame(INT_MAX / 2 + 1);
    EXPECT_EQ(Render(drawer).At(0, 0), strip.At(0, 200));
}

TEST_F(FilmStrip, RepaintsOnlyForAnotherPictureOrFrame)
{
    CEventCounter redraws(drawer.GetRedrawEvents());
    // Entry 1 has the same image as entry 0 and differs only in its mask, which changes nothing on
    // screen. Frame 0 is already the current one. Going to the empty entry 2 and then to frame 1
    // does repaint, once each.
    drawer.SetStripIndex(1);
    drawer.SetFrame(0);
    EXPECT_EQ(redraws.TakeCount(), 0);
    drawer.SetStripIndex(2);
    drawer.SetStripIndex(2);
    drawer.SetFrame(1);
    EXPECT_EQ(redraws.TakeCount(), 2);
}

TEST(ImageGraphics, WithoutAPictureItIsTransparentInEveryMode)
{
    CImageGraphics graphics;
    graphics.SetSize({3, 3});
    for (const EFillMode mode : {EFillMode::Single, EFillMode::Repeat, EFillMode::Stretch})
    {
        graphics.SetFillMode(mode);
        EXPECT_EQ(Render(graphics, green), CPicture({3, 3}, green));
        // Without a picture a stretched drawer is still hit within its bounds, while the other two
        // modes have nothing to hit.
        EXPECT_EQ(graphics.HitTest({1, 1}), mode == EFillMode::Stretch);
        EXPECT_TRUE(graphics.IsTransparent());
    }
}

TEST(ImageGraphics, DrawsOnceOrInTilesFromItsOwnCorner)
{
    const CPicture tile = CreateMap({32, 30});
    CImageGraphics graphics;
    graphics.SetImage(*tile.CreateImage());
    graphics.FitToImage();
    EXPECT_EQ(Render(graphics), tile);
    graphics.SetSize({200, 200});
    EXPECT_FALSE(graphics.HitTest({40, 0}));

    graphics.SetFillMode(EFillMode::Repeat);
    // The region does not begin on a tile's edge. Tiles are counted from the drawer's corner, so
    // (70, 70) shows the tile's pixel (6, 10), as 70 % 32 = 6 and 70 % 30 = 10, and not the tile's
    // first pixel.
    const C2DRectangle area(70, 70, 100, 100);
    const CSimple2DRegion region(area);
    EXPECT_EQ(Render(graphics, 0, &region), CPicture({200, 200}, [&](int x, int y) {
                  return area.Contains({x, y}) ? tile.At(x % 32, y % 30) : 0;
              }));
    EXPECT_TRUE(graphics.HitTest({40, 0}));
    EXPECT_FALSE(graphics.HitTest({-1, 0}));
}

TEST(ImageGraphics, StretchesOnceForEachSizeAndPicture)
{
    const auto source = CPicture({2, 2}, red).CreateBitmap();
    CImageGraphics graphics;
    graphics.SetImage(*source->CreateImage());
    graphics.SetFillMode(EFillMode::Stretch);
    graphics.SetSize({5, 4});
    EXPECT_EQ(Render(graphics), CPicture({5, 4}, red));

    // Only a new stretch could notice this.
    source->Clear();
    EXPECT_EQ(Render(graphics), CPicture({5, 4}, red));
    graphics.SetSize({6, 4});
    // The new size forces a new stretch, which now reads the cleared source. Its zeros replace the
    // green background because SetImage has the picture copied, not blended.
    EXPECT_EQ(Render(graphics, green), CPicture({6, 4}));

    graphics.SetAlphaImage(*Solid({2, 2}, 0x80800000));
    const CSimple2DRegion overhanging({-5, -5, 50, 50});
    // The region is cut to the drawer's 6 by 4. Blending adds what the background keeps: 0xFF *
    // (255 - 0x80) / 255 = 0x7F of blue under 0x80 of red.
    EXPECT_EQ(Render(graphics, blue, &overhanging), CPicture({6, 4}, 0xFF80007F));

    // An empty image must also drop the stretched copy of the previous one, or red would still
    // show over the blue.
    graphics.SetAlphaImage(CSharedImage());
    EXPECT_EQ(Render(graphics, blue), CPicture({6, 4}, blue));
}

TEST(ImageGraphics, DrawsAStretchedPictureOfOneValueWithTheBytesThatACopyWrites)
{
    // Opaque, premultiplied with alpha, transparent, and colours brighter than their alpha, which the draw must keep.
    const std::vector<ARGB> values{0xFF204060, 0x80402010, 0x00123456, 0x40FFFFFF};
    const C2DSize size(70, 33);
    const CSimple2DRegion partial({5, 3, 20, 40});
    struct SCase
    {
        const ISimple2DRegion* region;
        C2DRectangle clip;
        C2DVector origin;
        bool twoRectangles;
    };
    const std::vector<SCase> cases{
        {nullptr, {0, 0, 90, 50}, {}, false},    {&partial, {0, 0, 90, 50}, {}, false},
        {nullptr, {10, 4, 30, 12}, {}, false},   {&partial, {-5, 0, 40, 20}, {7, 9}, false},
        {nullptr, {0, 0, 90, 50}, {3, 2}, true},
    };
    for (const ARGB value : values)
    {
        CImageGraphics graphics;
        graphics.SetImage(*Solid({8, 8}, value));
        graphics.SetFillMode(EFillMode::Stretch);
        graphics.SetSize(size);
        const auto copied = CPicture(size, value).CreateBitmap();
        for (const SCase& test : cases)
        {
            SCOPED_TRACE(testing::Message() << std::hex << value << std::dec << " clip " << test.clip.x << ","
                                            << test.clip.y << " origin " << test.origin.x << "," << test.origin.y);
            const auto prepare = [&](CCanvas& canvas) {
                canvas->IntersectClip(test.clip);
                canvas->OffsetOrigin(test.origin);
                if (test.twoRectangles)
                {
                    // A notch in the corner makes the clip a region of two rectangles, which only GDI can draw into.
                    const HRGN notch = CreateRectRgn(0, 0, 20, 10);
                    // ExtSelectClipRgn copies the region and takes device coordinates. The notch
                    // therefore stays in the canvas's corner although the origin has moved, and
                    // can be deleted straight away.
                    ExtSelectClipRgn(canvas->GetHDC(), notch, RGN_DIFF);
                    DeleteObject(notch);
                }
            };
            CCanvas filled({90, 50}, 0xFF0000FF);
            prepare(filled);
            graphics.Draw(*filled, test.region);

            // What the copy from the stretched picture writes, which is all of that one value.
            CCanvas reference({90, 50}, 0xFF0000FF);
            prepare(reference);
            const C2DRectangle whole(C2DPoint(), size);
            // The copy has to be limited as the drawer limits itself: the region {5, 3, 20, 40}
            // overhangs the height of 33 and becomes {5, 3, 20, 30}.
            const C2DRectangle part =
                C2DRectangle::Intersection(test.region ? test.region->GetBoundingRect() : whole, whole);
            reference->DrawBitmap(*copied, part.GetOrigin(), part.GetOrigin(), part.GetSize());
            EXPECT_EQ(filled.GetPicture(), reference.GetPicture());
        }
    }
}

} // namespace

} // namespace Nuvrel::Graphics
