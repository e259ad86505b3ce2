/*
 * Renders a group box made of four corners, four edges and a centre, and finds each part again by
 * its own colour. SetBorder gives the eight outer parts images of different sizes, and the table
 * it reads also holds the rectangles they must fill in a box of 100 by 60. The other tests vary
 * the size, fill mode, paint region or images and check pixels, hits, redraws and transparency.
 */
#include "support/foundation/EventCounter.h"
#include "support/graphics/Canvas.h"
#include "widgets/groupbox/GUIImageGroupBox.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Testing;
using Core::C2DRectangle;
using Core::C2DSize;
using EPart = CImageGroupBoxGraphics::EPart;
using enum CImageGroupBoxGraphics::EPart;

constexpr ARGB opaque = 0xFF000000;

/// No two lengths are alike, so that no part can be placed by the wrong neighbour unnoticed.
struct CPartCase
{
    EPart part;
    C2DSize imageSize;
    C2DRectangle shownAt; ///< In a box of 100 by 60.
};

// Corners keep their image size, and edges take what the two neighbouring corners leave: Top
// starts at 10 and is 100 - 10 - 12 = 78 wide, Right starts at 13 and is 60 - 13 - 17 = 30 high.
constexpr CPartCase partCases[] = {
    {TopLeft, {10, 11}, {0, 0, 10, 11}},     {TopRight, {12, 13}, {88, 0, 12, 13}},
    {BottomLeft, {14, 15}, {0, 45, 14, 15}}, {BottomRight, {16, 17}, {84, 43, 16, 17}},
    {Top, {1, 2}, {10, 0, 78, 2}},           {Left, {3, 1}, {0, 11, 3, 34}},
    {Right, {4, 1}, {96, 13, 4, 30}},        {Bottom, {1, 5}, {14, 55, 70, 5}},
};

ARGB ColorOf(EPart part)
{
    // One grey per part. Adding 1 keeps a part numbered 0 from being black, which the region test
    // reads as unpainted.
    return 0x101010 * (static_cast<ARGB>(part) + 1);
}

void SetPlainImage(CImageGroupBoxGraphics& box, EPart part, const C2DSize& size)
{
    box.SetImage(part, *CPicture(size, opaque | ColorOf(part)).CreateImage());
}

void SetBorder(CImageGroupBoxGraphics& box)
{
    for (const CPartCase& each : partCases)
        SetPlainImage(box, each.part, each.imageSize);
}

TEST(ImageGroupBox, AnchorsTheCornersAndFillsBetweenThem)
{
    for (const Graphics::EFillMode mode : {Graphics::EFillMode::Repeat, Graphics::EFillMode::Stretch})
    {
        CGUIImageGroupBox widget;
        CImageGroupBoxGraphics& box = widget.GetGraphics();
        SetBorder(box);
        box.SetFillMode(mode);
        widget.SetSize({100, 60});

        const CPicture border = Render(box);
        for (const CPartCase& each : partCases)
            EXPECT_EQ(border.FindColor(ColorOf(each.part)), each.shownAt) << static_cast<int>(each.part);

        SetPlainImage(box, Center, {7, 7});
        // The centre is bounded by the thickness of the edges, not by the corners: 100 - 3 - 4 =
        // 93 wide and 60 - 2 - 5 = 53 high.
        EXPECT_EQ(Render(box).FindColor(ColorOf(Center)), C2DRectangle(3, 2, 93, 53));
        EXPECT_FALSE(widget.GetMouseSensitive());
    }
}

TEST(ImageGroupBox, DropsTheEdgeBetweenCornersThatOverlap)
{
    CImageGroupBoxGraphics box;
    SetBorder(box);
    // The corners need 10 + 12 = 22 of these 15 pixels, so nothing is left for Top, while TopRight
    // stays anchored at 15 - 12 = 3.
    box.SetSize({15, 60});

    const CPicture picture = Render(box);
    EXPECT_EQ(picture.CountColor(ColorOf(Top)), 0);
    EXPECT_EQ(picture.FindColor(ColorOf(TopRight)), C2DRectangle(3, 0, 12, 13));
}

TEST(ImageGroupBox, TilesFromThePartsOwnCornerUntilToldToStretch)
{
    constexpr ARGB red = 0xFF0000;
    constexpr ARGB blue = 0x0000FF;
    CImageGroupBoxGraphics box;
    SetPlainImage(box, TopLeft, {1, 1});
    box.SetImage(Top, *CPicture::FromRows({{opaque | red, opaque | blue}}).CreateImage());
    box.SetSize({21, 1});
    // Top begins at x = 1, after the corner. Tiles counted from the box's origin would start with
    // blue here.
    EXPECT_EQ(Render(box).Crop({1, 0, 4, 1}).WithoutAlpha(), CPicture::FromRows({{red, blue, red, blue}}));

    CEventCounter redraws(box.GetRedrawEvents());
    box.SetFillMode(Graphics::EFillMode::Stretch);
    box.SetFillMode(Graphics::EFillMode::Stretch);
    EXPECT_EQ(redraws.GetCount(), 1);
    // Two pixels stretched over 20 put red at the left and blue at the right. Repeated tiles would
    // give the opposite colour at both points.
    EXPECT_EQ(Render(box).ColorAt(2, 0), red);
    EXPECT_EQ(Render(box).ColorAt(19, 0), blue);
}

TEST(ImageGroupBox, PaintsOnlyTheRegionAndIsHitOnlyOnItsParts)
{
    CImageGroupBoxGraphics box;
    SetBorder(box);
    box.SetSize({100, 60});

    // Straddles the end of Top at x = 88, so that Top and TopRight are both clipped. Together they
    // reach all four sides of the area, though part of it stays empty.
    constexpr C2DRectangle area(80, 1, 12, 6);
    const Graphics::CSimple2DRegion region(area);
    const CPicture partial = Render(box, 0, &region);
    EXPECT_EQ(partial.FindOtherThan(0), area);
    EXPECT_EQ(partial.Crop(area), Render(box).Crop(area));

    EXPECT_TRUE(box.HitTest({99, 59}));
    EXPECT_TRUE(box.HitTest({50, 1}));
    // No centre was set, so the inside is no hit; x = 100 below is the first column past the box.
    EXPECT_FALSE(box.HitTest({50, 30}));
    EXPECT_FALSE(box.HitTest({100, 20}));
}

TEST(ImageGroupBox, IsOpaqueOnlyWithAllPartsOrTheCentreAlone)
{
    CImageGroupBoxGraphics box;
    SetPlainImage(box, Center, {4, 4});
    EXPECT_TRUE(box.IsTransparent()) << "parts that were never set";

    SetBorder(box);
    EXPECT_FALSE(box.IsTransparent());
    box.SetAlphaImage(Top, *CPicture({1, 1}).CreateImage());
    EXPECT_TRUE(box.IsTransparent()) << "a blended part";

    // Puts back the plain Top, so that the empty corner alone decides the next result.
    SetBorder(box);
    box.SetImage(TopLeft, Graphics::CSharedImage());
    EXPECT_TRUE(box.IsTransparent()) << "an empty corner";

    // An empty image counts differently from one never set: the centre alone was transparent at
    // the start, and is opaque once the other eight are set to empty.
    for (const CPartCase& each : partCases)
        box.SetImage(each.part, Graphics::CSharedImage());
    EXPECT_FALSE(box.IsTransparent());
    box.SetImage(Center, Graphics::CSharedImage());
    EXPECT_TRUE(box.IsTransparent()) << "nothing at all";
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
