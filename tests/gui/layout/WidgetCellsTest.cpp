/*
 * Checks how layout cells place, size and show the widgets they hold, both windowless ones and
 * native windows. A test nests cells, has the outermost one lay itself out, and reads the outcome
 * mainly from the widgets. The widgets are declared before the cells that refer to them, so the
 * cells are destroyed first.
 */
#include "graphics/drawers/ColorDrawer.h"
#include "gui/controls/GraphicsLightWidget.h"
#include "gui/layout/LightWidgetLayoutCell.h"
#include "gui/layout/WidgetLayoutCell.h"
#include "gui/native/IsolationWidget.h"
#include "support/gui/LightHost.h"

#include <gtest/gtest.h>

namespace Nuvrel::GUI
{
namespace
{

using namespace Layout;
using namespace Testing;

class CPatch final : public LightWidgets::CGraphicsLightWidget
{
public:
    explicit CPatch(const C2DSize& size)
        : CGraphicsLightWidget(std::make_unique<Graphics::CColorDrawer>(Graphics::CRGBColor()))
    {
        SetSize(size);
    }
};

/// A native widget with a frame 2 pixels wide.
class CFramedWidget final : public CWidget
{
private:
    bool CreateNativeWindow(IWidget& parent) override
    {
        // Static is a class of the system and needs no registration. The edge style takes its 2
        // pixels from each side of the client area, so a window 100 wide has 96 inside.
        return CreateWindowOfClass(WS_EX_CLIENTEDGE, "Static", "", WS_CHILD, parent);
    }
};

C2DRectangle GetPlace(const IWidgetBase& widget)
{
    // Inside windowless parents the position counts from the native window around them: (5, 6) in
    // a panel at (30, 40) gives (35, 46).
    return {widget.GetAbsolutePosition(), widget.GetSize()};
}

TEST(LightWidgetCell, PlacesItsWidgetAndLaysChildrenOutInTheWidgetsCoordinates)
{
    CPatch panel({1, 1});
    CPatch knob({20, 10});
    CLightWidgetLayoutCell knobCell(knob);
    CLightWidgetLayoutCell panelCell(panel, 3, 4);
    panelCell.SetFitToContent(true);
    panelCell.AddCell(knobCell);

    panelCell.LayoutAt({50, 60});
    // The margins count on both sides of the content: 20 + 2 * 3 = 26 and 10 + 2 * 4 = 18. The
    // panel's first size of 1 by 1 plays no part.
    EXPECT_EQ(GetPlace(panel), C2DRectangle(50, 60, 26, 18));
    EXPECT_EQ(GetPlace(knob), C2DRectangle(3, 4, 20, 10));

    // The offset moves the panel to (50 + 5, 60 - 5). The knob stays at (3, 4), because its place
    // is relative to the panel.
    panelCell.SetOffset({5, -5});
    panelCell.Relayout();
    EXPECT_EQ(panel.GetPosition(), C2DPoint(55, 55));
    EXPECT_EQ(knob.GetPosition(), C2DPoint(3, 4));
}

TEST(LightWidgetCell, FollowsItsWidgetsSizeUntilItIsGivenOne)
{
    CPatch patch({20, 10});
    CLightWidgetLayoutCell cell(patch);
    cell.SetAutoLayout(true);

    patch.SetSize({30, 15});
    cell.Update();
    EXPECT_EQ(cell.GetSize(), C2DSize(30, 15));

    // The cell keeps the negative width it was given, while the widget gets it raised to 0.
    cell.SetGroupSize({-5, 8});
    EXPECT_EQ(cell.GetSize(), C2DSize(-5, 8));
    EXPECT_EQ(patch.GetSize(), C2DSize(0, 8));
}

TEST(LightWidgetCell, ShowsItsWidgetOnlyIfToldToAndEveryCellAboveIsVisible)
{
    CPatch patch({20, 10});
    patch.SetVisible(false);
    CLightWidgetLayoutCell cell(patch);
    CGroupLayoutCell row;
    row.AddCell(cell);
    row.SetAutoLayout(true);
    EXPECT_FALSE(patch.GetVisible());
    EXPECT_EQ(row.GetSize(), C2DSize(20, 10)) << "a hidden widget keeps its space";

    // The row is hidden before the cell is told to show its widget, so the request has to be
    // remembered until the row is visible again.
    row.SetVisible(false);
    cell.SetShowWidget(true);
    EXPECT_FALSE(patch.GetVisible());

    row.SetVisible(true);
    EXPECT_TRUE(patch.GetVisible());
}

TEST(WidgetCell, KeepsItsChildrenWithinTheFrameOfItsWidget)
{
    const CTestWindow window;
    CFramedWidget framed;
    CIsolationWidget child;
    framed.SetSize({10, 10});
    child.SetSize({40, 20});
    CWidgetLayoutCell childCell(child);
    CWidgetLayoutCell framedCell(framed, 3, 3);
    ASSERT_TRUE(framed.CreateInWidget(window.GetWidget()));
    ASSERT_TRUE(child.CreateInWidget(framed));
    framedCell.SetFitToContent(true);
    ILayoutOptions& options = *framedCell.AddCell(childCell);

    // The width is 40 + 2 * 3 for the margins + 2 * 2 for the frame = 50. The second pass shows
    // that the frame is not added again to a size that already has it.
    for (int pass = 0; pass < 2; ++pass)
    {
        framedCell.LayoutAt({7, 8});
        EXPECT_EQ(GetPlace(framed), C2DRectangle(7, 8, 50, 30));
        EXPECT_EQ(GetPlace(child), C2DRectangle(3, 3, 40, 20));
    }

    options.SetFlex(1);
    options.SetVAlign(Alignment::End);
    framedCell.SetFitToContent(false);
    framedCell.SetGroupSize({100, 60});
    framedCell.Relayout();
    // Frame and margins leave 100 - 4 - 6 = 90 by 60 - 4 - 6 = 50. The flexible child takes the
    // whole width, and alignment to the end puts its top at 3 + 50 - 20 = 33.
    EXPECT_EQ(GetPlace(child), C2DRectangle(3, 33, 90, 20));

    framedCell.SetFitToContent(true);
    framedCell.Relayout();
    EXPECT_EQ(GetPlace(child), C2DRectangle(3, 3, 40, 20)) << "having been stretched does not count";

    framedCell.RemoveChildCell(&childCell);
    framedCell.Relayout();
    EXPECT_EQ(framed.GetSize(), C2DSize(10, 4));
}

TEST(WidgetCell, InAWindowlessParentEndsUpAtTheSamePlaceBeforeAndAfterCreation)
{
    CLightHost host;
    CPatch panel({100, 100});
    host.Add(panel, {30, 40});
    CIsolationWidget native;
    CWidgetLayoutCell cell(native);
    cell.SetLightWidgetParent(&panel);
    native.SetSize({20, 10});

    // The native widget has no window yet at this point. The panel's origin must be added exactly
    // once, whether the window is created after the layout or exists before it.
    cell.LayoutAt({5, 6});
    ASSERT_TRUE(native.CreateInLightWidget(panel));
    EXPECT_EQ(GetPlace(native), C2DRectangle(35, 46, 20, 10));

    cell.Relayout();
    EXPECT_EQ(GetPlace(native), C2DRectangle(35, 46, 20, 10));
}

} // namespace
} // namespace Nuvrel::GUI
