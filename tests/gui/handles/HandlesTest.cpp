#include "gui/handles/HandleOperations.h"
#include "gui/handles/HandleProperties.h"
#include "gui/handles/ObjectHelpers.h"
#include "gui/native/WidgetAdapter.h"
#include "gui/toplevel/FrameWindow.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/MessagePump.h"
#include "support/gui/Probes.h"
#include "support/gui/TestWindow.h"

#include <gmock/gmock.h>

namespace Nuvrel::GUI
{

namespace
{

using namespace Testing;

HWND CreatePlainChild(HWND parent, const C2DRectangle& area)
{
    return CreateWindowExA(0, "Static", "text", WS_CHILD | WS_VISIBLE, area.x, area.y, area.width, area.height, parent,
                           nullptr, nullptr, nullptr);
}

TEST(Handles, APropertyHoldsAPointerUntilItIsRemovedOrItsWindowGoes)
{
    const CTestWindow window;
    const HWND child = CreatePlainChild(window.GetHandle(), {});
    int object = 0;
    EXPECT_TRUE(SetWindowObjectProperty(child, "a", &object));
    EXPECT_TRUE(SetWindowObjectProperty(child, "b", &object));
    EXPECT_TRUE(SetWindowObjectProperty(child, "b", nullptr));
    EXPECT_EQ(GetWindowObjectProperty(child, "a"), &object);
    EXPECT_EQ(GetWindowObjectProperty(child, "b"), nullptr);

    DestroyHandle(child);
    EXPECT_EQ(GetWindowObjectProperty(child, "a"), nullptr);
    EXPECT_FALSE(SetWindowObjectProperty(child, "a", &object));
    EXPECT_FALSE(HandleHitTest(child, {}));
    EXPECT_EQ(GetHandleClientRect(child), C2DRectangle());
    EXPECT_EQ(ReadWindowText(child), "");
}

TEST(Handles, APropertyThatAnotherCopyOfTheLibrarySetIsFoundAsTheSystemHasIt)
{
    const CTestWindow window;
    const HWND child = CreatePlainChild(window.GetHandle(), {});
    int object = 0;
    const HGLOBAL block = GlobalAlloc(GPTR, sizeof(void*));
    *static_cast<void**>(block) = &object;
    ASSERT_TRUE(SetPropA(child, "a", block));
    EXPECT_EQ(GetWindowObjectProperty(child, "a"), &object);

    EXPECT_TRUE(SetWindowObjectProperty(child, "a", nullptr));
    EXPECT_EQ(GetPropA(child, "a"), nullptr);
    EXPECT_EQ(GetWindowObjectProperty(child, "a"), nullptr);
    DestroyHandle(child);
}

TEST(Handles, AFramedWindowIsMeasuredByItsClientAreaAndItsChildrenFromEitherCorner)
{
    const CTestWindow window;
    const HWND frame = window.GetHandle();
    SetWindowStyleBits(frame, WS_CAPTION, true);
    SetWidgetHandleSize(frame, {240, 160});
    const C2DRectangle client = GetWindowHandleClientRect(frame);
    EXPECT_EQ(client.GetSize(), C2DSize(240, 160));
    EXPECT_GT(client.y, 0);
    EXPECT_EQ(GetWidgetHandleClientRect(frame), C2DRectangle(0, 0, 240, 160));

    const HWND child = CreatePlainChild(frame, {10, 20, 30, 40});
    MoveHandleBy(child, {1, 2});
    EXPECT_EQ(GetHandlePositionInParent(child), C2DPoint(11, 22));
    EXPECT_EQ(GetHandlePosition(child), client.GetOrigin() + C2DVector(11, 22));
    EXPECT_EQ(GetHandleSize(child), C2DSize(30, 40));
    EXPECT_EQ(GetHandleOwner(child), frame);
    EXPECT_EQ(GetWindowObjectTitle(child), "text");
}

TEST(Handles, AWindowIsLayeredOnlyBelowFullOpacity)
{
    const CTestWindow window;
    for (const auto& [opacity, expected] : {std::pair{0.999f, 254}, {0.5f, 127}, {-3.0f, 0}})
    {
        SetWindowObjectOpacity(window.GetHandle(), opacity);
        BYTE alpha = 1;
        EXPECT_TRUE(GetLayeredWindowAttributes(window.GetHandle(), nullptr, &alpha, nullptr));
        EXPECT_EQ(alpha, expected);
        EXPECT_FALSE(IsWindowObjectOpaque(window.GetHandle()));
    }
    SetWindowObjectOpacity(window.GetHandle(), 1.0f);
    EXPECT_TRUE(IsWindowObjectOpaque(window.GetHandle()));
}

TEST(Handles, OperationsGoThroughTheWidgetOfTheWindow)
{
    const CTestWindow window;
    CNativeProbe widget(window.GetWidget(), {0, 0, 10, 10}, std::nullopt);
    const CEventCounter visibility(widget.GetVisibilityEvents());
    ShowHandle(widget.GetHandle(), false);
    EXPECT_FALSE(widget.GetVisible());
    EXPECT_EQ(visibility.GetCount(), 1);
    EXPECT_FALSE(IsHandleOpaque(widget.GetHandle()));
}

TEST(Handles, AWindowIsCentredOnItsOwnerButKeptOnTheScreen)
{
    const CTestWindow owner({400, 300});
    CFrameWindow window;
    window.SetVisible(false);
    window.SetSize({200, 100});
    ASSERT_TRUE(window.Create(owner.GetHandle()));
    CenterWindowOnOwner(window);
    EXPECT_EQ(GetWindowHandlePositionInOwner(window.GetHandle()), C2DPoint(100, 100));

    window.SetSize({600, 500});
    CenterWindowOnOwner(window);
    EXPECT_EQ(window.GetPosition(), C2DPoint());
}

TEST(Handles, OnlyTheOverlapOfTransparentSiblingsBelowIsRepainted)
{
    const CTestWindow window;
    CNativeProbe clear(window.GetWidget(), {0, 0, 50, 50}, std::nullopt);
    CNativeProbe opaque(window.GetWidget(), {60, 0, 50, 50});
    CNativeProbe top(window.GetWidget(), {40, 100, 50, 50});
    PumpMessages();

    RepaintTransparentSiblings(top, {0, -60, 50, 20});
    RECT invalid{};
    EXPECT_TRUE(GetUpdateRect(clear.GetHandle(), &invalid, FALSE));
    EXPECT_EQ(RectangleFromRECT(invalid), C2DRectangle(40, 40, 10, 10));
    EXPECT_FALSE(GetUpdateRect(opaque.GetHandle(), nullptr, FALSE));
}

/// Leaves the widget's property as another copy of the library sets it, which this copy did not make.
void HandOverToAnotherCopy(CNativeProbe& widget)
{
    const HWND handle = widget.GetHandle();
    const HGLOBAL block = GlobalAlloc(GPTR, sizeof(void*));
    *static_cast<void**>(block) = &widget;
    ASSERT_TRUE(SetWidgetObjectOfHandle(handle, nullptr));
    ASSERT_TRUE(SetPropA(handle, "_CWidgetBase::Ptr_", block));
    ASSERT_EQ(GetWidgetByHandle(handle), &widget);
}

C2DRectangle GetUpdateArea(HWND window)
{
    RECT invalid{};
    return GetUpdateRect(window, &invalid, FALSE) ? RectangleFromRECT(invalid) : C2DRectangle();
}

// Whichever copy of the library made them, and whether a window of this copy or another holds them.
TEST(Handles, TransparentWidgetsAboveAChangeAreToldOfItWhoeverMadeThem)
{
    const CTestWindow window;
    CNativeProbe ours(window.GetWidget(), {0, 0, 200, 100});
    for (IWidget* parent : {&window.GetWidget(), static_cast<IWidget*>(&ours)})
    {
        CNativeProbe changed(*parent, {0, 0, 50, 50});
        CNativeProbe sibling(*parent, {40, 0, 50, 50}, std::nullopt);
        CNativeProbe foreignSibling(*parent, {0, 40, 50, 50}, std::nullopt);
        CNativeProbe foreignChild(changed, {30, 30, 10, 10}, std::nullopt);
        HandOverToAnotherCopy(foreignSibling);
        HandOverToAnotherCopy(foreignChild);
        PumpMessages();

        changed.Invalidate();
        EXPECT_EQ(GetUpdateArea(sibling.GetHandle()), C2DRectangle(0, 0, 10, 50));
        EXPECT_EQ(GetUpdateArea(foreignSibling.GetHandle()), C2DRectangle(0, 0, 50, 10));
        EXPECT_EQ(GetUpdateArea(foreignChild.GetHandle()), C2DRectangle(0, 0, 10, 10));
        SetWidgetObjectOfHandle(foreignSibling.GetHandle(), &foreignSibling);
        SetWidgetObjectOfHandle(foreignChild.GetHandle(), &foreignChild);
    }
}

} // namespace

} // namespace Nuvrel::GUI
