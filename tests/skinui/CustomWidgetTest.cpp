/*
 * Checks how widgets supplied from outside become skin elements: created by a factory, connected,
 * sized, drawn, hit by the mouse and deleted. The fakes each show one side of this: a lamp that
 * follows a parameter, a probe that records heights, a widget that acts while it is deleted, and
 * factories that refuse an element by returning null. The tests on the fixture go through a loaded
 * skin, those of CustomWidgetWrapperTest use the wrapper alone. A widget gets its parameter in
 * Connect and must let go of it in Disconnect before it is deleted.
 */
#include "SkinEngine/parser/AttributeReaders.h"
#include "skinui/custom/CustomWidgetWrapper.h"
#include "support/SkinEngine/Attributes.h"
#include "support/graphics/GdiObjectCounter.h"
#include "support/skinui/SkinFixture.h"

#include <gmock/gmock.h>

#include <optional>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using Core::C2DRectangle;
using Core::C2DSize;

constexpr ARGB white = 0xFFFFFF;

/// White while its parameter is not 0. Its left half takes the mouse.
class CLamp final : public CMessageLogUser, public ICustomWidget, private ICustomWidgetDrawing
{
public:
    explicit CLamp(const Containers::IConstNamedAttributes& attributes)
        : paramId(attributes.GetAttribute("param_id")), hasDrawing(GetBoolAttribute(attributes, "drawing", true)),
          width(GetIntAttribute(attributes, "own_width", 10)), height(GetIntAttribute(attributes, "own_height", 6))
    {
    }

    // Also holds for a lamp that was never connected or whose lookup failed, since `param` is null
    // then.
    ~CLamp() override { EXPECT_EQ(param, nullptr) << "Deleted while it is connected"; }

    bool Connect(IAppGuiConnect& connection) override
    {
        // A failed lookup writes its error to the message log and gives null. The false returned
        // then makes the whole skin fail to load.
        param = LookUpObject<IConstCaptureParam>(connection, paramId.GetCString(), messageLog, "lamp");
        if (!param)
            return false;

        // The callback holds the lamp itself and its own copy of the notifier. It asks for a
        // repaint of the full area at the size that the lamp has at that moment.
        subscription = param->GetValueChangedEventProvider().Subscribe(
            [this, notifier = connection.GetGuiNotifier()] { notifier->InvalidateRect(0, 0, width, height); });
        return true;
    }

    void Disconnect() override
    {
        // The subscription ends first, so no change of the parameter can call back into a lamp
        // that is no longer connected.
        subscription.Disconnect();
        param = nullptr;
    }

    // Null tells the wrapper that there is nothing to draw or hit and that the widget has no size
    // of its own.
    ICustomWidgetDrawing* GetDrawing() override { return hasDrawing ? this : nullptr; }
    bool IsMouseSensitiveByDefault() const override { return true; }

private:
    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    void SetWidth(int newWidth) override { width = newWidth; }
    void SetHeight(int newHeight) override { height = newHeight; }
    bool IsTransparent() const override { return true; }
    bool HitTest(int x, int) const override { return x < width / 2; }

    void Draw(HDC context) override
    {
        // While the parameter is 0 nothing is painted, and what lies behind shows through, as
        // IsTransparent promises.
        if (param && param->GetValue() != 0)
            PatBlt(context, 0, 0, width, height, WHITENESS);
    }

    const Core::CCharString paramId;
    const bool hasDrawing;
    int width;
    int height;
    IConstCaptureParam* param = nullptr;
    Core::CCallbackHelper subscription;
};

class CLampFactory final : public ICustomWidgetFactory
{
public:
    // Null refuses the element, so a lamp without `param_id` fails the load before anything is
    // connected.
    std::unique_ptr<ICustomWidget> Create(const Containers::IConstNamedAttributes& attributes) const override
    {
        return HasAttribute(attributes, "param_id") ? std::make_unique<CLamp>(attributes) : nullptr;
    }
};

/// Makes a widget for the first pass of each skin, and refuses the element in the second.
class CFickleLampFactory final : public ICustomWidgetFactory
{
public:
    std::unique_ptr<ICustomWidget> Create(const Containers::IConstNamedAttributes& attributes) const override
    {
        return calls++ % 2 == 0 ? std::make_unique<CLamp>(attributes) : nullptr;
    }

private:
    // Mutable because Create is const. Calls 0, 2, 4 make a lamp and calls 1, 3, 5 refuse, so the
    // count stays in step if each skin makes two calls.
    mutable int calls = 0;
};

/// Remembers every height that it is given.
class CHeightProbe final : public CMessageLogUser, public ICustomWidget, private ICustomWidgetDrawing
{
public:
    explicit CHeightProbe(std::vector<int>& heights) : heights(heights) {}

    bool Connect(IAppGuiConnect&) override { return true; }
    void Disconnect() override {}
    ICustomWidgetDrawing* GetDrawing() override { return this; }
    bool IsMouseSensitiveByDefault() const override { return false; }

private:
    int GetWidth() const override { return 5; }
    // Leaves the height open, so that it comes from the element's attribute and the layout and
    // arrives through SetHeight.
    int GetHeight() const override { return openDimension; }
    void SetWidth(int) override {}
    void SetHeight(int height) override { heights.push_back(height); }
    bool IsTransparent() const override { return true; }
    bool HitTest(int, int) const override { return false; }
    void Draw(HDC) override {}

    std::vector<int>& heights;
};

class CHeightProbeFactory final : public ICustomWidgetFactory
{
public:
    explicit CHeightProbeFactory(std::vector<int>& heights) : heights(heights) {}

    std::unique_ptr<ICustomWidget> Create(const Containers::IConstNamedAttributes&) const override
    {
        return std::make_unique<CHeightProbe>(heights);
    }

private:
    std::vector<int>& heights;
};

/// Opaque, and hit everywhere. As it is deleted it asks its wrapper for a last repaint, and notes what that shows.
class CFarewell final : public CMessageLogUser, public ICustomWidget, private ICustomWidgetDrawing
{
public:
    CFarewell(CCustomWidgetWrapper*& wrapper, std::optional<bool>& lastSeenTransparent)
        : wrapper(wrapper), lastSeenTransparent(lastSeenTransparent)
    {
    }

    ~CFarewell() override
    {
        // The wrapper must still be usable here, with its graphics in place, although it is
        // already deleting its widget.
        wrapper->InvalidateRect(0, 0, 4, 4);
        // True if the wrapper already behaves as if it were empty. This widget is opaque and hit
        // everywhere, so an answer taken from it would give false.
        lastSeenTransparent = wrapper->GetGraphics().IsTransparent() && !wrapper->GetGraphics().HitTest({1, 1});
    }

    bool Connect(IAppGuiConnect&) override { return true; }
    void Disconnect() override {}
    ICustomWidgetDrawing* GetDrawing() override { return this; }
    bool IsMouseSensitiveByDefault() const override { return true; }

private:
    int GetWidth() const override { return 4; }
    int GetHeight() const override { return 4; }
    void SetWidth(int) override {}
    void SetHeight(int) override {}
    bool IsTransparent() const override { return false; }
    bool HitTest(int, int) const override { return true; }
    void Draw(HDC) override {}

    // A reference to the test's pointer, because the widget is made before its wrapper exists. The
    // pointer has to be set before the widget is deleted.
    CCustomWidgetWrapper*& wrapper;
    // Stays empty until the destructor has run, which keeps "never deleted" apart from "seen as
    // opaque".
    std::optional<bool>& lastSeenTransparent;
};

class CustomWidgetTest : public CSkinFixture
{
protected:
    CustomWidgetTest() { window.RegisterCustomWidgetFactory("LAMP", std::make_unique<CLampFactory>()); }

    testing::AssertionResult LoadLamp(const std::string& attributes, const std::string& skinAttributes = "")
    {
        // The cell is the content that gives the lamp a size when its own is open. The parameter
        // comes after the lamp that names it, so the widget can be connected only once the
        // elements behind it have been read.
        return Load("<LAMP param_id='on' " + attributes +
                        "><CELL width='4' height='3'/></LAMP><PARAM id='on' max='1'/>",
                    skinAttributes);
    }
};

TEST_F(CustomWidgetTest, WidgetIsConnectedDrawnAndRepainted)
{
    for (const std::string mode : {"", "light_mode='false'"})
    {
        ASSERT_TRUE(LoadLamp("", "margin='5' " + mode));
        EXPECT_EQ(Capture().CountColor(white), 0);

        Set("on", 1);
        // The margin of 5 moves the lamp to (5, 5), and its own size of 10 by 6 is kept.
        EXPECT_EQ(Capture().FindColor(white), C2DRectangle({5, 5}, C2DSize(10, 6))) << mode;
    }
}

TEST_F(CustomWidgetTest, SizeIsThatOfTheElementTheWidgetOrItsContent)
{
    // A dimension given on the element wins, then the widget's own, and where that is -1 the
    // content of 4 by 3 decides. Each dimension is settled separately: with an open size and
    // `height='9'` the result is 4 by 9.
    const std::pair<const char*, C2DSize> cases[] = {{"", {10, 6}},
                                                     {"width='30'", {30, 6}},
                                                     {"own_width='-1' own_height='-1'", {4, 3}},
                                                     {"own_width='-1' own_height='-1' height='9'", {4, 9}},
                                                     {"drawing='false' width='7' height='2'", {7, 2}}};
    for (const auto& [attributes, size] : cases)
    {
        ASSERT_TRUE(LoadLamp(attributes));
        EXPECT_EQ(window.GetSize(), size) << attributes;
    }
}

TEST_F(CustomWidgetTest, MouseFallsThroughWhereTheWidgetDoesNotWantIt)
{
    ASSERT_TRUE(LoadLamp(""));
    // The lamp is 10 wide and takes the mouse where x is below 5: column 2 belongs to it, and
    // column 8 goes to the window underneath.
    EXPECT_NE(FindWindowAt({2, 2}), window.GetHandle());
    EXPECT_EQ(FindWindowAt({8, 2}), window.GetHandle());

    for (const char* const attributes : {"mouse_sensitive='false'", "drawing='false' width='10' height='6'"})
    {
        ASSERT_TRUE(LoadLamp(attributes));
        EXPECT_EQ(FindWindowAt({2, 2}), window.GetHandle()) << attributes;
    }
}

TEST_F(CustomWidgetTest, RefusedOrUnconnectedWidgetFailsTheSkin)
{
    EXPECT_FALSE(Load("<LAMP/>"));

    window.RegisterCustomWidgetFactory("FICKLE_LAMP", std::make_unique<CFickleLampFactory>());
    EXPECT_FALSE(Load("<TABLE><FICKLE_LAMP/><TABLE_ROW><CELL width='4' height='3'/></TABLE_ROW></TABLE>"));
    EXPECT_THAT(GetErrors(), testing::ElementsAre("Fatal error: skin parsing failed"))
        << "the refused widget leaves the table around it open";

    // Here the factory accepts the element, and the failure comes from Connect, which finds no
    // object named `nope`.
    EXPECT_FALSE(Load("<LAMP param_id='nope'/>"));
    EXPECT_THAT(GetErrors(), testing::ElementsAre("nope: Unknown identifier (object does not exist).",
                                                  "Fatal error: skin parsing failed"));
}

TEST_F(CustomWidgetTest, SkinIsLaidOutOnceWhenItsBuildIsComplete)
{
    // Laid out after each element, the probe would first take the heights of the cells before the tallest.
    std::vector<int> heights;
    window.RegisterCustomWidgetFactory("PROBE", std::make_unique<CHeightProbeFactory>(heights));
    ASSERT_TRUE(Load("<ROW><PROBE height='100%'/><CELL width='4' height='8'/><CELL width='4' height='20'/>"
                     "<COLUMN><CELL width='4' height='10'/><CELL width='4' height='20'/></COLUMN></ROW>"));

    // The widths add up to 5 + 4 + 4 + 4 = 17. The column of 10 and 20 is the tallest part, so the
    // row is 30 high, and the probe must be given that height once and no other.
    EXPECT_EQ(window.GetSize(), C2DSize(17, 30));
    EXPECT_THAT(heights, testing::ElementsAre(30));
}

TEST_F(CustomWidgetTest, ManyLoadsLeaveNothingBehind)
{
    const auto loadAndUnload = [this] {
        ASSERT_TRUE(LoadLamp("system_widget='true' font_size='14' cursor='system::hand'", "refresh_priority='high'"));
        Unload();
    };
    // Run alone, the second round still keeps two GDI objects for good, and the later ones none: count from the third.
    loadAndUnload();
    loadAndUnload();
    // Both counts are taken after the warm-up rounds, so that they cover just the twenty that
    // follow.
    const int topLevelWindows = CountThreadWindows();
    const CGdiObjectCounter gdiObjects;

    for (int round = 0; round < 20; ++round)
        loadAndUnload();

    EXPECT_EQ(GetWindow(host.GetHandle(), GW_CHILD), nullptr);
    EXPECT_EQ(CountThreadWindows(), topLevelWindows);
    EXPECT_EQ(gdiObjects.GetCount(), 0);
}

TEST(CustomWidgetWrapperTest, NegativeSizeReachesTheWidgetAsZero)
{
    CCustomWidgetWrapper wrapper(std::make_unique<CLamp>(MakeAttributes({})));
    // In the skins above a widget that reports -1 leaves its size to the content. A negative width
    // is therefore not handed on as it is: -3 becomes 0, while the height 4 arrives unchanged.
    wrapper.SetSize({-3, 4});

    EXPECT_EQ(wrapper.GetCustomWidget()->GetDrawing()->GetWidth(), 0);
    EXPECT_EQ(wrapper.GetCustomWidget()->GetDrawing()->GetHeight(), 4);
}

TEST(CustomWidgetWrapperTest, WithoutWidgetOrDrawingItIsAnEmptyTransparentBox)
{
    // The first entry stays null, a wrapper without a widget; the second is a widget without
    // drawing.
    std::unique_ptr<ICustomWidget> widgets[2];
    widgets[1] = std::make_unique<CLamp>(MakeAttributes({{"drawing", "false"}}));
    for (std::unique_ptr<ICustomWidget>& widget : widgets)
    {
        // Read before the move, which leaves the pointer null in either case.
        const bool hasWidget = widget != nullptr;
        CCustomWidgetWrapper wrapper(std::move(widget));
        wrapper.SetSize({7, 3});
        // Nothing was connected before, and this must do no harm with or without a widget.
        wrapper.Disconnect();

        EXPECT_EQ(wrapper.GetSize(), C2DSize(7, 3)) << hasWidget;
        EXPECT_TRUE(wrapper.IsTransparent()) << hasWidget;
        EXPECT_FALSE(wrapper.HitTest({1, 1})) << hasWidget;
    }
}

TEST(CustomWidgetWrapperTest, WidgetIsDeletedFirstAndMayStillAskForARepaint)
{
    CCustomWidgetWrapper* wrapper = nullptr;
    std::optional<bool> lastSeenTransparent;
    {
        CCustomWidgetWrapper doomed(std::make_unique<CFarewell>(wrapper, lastSeenTransparent));
        // Set before the block ends, because the widget uses this pointer while `doomed` is
        // destroyed.
        wrapper = &doomed;
        EXPECT_FALSE(doomed.IsTransparent());
    }
    EXPECT_EQ(lastSeenTransparent, true) << "the graphics were gone, or still showed the deleted widget";
}

} // namespace
} // namespace Nuvrel::AppEngine
