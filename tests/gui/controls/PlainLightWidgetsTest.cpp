/*
 * Checks what window-less widgets paint by capturing their host as a picture and searching it for
 * colors. The usual pattern is to capture once, change the text, color or image, and capture
 * again, so that the second picture is right only if the change itself caused a repaint. The blue
 * of the host shows wherever no widget paints.
 */
#include "graphics/drawers/ColorDrawer.h"
#include "gui/controls/BitmapLightWidget.h"
#include "gui/controls/GraphicsLightWidget.h"
#include "gui/controls/TextLightWidget.h"
#include "gui/resources/SystemColors.h"
#include "support/gui/LightHost.h"

#include <gtest/gtest.h>

namespace Nuvrel::GUI::LightWidgets
{
namespace
{

using namespace Testing;

// Written without alpha, as are the colors searched for in captures; the images made below carry
// 0xFF in their top byte.
constexpr ARGB blue = 0x0000FF;

TEST(TextLightWidget, FollowsItsTextAndCoversItsAreaUnlessTransparent)
{
    CLightHost host({200, 150}, blue);
    CTextLightWidget label(false);
    host.Add(label, {10, 20});
    label.SetText("A long caption");
    const C2DSize longSize = label.GetSize();
    // Paints the long caption first, so that any part of it left over after the text shrinks would
    // be found outside the new area.
    host.Capture();

    label.SetText("A ");
    EXPECT_LT(label.GetSize().width, longSize.width);
    const CPicture picture = host.Capture();
    EXPECT_EQ(picture.FindOtherThan(blue), C2DRectangle({10, 20}, label.GetSize()));
    // The label starts at x = 10, so its last column is 9 + width. The trailing space puts no ink
    // there, which leaves the plain background to be seen.
    EXPECT_EQ(ToColor(picture.ColorAt(9 + label.GetSize().width, 20)), GetSystemColor(ESystemColor::WindowBackground));

    EXPECT_TRUE(CTextLightWidget(true).IsTransparent());
}

TEST(GraphicsLightWidget, RepaintsForBorrowedGraphicsUntilItGoes)
{
    CLightHost host({200, 150}, blue);
    Graphics::CColorDrawer color(ToColor(0xFF0000));
    color.SetSize({30, 10});
    {
        CGraphicsLightWidget widget(color);
        host.Add(widget, {5, 5});
        host.Capture();
        color.SetColor(ToColor(0x00FF00));
        EXPECT_EQ(host.Capture().FindColor(0x00FF00), C2DRectangle(5, 5, 30, 10));
    }
    // The widget has gone but its graphics live on. A change to them must reach nobody, and all
    // 30000 pixels are the host's again.
    color.SetColor(ToColor(0xFF0000));
    EXPECT_EQ(host.Capture().CountColor(blue), 200 * 150);
}

TEST(BitmapLightWidget, AppearsOnceItsGraphicsHaveAPictureAndASize)
{
    CLightHost host({200, 150}, blue);
    CBitmapLightWidget widget;
    host.Add(widget, {5, 5});
    host.Capture();

    widget.graphics.SetImage(*CPicture({8, 4}, 0xFFFF0000).CreateImage());
    widget.graphics.FitToImage();
    EXPECT_EQ(host.Capture().FindColor(0xFF0000), C2DRectangle(5, 5, 8, 4));
}

TEST(BitmapLightWidget, APictureDrawnOnceLetsWhatItDoesNotReachShowThrough)
{
    CLightHost host({200, 150}, blue);
    Graphics::CColorDrawer behind(ToColor(0xFF0000));
    behind.SetSize({8, 8});
    CGraphicsLightWidget back(behind);
    CBitmapLightWidget widget;
    // Added first, so it lies beneath the bitmap widget at the same place.
    host.Add(back, {5, 5});
    host.Add(widget, {5, 5});
    widget.graphics.SetImage(*CPicture({4, 4}, 0xFF000000).CreateImage());
    widget.graphics.SetSize({8, 8});

    EXPECT_TRUE(widget.IsTransparent());
    // Repeating or stretching fills the whole 8 by 8 area, so nothing behind can show and the
    // widget counts as opaque.
    for (const Graphics::EFillMode filling : {Graphics::EFillMode::Repeat, Graphics::EFillMode::Stretch})
    {
        widget.graphics.SetFillMode(filling);
        EXPECT_FALSE(widget.IsTransparent()) << static_cast<int>(filling);
    }
    widget.graphics.SetFillMode(Graphics::EFillMode::Single);
    host.Capture();

    behind.SetColor(ToColor(0x00FF00));
    const CPicture picture = host.Capture();
    // Drawn once, the 4 by 4 image covers 16 of the 64 pixels; the other 48 must show the new
    // color from behind.
    EXPECT_EQ(picture.CountColor(0x00FF00), 8 * 8 - 4 * 4);
    EXPECT_EQ(picture.FindColor(0), C2DRectangle(5, 5, 4, 4));
}

} // namespace
} // namespace Nuvrel::GUI::LightWidgets
