/*
 * Draws through surfaces, then checks the pixels, the state of the device context and the number
 * of live GDI objects. Most tests paint on a CCanvas and read it back as a CPicture, which is
 * compared with rows written by hand or with what a second surface on a memory context produced
 * from the same calls. The tests of saved states also change the context directly through its HDC,
 * because a restore has to undo those changes as well as the surface's own. Where handles are
 * compared, they are read before the save and again after the restore. The last tests cover
 * offscreen bitmaps and regions, whose handles must be freed or kept at the right moment.
 */
#include "Colors.h"
#include "foundation/system/windows/ComApartment.h"
#include "graphics/gdi/DeviceContext.h"
#include "graphics/images/BitmapUtilities.h"
#include "graphics/images/DIBBitmap.h"
#include "graphics/surfaces/GdiSurface.h"
#include "graphics/surfaces/Offscreen.h"
#include "graphics/surfaces/SurfaceFactory.h"
#include "support/foundation/AllocationCounter.h"
#include "support/graphics/Canvas.h"
#include "support/graphics/GdiObjectCounter.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Nuvrel::Graphics
{

namespace
{

using namespace Testing;

// Asks GDI for the pen that the context holds now, not for what the surface remembers, so a test
// can tell whether a colour or style really reached the context. If the query fails the test is
// marked as failed but goes on with a zeroed LOGPEN.
LOGPEN GetSelectedPen(const IDrawSurface& surface)
{
    LOGPEN pen{};
    EXPECT_TRUE(GetObjectA(GetCurrentObject(surface.GetHDC(), OBJ_PEN), sizeof pen, &pen));
    return pen;
}

TEST(Surface, GdiDrawsLinesWithoutTheirLastPixelAndFramesWithoutTheirInside)
{
    const C2DRectangle area(0, 0, 5, 4);
    CDDBOffscreen offscreen(area.GetSize());
    const auto surface = offscreen.CreateDrawSurface();
    EXPECT_EQ(surface->GetBitmap(), nullptr);

    surface->SetBackgroundColor(ToColor(blue));
    surface->FillRectangle(area);
    surface->SetColor(ToColor(red));
    // The end point is left out: from (0, 0) to (3, 0) the pixels 0 to 2 turn red and (3, 0) stays
    // blue. The frame below covers columns 0 to 2 and rows 1 to 3, which leaves only (1, 2) blue
    // inside it.
    surface->DrawLine(C2DPoint(0, 0), C2DPoint(3, 0));
    surface->DrawPoint(C2DPoint(4, 2));
    surface->DrawRectangle({0, 1, 3, 3});

    CCanvas copy(area.GetSize());
    copy->DrawSurface(*surface, {}, {}, area.GetSize());
    // Alpha is removed from both sides, so that only the colour channels are compared; GDI's own
    // drawing does not maintain an alpha channel.
    EXPECT_EQ(copy.GetPicture().WithoutAlpha(), CPicture::FromRows({{red, red, red, blue, blue},
                                                                    {red, red, red, blue, blue},
                                                                    {red, blue, red, blue, red},
                                                                    {red, red, red, blue, blue}})
                                                    .WithoutAlpha());
}

TEST(Surface, FillsNothingUntilItHasABackgroundColour)
{
    CCanvas canvas({2, 1}, green);
    // No background colour has been set yet, so this must leave both pixels green, alpha included.
    canvas->FillRectangle({0, 0, 2, 1});
    canvas->SetBackgroundColor(ToColor(black));
    canvas->FillRectangle({1, 0, 1, 1});
    // The second pixel is 0 rather than opaque black: the fill writes a zero alpha byte along with
    // the colour.
    EXPECT_EQ(canvas.GetPicture(), CPicture::FromRows({{green, 0}}));
}

TEST(Surface, ARestoredPenForgetsWhatWasSetSinceTheSave)
{
    CCanvas canvas({1, 1});
    canvas->SetColor(ToColor(red));
    const HGDIOBJ saved = GetCurrentObject(canvas->GetHDC(), OBJ_PEN);
    // Setting the same colour again must keep the pen already selected. The handle was read before
    // this call and is compared with the selected one after the restores.
    canvas->SetColor(ToColor(red));
    canvas->SaveState();
    canvas->SetColor(ToColor(blue));
    canvas->SetPenStyle(EPenStyle::Dot);
    EXPECT_EQ(GetSelectedPen(*canvas).lopnStyle, UINT{PS_DOT});
    canvas->RestoreState();
    // One save is followed by two restores. The second finds nothing saved and must leave the red
    // pen selected.
    canvas->RestoreState();
    EXPECT_EQ(GetCurrentObject(canvas->GetHDC(), OBJ_PEN), saved);

    canvas->SaveState();
    canvas->SetPenStyle(EPenStyle::Dash);
    // The style call has to build its pen from the current colour. Red here shows that the surface
    // also forgot the blue set inside the earlier state, and not merely that the old pen was
    // selected again.
    EXPECT_EQ(GetSelectedPen(*canvas).lopnColor, RGB(255, 0, 0));
    canvas->RestoreState();
    canvas->SetColor(ToColor(green));
    // The dash was set inside the state just restored, so a pen made for a new colour must be
    // solid again.
    EXPECT_EQ(GetSelectedPen(*canvas).lopnStyle, UINT{PS_SOLID});
}

TEST(Surface, APenChangedWithinASavedStateIsFreedAtTheRestoreAndTheSavedOneDrawsAgain)
{
    const C2DSize size(3, 1);
    CDDBOffscreen offscreen(size);
    // GetObjectType returns 0 for a handle that has been deleted, so this tells a living pen from
    // a freed one.
    const auto isPen = [](HGDIOBJ object) { return GetObjectType(object) == OBJ_PEN; };
    // Counts from here on, so the offscreen bitmap made above is not included and the count must
    // return to 0 once both surfaces are gone.
    const CGdiObjectCounter objects;
    {
        const auto surface = offscreen.CreateDrawSurface();
        const auto selected = [&surface] { return GetCurrentObject(surface->GetHDC(), OBJ_PEN); };
        surface->SetColor(ToColor(red));
        const HGDIOBJ redPen = selected();
        surface->SetColor(ToColor(red));
        EXPECT_EQ(selected(), redPen);

        surface->SaveState();
        surface->SetColor(ToColor(blue));
        const HGDIOBJ bluePen = selected();
        surface->SetPenStyle(EPenStyle::Dot);
        const HGDIOBJ dottedPen = selected();
        // The blue pen belongs to no saved state, so it is freed as soon as the dotted one
        // replaces it. The red pen is replaced too, but must live on because the saved state will
        // select it again.
        EXPECT_FALSE(isPen(bluePen));
        EXPECT_TRUE(isPen(redPen));
        surface->RestoreState();
        EXPECT_FALSE(isPen(dottedPen));
        EXPECT_EQ(selected(), redPen);
        // Paints pixels 0 and 1 with the restored pen. The second surface adds the green pixel at
        // 2, which gives the red, red, green row checked at the end.
        surface->DrawLine(C2DPoint(0, 0), C2DPoint(2, 0));
    }
    {
        // A state saved before the surface had a pen holds none of its pens.
        const auto surface = offscreen.CreateDrawSurface();
        // This is the pen that the context came with. The restore must select it again before the
        // green pen is deleted, since GDI does not delete a pen that is still selected.
        const HGDIOBJ original = GetCurrentObject(surface->GetHDC(), OBJ_PEN);
        surface->SaveState();
        surface->SetColor(ToColor(green));
        const HGDIOBJ greenPen = GetCurrentObject(surface->GetHDC(), OBJ_PEN);
        surface->DrawPoint(C2DPoint(2, 0));
        surface->RestoreState();
        EXPECT_FALSE(isPen(greenPen));
        EXPECT_EQ(GetCurrentObject(surface->GetHDC(), OBJ_PEN), original);
    }
    EXPECT_EQ(objects.GetCount(), 0);

    CCanvas copy(size);
    // A third surface on the same offscreen still sees what the two earlier ones drew: the pixels
    // belong to the offscreen's bitmap and outlast each surface.
    copy->DrawSurface(*offscreen.CreateDrawSurface(), {}, {}, size);
    EXPECT_EQ(copy.GetPicture().WithoutAlpha(), CPicture::FromRows({{red, red, green}}).WithoutAlpha());
}

TEST(Surface, ARestoreBringsBackWhatTheSurfaceAndCodeDrawingOnItsContextChanged)
{
    CCanvas canvas({20, 20});
    const HDC context = canvas->GetHDC();
    canvas->SetColor(ToColor(red));
    canvas->SetBackgroundColor(ToColor(blue));
    // A position other than the default (0, 0), so that the check after the restore cannot pass
    // merely because the position was reset.
    MoveToEx(context, 2, 3, nullptr);
    const HGDIOBJ font = GetCurrentObject(context, OBJ_FONT);
    const HGDIOBJ brush = GetCurrentObject(context, OBJ_BRUSH);
    const HGDIOBJ pen = GetCurrentObject(context, OBJ_PEN);
    const HGDIOBJ bitmap = GetCurrentObject(context, OBJ_BITMAP);

    canvas->SaveState();
    // Widgets and native children draw on the context itself, and may change anything that it holds.
    CDIBBitmap other({4, 4});
    // Replaces the canvas's own bitmap in its context. Until the restore selects that one again,
    // drawing would land in this 4 by 4 bitmap, which therefore has to outlive the saved state.
    SelectObject(context, other.GetHandle());
    SelectObject(context, GetStockObject(ANSI_FIXED_FONT));
    SelectObject(context, GetStockObject(GRAY_BRUSH));
    SelectObject(context, GetStockObject(WHITE_PEN));
    SetTextAlign(context, TA_BOTTOM | TA_RIGHT);
    SetROP2(context, R2_XORPEN);
    SetStretchBltMode(context, HALFTONE);
    SetPolyFillMode(context, WINDING);
    SetLayout(context, LAYOUT_RTL);
    SetLayout(context, 0);
    MoveToEx(context, 7, 8, nullptr);
    SetTextCharacterExtra(context, 5);
    SetArcDirection(context, AD_CLOCKWISE);
    canvas->SetColor(ToColor(green));
    canvas->SetPenStyle(EPenStyle::Dot);
    canvas->SetBackgroundColor(ToColor(black));
    canvas->SetTransparent(true);
    canvas->OffsetOrigin({3, 4});
    canvas->IntersectClip({0, 0, 5, 5});
    canvas->RestoreState();

    EXPECT_EQ(GetCurrentObject(context, OBJ_BITMAP), bitmap);
    EXPECT_EQ(GetCurrentObject(context, OBJ_FONT), font);
    EXPECT_EQ(GetCurrentObject(context, OBJ_BRUSH), brush);
    EXPECT_EQ(GetCurrentObject(context, OBJ_PEN), pen);
    EXPECT_EQ(GetTextAlign(context), UINT{TA_TOP | TA_LEFT});
    EXPECT_EQ(GetROP2(context), R2_COPYPEN);
    EXPECT_EQ(GetPolyFillMode(context), ALTERNATE);
    // Only the loss of HALFTONE is required here; the mode that was there before the save is not
    // pinned down.
    EXPECT_NE(GetStretchBltMode(context), HALFTONE);
    // The surface's colour is also the context's text colour, and its background colour the
    // context's, so both must return to the values set before the save.
    EXPECT_EQ(GetTextColor(context), RGB(255, 0, 0));
    EXPECT_EQ(GetBkColor(context), RGB(0, 0, 255));
    EXPECT_EQ(GetBkMode(context), OPAQUE);
    POINT position{};
    GetCurrentPositionEx(context, &position);
    EXPECT_EQ(position.x, 2);
    EXPECT_EQ(position.y, 3);
    EXPECT_EQ(GetTextCharacterExtra(context), 0);
    EXPECT_EQ(GetArcDirection(context), AD_COUNTERCLOCKWISE);
    EXPECT_EQ(canvas->GetOrigin(), C2DVector(0, 0));
    EXPECT_EQ(canvas->GetClipBox(), C2DRectangle(0, 0, 20, 20));

    // The pen made after the save went with it: the surface's colour is the one before.
    canvas->DrawLine(C2DPoint(0, 10), C2DPoint(19, 10));
    EXPECT_EQ(canvas.GetPicture().ColorAt(10, 10), red & 0xFFFFFFu);
}

TEST(Surface, NestedStatesAndCodeDrawingOnTheContextKeepTheirOwnColours)
{
    CCanvas canvas({20, 20});
    canvas->SetColor(ToColor(red));
    // Paints row 0 in the given colour and row 5 in blue, one state deeper. The inner state is
    // declared last and so is destroyed first, which restores the two in the reverse order of
    // their saves.
    const auto paintTwoLevels = [&canvas](ARGB color) {
        const CScopedSurfaceState outer(*canvas);
        canvas->SetColor(ToColor(color));
        canvas->DrawLine(C2DPoint(0, 0), C2DPoint(19, 0));
        const CScopedSurfaceState inner(*canvas);
        canvas->SetColor(ToColor(blue));
        canvas->DrawLine(C2DFloatPoint(0, 5), C2DFloatPoint(19, 5));
    };
    // Repeating the same two levels gives a colour or pen left over from one round the chance to
    // show up in the next.
    for (int round = 0; round < 10; ++round)
    {
        paintTwoLevels(green);
    }

    // Code that draws on the context itself may select anything, which the restore undoes.
    const HGDIOBJ pen = GetCurrentObject(canvas->GetHDC(), OBJ_PEN);
    {
        const CScopedSurfaceState state(*canvas);
        // The surface is not told of this pen. The line must be drawn with whatever the context
        // holds, so row 10 comes out white although the surface's colour is red.
        SelectObject(canvas->GetHDC(), GetStockObject(WHITE_PEN));
        canvas->DrawLine(C2DPoint(0, 10), C2DPoint(19, 10));
    }
    EXPECT_EQ(GetCurrentObject(canvas->GetHDC(), OBJ_PEN), pen);

    paintTwoLevels(green);
    // Outside both states the colour from the start of the test applies again, so row 15 is red
    // even after green, blue and the foreign white pen.
    canvas->DrawLine(C2DPoint(0, 15), C2DPoint(19, 15));
    const CPicture picture = canvas.GetPicture();
    // Masks the alpha out of the expected colours. As a value of its own it is white, which is
    // what the check of row 10 uses it for.
    constexpr ARGB colorBits = 0xFFFFFF;
    EXPECT_EQ(picture.ColorAt(10, 0), green & colorBits);
    EXPECT_EQ(picture.ColorAt(10, 5), blue & colorBits);
    EXPECT_EQ(picture.ColorAt(10, 10), colorBits);
    EXPECT_EQ(picture.ColorAt(10, 15), red & colorBits);
}

TEST(Surface, LinesKeepToTheClipThatTheSurfaceOrCodeDrawingOnItsContextSets)
{
    CCanvas canvas({40, 40});
    canvas->SetColor(ToColor(red));
    const auto lineAt = [&canvas](int y) { canvas->DrawLine(C2DPoint(0, y), C2DPoint(39, y)); };

    // Widget by widget: the origin moves between lines, and the clip stays.
    for (int y = 0; y < 10; ++y)
    {
        // The origin is moved back after each line, so all ten lines land on row 1. Any position
        // remembered from one line to the next has to follow these moves.
        canvas->OffsetOrigin({0, 1});
        lineAt(0);
        canvas->OffsetOrigin({0, -1});
    }

    canvas->SaveState();
    canvas->IntersectClip({0, 0, 10, 40});
    lineAt(20);
    {
        const CSimple2DRegion region({5, 0, 35, 40});
        // The clip becomes the overlap of columns 0 to 9 and 5 to 39, that is 5 to 9. GDI keeps a
        // copy of the region, so the region may be destroyed at the end of this block while the
        // clip stays in force.
        ExtSelectClipRgn(canvas->GetHDC(), region.GetHandle(), RGN_AND);
    }
    lineAt(25);
    canvas->RestoreState();
    lineAt(30);

    const CPicture picture = canvas.GetPicture();
    EXPECT_EQ(picture.FindOtherThan(0), C2DRectangle(0, 1, 40, 30));
    EXPECT_EQ(picture.ColorAt(9, 20), red & 0xFFFFFFu);
    EXPECT_EQ(picture.ColorAt(10, 20), 0u);
    // Row 25 was drawn under the narrowed clip: column 4 is untouched, 5 is red and 10 is
    // untouched again. A surface that relied on the clip it had set itself would have painted
    // column 4 as well.
    EXPECT_EQ(picture.ColorAt(4, 25), 0u);
    EXPECT_EQ(picture.ColorAt(5, 25), red & 0xFFFFFFu);
    EXPECT_EQ(picture.ColorAt(10, 25), 0u);
    EXPECT_EQ(picture.ColorAt(39, 30), red & 0xFFFFFFu);
}

TEST(Surface, ARestoreBringsBackTheTransformAndEveryOrigin)
{
    CCanvas canvas({20, 20});
    const HDC context = canvas->GetHDC();
    const auto readTransform = [context] {
        XFORM transform{};
        GetWorldTransform(context, &transform);
        return std::array{transform.eM11, transform.eM12, transform.eM21, transform.eM22, transform.eDx, transform.eDy};
    };
    const auto change = [context] {
        // A world transform can be set only in the advanced mode, so the mode has to change first.
        SetGraphicsMode(context, GM_ADVANCED);
        const XFORM doubled{2, 0, 0, 2, 5, 6};
        SetWorldTransform(context, &doubled);
        SetWindowOrgEx(context, 7, 8, nullptr);
        SetBrushOrgEx(context, 3, 2, nullptr);
        SetViewportOrgEx(context, 1, 9, nullptr);
    };
    const auto origins = [context] {
        POINT window{}, brush{}, viewport{};
        GetWindowOrgEx(context, &window);
        GetBrushOrgEx(context, &brush);
        GetViewportOrgEx(context, &viewport);
        return std::array{window.x, window.y, brush.x, brush.y, viewport.x, viewport.y};
    };

    // Saved in the compatible mode, which has no transform but the identity.
    canvas->SaveState();
    change();
    canvas->RestoreState();
    EXPECT_EQ(GetGraphicsMode(context), GM_COMPATIBLE);
    EXPECT_EQ(readTransform(), (std::array<FLOAT, 6>{1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(origins(), (std::array<LONG, 6>{}));

    // The second half starts from a context already in the advanced mode, with a transform and
    // moved origins. These are read back below and serve as the expected values.
    change();
    const auto transform = readTransform();
    const auto place = origins();
    canvas->SaveState();
    const XFORM identity{1, 0, 0, 1, 0, 0};
    // The identity has to come first: GDI refuses to return to the compatible mode while any other
    // transform is set.
    SetWorldTransform(context, &identity);
    SetGraphicsMode(context, GM_COMPATIBLE);
    SetWindowOrgEx(context, 0, 0, nullptr);
    canvas->OffsetOrigin({4, 4});
    canvas->RestoreState();
    EXPECT_EQ(GetGraphicsMode(context), GM_ADVANCED);
    EXPECT_EQ(readTransform(), transform);
    EXPECT_EQ(origins(), place);
}

TEST(Surface, TheOriginAndTheClipNest)
{
    CCanvas canvas({20, 20});
    canvas->OffsetOrigin({2, 3});
    {
        const CScopedSurfaceState state(*canvas);
        canvas->OffsetOrigin({1, 1});
        canvas->IntersectClip({-1, 0, 5, 99});
        // Offsets add up: (2, 3) and (1, 1) make (3, 4).
        EXPECT_EQ(canvas->GetOrigin(), C2DVector(3, 4));
        // The clip box is given relative to the current origin. From y = 4 on a canvas 20 high
        // only 16 rows remain, so the height of 99 is cut to 16, while columns -1 to 3 lie wholly
        // on the canvas.
        EXPECT_EQ(canvas->GetClipBox(), C2DRectangle(-1, 0, 5, 16));
    }
    // The whole canvas again, seen from the origin (2, 3), which is why its corner is at (-2, -3).
    EXPECT_EQ(canvas->GetClipBox(), C2DRectangle(-2, -3, 20, 20));
}

TEST(Surface, ASurfaceOnALentContextRestoresOnlyTheStatesThatItSaved)
{
    const CDDBOffscreen offscreen({20, 20});
    const DeviceContext memory = CreateMemoryContext(offscreen.GetHandle());
    CCanvas canvas({20, 20});
    // Runs once on a plain memory context and once on a context that already belongs to another
    // surface.
    for (const HDC context : {memory.get(), canvas->GetHDC()})
    {
        // The lender's own state, under a save that is the lender's to restore.
        const int lendersLevel = SaveDC(context);
        SetViewportOrgEx(context, 2, 3, nullptr);
        IntersectClipRect(context, 0, 0, 10, 10);
        {
            const auto lent = CreateDrawSurfaceFromDC(context, EHandleOwnership::Borrowed);
            lent->SaveState();
            lent->OffsetOrigin({5, 5});
            lent->SaveState();
            lent->IntersectClip({0, 0, 1, 1});
            lent->RestoreState();
            lent->RestoreState();
            // Two saves, three restores. The third must not reach the lender's SaveDC below them,
            // which would lose the viewport origin (2, 3) checked next.
            lent->RestoreState();
            EXPECT_EQ(lent->GetOrigin(), C2DVector(2, 3));
            // This state is left open on purpose. When the surface goes away it must restore it
            // itself, so that the lender finds its own origin and clip again.
            lent->SaveState();
            lent->SetColor(ToColor(blue));
            lent->OffsetOrigin({5, 5});
        }
        POINT origin{};
        GetViewportOrgEx(context, &origin);
        EXPECT_EQ(C2DVector(origin.x, origin.y), C2DVector(2, 3));
        EXPECT_EQ(GetLogicalClipBox(context), C2DRectangle(0, 0, 10, 10));
        // Returns to the level that the lender noted before lending. It succeeds only if that
        // level is still on the context's stack.
        EXPECT_TRUE(RestoreDC(context, lendersLevel));
        EXPECT_EQ(GetLogicalClipBox(context), C2DRectangle(0, 0, 20, 20));
    }
}

// Lets LPtoDP map the logical point (0, 0) and expects GetDeviceOrigin to agree, whichever of the
// settings below shape the mapping.
TEST(Surface, TheDeviceOriginIsWhereTheSystemMapsTheLogicalOne)
{
    // Under the default mapping the origin lands at viewport minus window: (7 - 2, -3 - 5) = (5,
    // -8).
    const auto offsetBoth = [](HDC context) {
        SetViewportOrgEx(context, 7, -3, nullptr);
        SetWindowOrgEx(context, 2, 5, nullptr);
    };
    const auto scaled = [&](HDC context) {
        offsetBoth(context);
        // The extents are ignored in the default mapping mode, so the mode is set before them.
        // They scale by 3 and -2, which puts the origin at (-2 * 3 + 7, -5 * -2 - 3) = (1, 7).
        SetMapMode(context, MM_ANISOTROPIC);
        SetWindowExtEx(context, 2, 2, nullptr);
        SetViewportExtEx(context, 6, -4, nullptr);
    };
    const auto transformed = [&](HDC context) {
        offsetBoth(context);
        SetGraphicsMode(context, GM_ADVANCED);
        const XFORM shift{1, 0, 0, 1, 11, 13};
        // The transform applies before the window and viewport origins: (11 - 2 + 7, 13 - 5 - 3) =
        // (16, 5).
        SetWorldTransform(context, &shift);
    };
    const auto mirrored = [&](HDC context) {
        SetLayout(context, LAYOUT_RTL);
        offsetBoth(context);
    };
    const std::array<std::function<void(HDC)>, 5> setUps{[](HDC) {}, offsetBoth, scaled, transformed, mirrored};
    for (std::size_t index = 0; index < setUps.size(); ++index)
    {
        SCOPED_TRACE(index);
        CCanvas canvas({20, 10});
        const HDC context = canvas->GetHDC();
        setUps[index](context);
        POINT mapped{};
        LPtoDP(context, &mapped, 1);
        EXPECT_EQ(GetDeviceOrigin(context), C2DVector(mapped.x, mapped.y));
    }
}

TEST(Surface, FreesAnOwnedContextAndHandsBackABorrowedOrDetachedOne)
{
    EXPECT_EQ(CreateDrawSurfaceFromDC(nullptr), nullptr);

    const CDDBOffscreen offscreen({4, 4});
    const CGdiObjectCounter objects;
    // Releasing the wrapper leaves the raw context to this test, which hands it from surface to
    // surface until one of them deletes it.
    const HDC context = CreateMemoryContext(offscreen.GetHandle()).release();
    const HGDIOBJ ownPen = GetCurrentObject(context, OBJ_PEN);
    EXPECT_EQ(GetSelectedDDB(context), offscreen.GetHandle());
    // The selected bitmap is a device-dependent one, as the line above confirms, so no DIB surface
    // can be made of this context.
    EXPECT_EQ(CreateDIBDrawSurface(context), nullptr);
    {
        // Leaves two states open and has set pens and background colours several times. Its end
        // must undo the states and free what it made, yet leave the context alive.
        const auto borrowing = CreateDrawSurfaceFromDC(context, EHandleOwnership::Borrowed);
        borrowing->SaveState();
        borrowing->SetColor(ToColor(red));
        borrowing->SaveState();
        borrowing->SetColor(ToColor(blue));
        borrowing->SetBackgroundColor(ToColor(red));
        borrowing->SetBackgroundColor(ToColor(blue));
    }
    // Without an ownership argument the surface owns the context. Detaching gives it back, so the
    // end of this temporary surface does not delete it.
    EXPECT_EQ(CreateDrawSurfaceFromDC(context)->DetachHDC(), context);
    EXPECT_EQ(GetCurrentObject(context, OBJ_PEN), ownPen);
    // The one object left is the context itself, which the next surface owns and deletes.
    EXPECT_EQ(objects.GetCount(), 1);

    CreateDrawSurfaceFromDC(context).reset();
    EXPECT_EQ(objects.GetCount(), 0);
}

TEST(Surface, CopiesBetweenBitmapsInMemoryAsTheSystemDoes)
{
    // Each pixel differs in every channel, alpha included, so that a shifted row or column or a lost channel shows.
    const auto pattern = [](ARGB seed) {
        // Multiplying by 0x01030507 carries the position into all four bytes. With seed 1, pixel
        // (0, 0) is 0x01030507 and pixel (1, 0) is 38 times that, 0x2672BF0A. The other seed makes
        // the background differ from the source at the same place.
        return [seed](int x, int y) { return (static_cast<ARGB>(x * 37 + y * 101) + seed) * 0x01030507u; };
    };
    const CPicture source({12, 9}, pattern(1));
    const CPicture background({20, 16}, pattern(5));
    const auto bitmap = source.CreateBitmap();
    const auto image = source.CreateImage();
    const struct
    {
        const char* name;
        C2DPoint from;
        C2DPoint to;
        C2DSize size;
        C2DRectangle clip;
        C2DVector origin;
        bool cut; // A hole in the clip, which makes it more than a rectangle.
    } cases[] = {
        {"whole", {0, 0}, {0, 0}, {12, 9}, {0, 0, 20, 16}, {0, 0}, false},
        {"a part, elsewhere", {3, 2}, {5, 4}, {6, 5}, {0, 0, 20, 16}, {0, 0}, false},
        {"clipped, from a moved origin", {1, 1}, {-2, 3}, {10, 8}, {2, 1, 9, 10}, {3, 2}, false},
        {"over the target's edges", {0, 0}, {14, 12}, {12, 9}, {0, 0, 20, 16}, {-3, -4}, false},
        {"outside the clip", {0, 0}, {0, 0}, {12, 9}, {13, 0, 4, 4}, {0, 0}, false},
        {"overhanging the source", {6, 4}, {1, 1}, {12, 9}, {0, 0, 20, 16}, {0, 0}, false},
        {"into a clip with a hole", {0, 0}, {2, 2}, {12, 9}, {0, 0, 20, 16}, {0, 0}, true},
    };
    for (const auto& test : cases)
    {
        const auto draw = [&](IDrawSurface& surface) {
            // The origin comes first because the clip is relative to it. In the third case the
            // origin (3, 2) puts the clip's left edge at 5 and the target's at 1, so four columns
            // are cut and the first one drawn is source column 5.
            surface.OffsetOrigin(test.origin);
            surface.IntersectClip(test.clip);
            if (test.cut)
                ExcludeClipRect(surface.GetHDC(), 4, 4, 7, 6);
            surface.DrawBitmap(*bitmap, test.from, test.to, test.size);
            // Shifted by (3, 1) so that the image partly covers the bitmap just drawn, and both
            // copies can be seen in the result.
            surface.DrawImage(*image, test.from, test.to + C2DVector(3, 1), test.size);
        };
        CCanvas canvas(background.GetSize());
        // Gives the canvas the same pixels as the target below, so that the comparison also covers
        // those which drawing must leave alone.
        canvas->DrawBitmap(*background.CreateBitmap(), C2DPoint(), C2DPoint(), background.GetSize());
        draw(*canvas);

        const auto target = background.CreateBitmap();
        {
            // The scope ends this surface, and with it the context that it owns, before the
            // target's pixels are read.
            CDrawSurface throughTheSystem(CreateMemoryContext(target->GetHandle()));
            draw(throughTheSystem);
        }
        EXPECT_EQ(canvas.GetPicture(), CPicture::Of(*target)) << test.name;
    }
}

/// A 32-bit DIB section whose bytes GDI reads otherwise than those of the usual ones: red in the lowest byte.
TGdiObject<HBITMAP> CreateSwappedDIB(const CPicture& picture)
{
    // BITMAPINFO has room for only one colour entry, while BI_BITFIELDS needs three masks directly
    // after the header.
    struct
    {
        BITMAPINFOHEADER header;
        DWORD masks[3];
    } info{};
    const C2DSize size = picture.GetSize();
    info.header.biSize = sizeof info.header;
    info.header.biWidth = size.width;
    // A positive height makes the bitmap bottom-up: the last row of the picture comes first in
    // memory.
    info.header.biHeight = size.height;
    info.header.biPlanes = 1;
    info.header.biBitCount = 32;
    info.header.biCompression = BI_BITFIELDS;
    info.masks[0] = 0x000000FF;
    info.masks[1] = 0x0000FF00;
    info.masks[2] = 0x00FF0000;
    void* bits = nullptr;
    TGdiObject<HBITMAP> bitmap(
        CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
    for (int y = 0; y < size.height; ++y)
    {
        for (int x = 0; x < size.width; ++x)
        {
            // Rows are flipped to suit the bottom-up layout, and 32-bit rows need no padding. In a
            // picture of 6 by 5, pixel (2, 0) goes to index (5 - 1 - 0) * 6 + 2 = 26. The value is
            // stored unchanged, so GDI takes its lowest byte for red.
            static_cast<ARGB*>(bits)[(size.height - 1 - y) * size.width + x] = picture.At(x, y);
        }
    }
    return bitmap;
}

TEST(Surface, CopiesFromABitmapWithMasksOfItsOwnAsTheSystemDoes)
{
    const CPicture source({6, 5},
                          [](int x, int y) { return static_cast<ARGB>(0x10305070 + x * 0x01020304 + y * 0x40); });
    const TGdiObject<HBITMAP> swapped = CreateSwappedDIB(source);
    // The handle is only lent by get(), so the bitmap object above must outlive the adapter.
    const CBitmapAdapter bitmap(swapped.get());
    CCanvas canvas({8, 7});
    canvas->DrawBitmap(bitmap, C2DPoint(), {1, 1}, source.GetSize());

    const auto target = CPicture({8, 7}).CreateBitmap();
    {
        CDrawSurface throughTheSystem(CreateMemoryContext(target->GetHandle()));
        throughTheSystem.DrawBitmap(bitmap, C2DPoint(), {1, 1}, source.GetSize());
    }
    EXPECT_EQ(canvas.GetPicture(), CPicture::Of(*target));
}

TEST(Surface, BlendsByAlphaOnlyIfTheSourceHasIt)
{
    // A transparent, a half transparent and an opaque pixel. Colours are premultiplied, so red at
    // half strength is 0x80 in both alpha and red.
    const auto translucent = CPicture::FromRows({{0, 0x80800000, red}}).CreateImage();
    CDIBBitmap opaque({3, 1}, 24);
    DrawImageIntoBitmap(*translucent, opaque, nullptr, {});

    CCanvas canvas({3, 4}, blue);
    // A plain draw copies the pixels, alpha included, and lets none of the blue through.
    canvas->DrawImage(*translucent, {0, 0});
    // At full strength the source's own alpha decides. The middle pixel keeps 0x7F of the blue and
    // adds 0x80 of red, which gives 0xFF80007F.
    canvas->BlendImage(*translucent, {0, 1}, 255);
    // 51 of 255 is a fifth: the opaque red contributes 0x33 and the blue keeps 0xCC.
    canvas->BlendImage(*translucent, {2, 0}, {0, 2}, {1, 1}, 51);
    // The first pixel was transparent in the image, but 24 bits hold no alpha, so here it counts
    // as opaque black. A fifth of black darkens the blue to 0xCC, where a transparent pixel would
    // have left it at 0xFF.
    canvas->BlendBitmap(opaque, {0, 0}, {0, 3}, {1, 1}, 51);

    const CPicture picture = canvas.GetPicture();
    EXPECT_EQ(picture.Crop({0, 0, 3, 2}), CPicture::FromRows({{0, 0x80800000, red}, {blue, 0xFF80007F, red}}));
    EXPECT_EQ(picture.ColorAt(0, 2), 0x3300CCu);
    EXPECT_EQ(picture.ColorAt(0, 3), 0x0000CCu);
}

TEST(Surface, ABitmapThatHasBeenDrawnIsFreeForAnyContextAgain)
{
    const auto image = CPicture::FromRows({{red, green}}).CreateImage();
    CDIBBitmap bitmap({2, 1}, 32);
    DrawImageIntoBitmap(*image, bitmap, nullptr, {});

    CCanvas canvas({2, 2}, blue);
    for (int round = 0; round < 2; ++round)
    {
        canvas->DrawBitmap(bitmap, {0, 0}, {0, round}, {2, 1});
        // GDI selects a bitmap into only one memory context at a time, so this fails if the canvas
        // still holds it. The temporary context is gone by the end of the line, which frees the
        // bitmap for the next round.
        EXPECT_TRUE(CreateMemoryContext(bitmap.GetHandle()));
    }
    EXPECT_EQ(canvas.GetPicture(), CPicture::FromRows({{red, green}, {red, green}}));
}

// Gives each test an image of 4 by 8 pixels whose upper four rows are half transparent red and
// whose lower four are green, so the two ends tell which way up it was drawn and whether alpha
// survived.
class Stretching : public testing::Test
{
protected:
    static constexpr ARGB halfRed = 0x80800000;

    /// Scalers differ in how they treat the seam between these two halves, so the tests look only at the ends.
    const std::unique_ptr<ISharedImage> image =
        CPicture({4, 8}, [](int, int y) { return y < 4 ? halfRed : green; }).CreateImage();
    const System::CComApartment com;
};

TEST_F(Stretching, ADestinationOfTheTargetsSizeReplacesTheWholeTarget)
{
    CCanvas canvas({6, 20}, blue);
    // The size equals the canvas's, and that alone decides: although the rectangle starts at (3,
    // 3), the image is expected from corner (0, 0) to (5, 19).
    canvas->StretchImage(*image, {3, 3, 6, 20});
    EXPECT_EQ(canvas.GetPicture().At(0, 0), halfRed);
    EXPECT_EQ(canvas.GetPicture().At(5, 19), green);

    // The source part covers rows 5 and 6, both green. A scaler that read beyond the part could
    // bring in red from the rows above, and the whole canvas must be green.
    canvas->StretchImage(*image, {1, 5, 2, 2}, {0, 0, 6, 20});
    EXPECT_EQ(canvas.GetPicture(), CPicture({6, 20}, green));
}

TEST_F(Stretching, AnyOtherDestinationIsReplacedAlone)
{
    CCanvas canvas({10, 30}, blue);
    canvas->StretchImage(*image, {2, 3, 6, 20});
    // An empty source draws nothing, even into a destination that is not empty; otherwise the
    // bounds checked below would grow to include the corner.
    canvas->StretchImage(*image, {0, 0, 0, 1}, {0, 0, 9, 9});
    const CPicture picture = canvas.GetPicture();
    EXPECT_EQ(picture.FindOtherThan(blue), C2DRectangle(2, 3, 6, 20));
    EXPECT_EQ(picture.At(2, 3), halfRed);
    EXPECT_EQ(picture.At(7, 22), green);
}

TEST_F(Stretching, SourcesAndTargetsOfOtherDepthsAreOpaque)
{
    for (const int bitDepth : {1, 8, 16, 24})
    {
        CDIBBitmap other({4, 4}, bitDepth);
        other.CreateDrawSurface()->StretchImage(*CPicture({2, 2}, white).CreateImage(), {0, 0, 4, 4});
        // The exact shade depends on the depth and the scaler, so it is read back and used as the
        // expected value, after a check that it is close to white.
        const ARGB nearlyWhite = CPicture::Of(other).At(0, 0);
        EXPECT_GT(ToColor(nearlyWhite).green, 240) << bitDepth;

        // Side 8 fills the whole canvas and side 5 only a part, the two kinds of destination that
        // the tests above tell apart.
        for (const int side : {8, 5})
        {
            CCanvas canvas({8, 8});
            canvas->StretchBitmap(other, {0, 0, 4, 4}, {0, 0, side, side});
            EXPECT_EQ(canvas.GetPicture().Crop({0, 0, side, side}), CPicture({side, side}, nearlyWhite)) << bitDepth;
        }
    }
}

TEST(Offscreen, KeepsItsBitmapUntilItsSizeChanges)
{
    CDDBOffscreen offscreen({0, 100});
    // With a width of 0 there is nothing to draw on, so no surface is made, whatever the height.
    EXPECT_EQ(offscreen.CreateDrawSurface(), nullptr);

    offscreen.SetSize({3, 2});
    const HBITMAP first = offscreen.GetHandle();
    offscreen.SetSize({3, 2});
    EXPECT_EQ(offscreen.GetHandle(), first);

    offscreen.SetSize({5, 2});
    EXPECT_EQ(offscreen.GetSize(), C2DSize(5, 2));
    // The new size brought a new bitmap, and the old handle must have been deleted by then. Code
    // that keeps a handle across SetSize may therefore hold a dead one.
    EXPECT_EQ(GetObjectType(first), 0u);
}

/// The region that the system makes of the areas together.
CSimple2DRegion Join(std::span<const C2DRectangle> areas)
{
    CSimple2DRegion joined;
    for (const C2DRectangle& area : areas)
    {
        // CombineRgn needs a destination that already exists, which the default-constructed region
        // provides, and it allows the destination to be one of the sources too.
        CombineRgn(joined.GetHandle(), joined.GetHandle(), CSimple2DRegion(area).GetHandle(), RGN_OR);
    }
    return joined;
}

TEST(Region, IsCutMovedAndClonedIndependently)
{
    const CGdiObjectCounter objects;
    {
        CSimple2DRegion region({10, 10, 20, 20});
        const auto clone = region.Clone();
        region.Offset({-5, 0});
        region.Intersect({0, 0, 15, 100});
        // The move gives columns 5 to 24, of which the cut keeps 5 to 14; the rows 10 to 29 are
        // untouched. The clone, taken earlier, must show none of this.
        EXPECT_EQ(region.GetBoundingRect(), C2DRectangle(5, 10, 10, 20));

        EXPECT_EQ(clone->GetIntersectionBox({25, 0, 50, 12}), C2DRectangle(25, 10, 5, 2));
        EXPECT_EQ(clone->GetIntersectionBox({50, 50, 5, 5}), C2DRectangle());
        // The borrowing wrapper ends with this statement and must not delete the handle, which the
        // clone still uses on the next line.
        EXPECT_FALSE(CSimple2DRegion(clone->GetHandle(), EHandleOwnership::Borrowed).IsEmpty());
        EXPECT_EQ(clone->GetBoundingRect(), C2DRectangle(10, 10, 20, 20));

        // More rectangles than are read without an allocation.
        std::vector<C2DRectangle> many;
        for (int column = 0; column < 40; ++column)
        {
            // Each area is 2 wide with a gap of 1 after it, so the system cannot merge neighbours
            // and must return all 40, from left to right.
            many.emplace_back(3 * column, 0, 2, 7);
        }
        EXPECT_EQ(Join(many).GetRectangles(), many);

        clone->Intersect({50, 50, 5, 5});
        EXPECT_TRUE(clone->IsEmpty());
        // A negative width makes an empty region rather than one that is turned round.
        EXPECT_TRUE(CSimple2DRegion({10, 10, -4, 5}).IsEmpty());
        EXPECT_TRUE(IsRegionEmpty(nullptr));
    }
    EXPECT_EQ(objects.GetCount(), 0);
}

} // namespace

} // namespace Nuvrel::Graphics
