/*
 * Loads small skins, written as XML strings, into a skin window and checks what comes of them:
 * size, pixels, model values, reports, stored state, undo steps and events. A test usually writes
 * its pictures or document, loads it, acts through Set, clicks or drags, and reads the result
 * back. Work that other threads hand to the window arrives through the message queue, so such
 * tests serve the queue before they check. Where the queue may not run empty, ServeUntil takes the
 * place of the pumping helpers. The root tests run once for each way of drawing the background.
 */
#include "datamodel/actions/Action.h"
#include "foundation/serialization/history/IncrementalHistoryManager.h"
#include "foundation/system/FileLoad.h"
#include "foundation/threads/ScopedTimer.h"
#include "support/SkinEngine/IncrementAction.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/StoredStates.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/Keyboard.h"
#include "support/gui/MessagePump.h"
#include "support/skinui/ReadProbe.h"
#include "support/skinui/SkinFixture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using Core::C2DSize;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Serves the queue one message at a time until the condition holds, for some seconds at most. Unlike `PumpUntil`,
/// it returns also while another thread keeps the queue from emptying.
///
/// A thread that changes a value nonstop under heap checks may hold this one back for about five seconds on a busy
/// machine; a window's thread that stopped serving would never get there.
bool ServeUntil(const std::function<bool()>& condition)
{
    constexpr ULONGLONG timeLimitMs = 15'000;
    const ULONGLONG deadline = GetTickCount64() + timeLimitMs;
    MSG message{};
    // The condition is tested before the deadline and before a message is taken, so one that
    // already holds returns at once and serves nothing.
    while (!condition())
    {
        if (GetTickCount64() > deadline)
            return false;
        // Taking one message per turn lets the condition be tested between messages, so a queue
        // that stays full cannot hold the loop. With nothing waiting, the thread sleeps for 5 ms
        // at most, because a condition may turn true on another thread without any message to wake
        // this one.
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        else
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return true;
}

// These carry no alpha. Pictures that should be opaque add 0xFF000000, while the counts and
// lookups on a captured picture compare with the bare colour.
constexpr ARGB red = 0xFF0000;
constexpr ARGB blue = 0x0000FF;

// The default of 1 is what tests expect when no stored value applies, so they set other values,
// such as 7, to tell a kept value from a fresh one.
const std::string savedParam = "<PARAM id='zoom' max='10' default='1' persistent='true'/>";
// No skin here declares 'nope', so a skin with this link fails to load. It needs savedParam beside
// it if 'nope' is to be the name that the error complains of.
const std::string brokenLink = "<PARAM_LINK from='zoom' to='nope'/>";

class SkinWindowTest : public CSkinFixture
{
protected:
    // Wraps one change in a begin and an end of capture, which is how the window tells a user's
    // gesture from a plain Set. The undo tests rely on the difference.
    void Gesture(const char* id, double value)
    {
        window.GetSkinUI().BeginCapture();
        Set(id, value);
        window.GetSkinUI().EndCapture();
    }

    /// Nothing while the host's window is not layered.
    std::optional<int> GetHostAlpha() const
    {
        BYTE alpha = 0;
        // The style is tested first because the query below fails for a window that is not
        // layered. Alpha would then stay 0 and look like a fully transparent window.
        if (!(GetWindowLongA(host.GetHandle(), GWL_EXSTYLE) & WS_EX_LAYERED))
            return std::nullopt;
        GetLayeredWindowAttributes(host.GetHandle(), nullptr, &alpha, nullptr);
        return alpha;
    }
};

/// Over both ways of drawing the background: by a window-less widget, and by the window itself.
class SkinRootTest : public SkinWindowTest, public testing::WithParamInterface<const char*>
{
protected:
    // Puts the mode under test behind the test's own attributes, so a test must not name
    // light_mode or system_widget itself, or the root would carry the attribute twice.
    testing::AssertionResult LoadRoot(const std::string& attributes, const std::string& content = "")
    {
        return Load(content, attributes + " " + GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(Modes, SkinRootTest, testing::Values("", "light_mode='false'", "system_widget='true'"));

TEST_P(SkinRootTest, SizeComesFromTheAttributesThePictureOrTheContent)
{
    WriteImage("back.png", CPicture({40, 30}, 0xFF000000));
    const std::string cell = "<CELL width='12' height='8'/>";
    // A given width and height win over the rest. Otherwise the picture gives the size, and one
    // attribute replaces just its own side: 40x30 with width 60 becomes 60x30. A repeated or
    // missing picture gives no size, so the content does, with its margin on both sides: 12 + 2 *
    // 2 = 16. Without content the window is 20x20, even where a width alone is given.
    const struct
    {
        const char* attributes;
        std::string content;
        C2DSize size;
    } cases[] = {
        {"width='60' height='25'", cell, {60, 25}},
        {"", cell, {12, 8}},
        {"height='25' margin='2'", cell, {16, 25}},
        {"background_image='back.png'", cell, {40, 30}},
        {"background_image='back.png' width='60'", cell, {60, 30}},
        {"background_image='back.png' repeat='true'", cell, {12, 8}},
        {"background_image='missing.png'", cell, {12, 8}},
        {"", "", {20, 20}},
        {"width='60'", "", {20, 20}},
    };
    for (const auto& [attributes, content, size] : cases)
    {
        ASSERT_TRUE(LoadRoot(attributes, content)) << attributes;
        EXPECT_EQ(window.GetSize(), size) << attributes;
        // Only the missing picture is told of.
        EXPECT_EQ(GetWarnings().size(), std::string_view(attributes).find("missing") == std::string_view::npos ? 0 : 1)
            << attributes;
    }
}

TEST_P(SkinRootTest, ASizeThatNoScreenCouldShowIsRefused)
{
    // One past the limit of 16384, a negative side, and a size that no attribute states, so a test
    // of the attributes alone would miss the third.
    const std::pair<const char*, std::string> cases[] = {
        {"width='16385' height='10'", ""},
        {"width='10' height='-7'", ""},
        {"", "<CELL width='16385' height='8'/>"}, // The content grows the window.
    };
    for (const auto& [attributes, content] : cases)
    {
        EXPECT_FALSE(LoadRoot(attributes, content)) << attributes;
        EXPECT_THAT(GetErrors(), testing::Contains(HasSubstr("pixels is refused"))) << attributes;
        // The refused size must not have reached the window, not even for the case in which the
        // content would have grown it.
        EXPECT_LE(window.GetSize().width, 16384) << attributes;
    }
    // The limit itself and a height of zero are still accepted.
    EXPECT_TRUE(LoadRoot("width='16384' height='0'", ""));
}

TEST_P(SkinRootTest, BackgroundIsAColourOrAPicture)
{
    // The left four columns are red and the right four blue, so the colour at a point tells
    // whether the picture was tiled or stretched.
    WriteImage("back.png", CPicture({8, 4}, [](int x, int) { return 0xFF000000 | (x < 4 ? red : blue); }));
    const std::string size = "width='32' height='8' ";

    // With neither a colour nor a picture, the whole root is painted black.
    ASSERT_TRUE(LoadRoot(size));
    EXPECT_EQ(Capture().CountColor(0x000000), 32 * 8);

    ASSERT_TRUE(LoadRoot(size + "background_color='#0000FF'"));
    EXPECT_EQ(Capture().CountColor(blue), 32 * 8);

    ASSERT_TRUE(LoadRoot(size + "background_image='back.png' repeat='true'"));
    // Four copies of 8 pixels fill the width of 32, each with 4 red columns, which makes 16
    // columns of 8 rows. Column 25 is column 1 of the fourth copy, hence red.
    EXPECT_EQ(Capture().CountColor(red), 16 * 8);
    EXPECT_EQ(Capture().ColorAt(25, 6), red);

    // Stretching wins over repeating: one copy spans the root, red up to column 15 and blue from
    // column 16, so column 25 changes from red to blue.
    ASSERT_TRUE(LoadRoot(size + "background_image='back.png' repeat='true' stretch='true'"));
    EXPECT_EQ(Capture().ColorAt(6, 6), red);
    EXPECT_EQ(Capture().ColorAt(25, 6), blue);
}

TEST_P(SkinRootTest, WhatASmallPictureLeavesUncoveredShowsTheBackgroundColour)
{
    constexpr ARGB green = 0x00FF00;
    // Its left half lets the background through.
    WriteImage("corner.png", CPicture({8, 8}, [](int x, int) { return x < 4 ? 0 : 0xFF000000 | green; }));
    ASSERT_TRUE(LoadRoot("width='600' height='200' background_image='corner.png' background_color='#0000FF'",
                         "<PARAM id='level' min='-1' max='1'/>"
                         "<FORMULA_CURVE id='line' formula='level' x_min='0' x_max='1' y_min='-1' y_max='1'/>"
                         "<CURVE_GRAPH curve_id='line' color='#FF0000' anti_alias='false' width='600' height='200'/>"));
    // The trace is a level line of one pixel per column, so 600 red pixels. On 200 rows the three
    // levels lie near rows 100, 50 and 150, clear of the picture's 8 rows in the corner, which
    // keeps the green count constant. An old trace left standing would double the red count.
    for (const double level : {0.0, 0.5, -0.5})
    {
        Set("level", level);
        const CPicture picture = Capture();
        EXPECT_EQ(picture.CountColor(red), 600) << "only the trace at " << level << " and none of those before it";
        EXPECT_EQ(picture.CountColor(green), 4 * 8);
        // What remains is background: 120000 pixels less 600 of the trace and 32 of the picture's
        // opaque half. The transparent half must count as blue, too.
        EXPECT_EQ(picture.CountColor(blue), 600 * 200 - 600 - 4 * 8);
    }
}

TEST_P(SkinRootTest, RightClickRunsTheActionOfTheSkinOrElseThatOfTheOwner)
{
    int ownerRuns = 0;
    DataModel::Objects::CAction ownerAction([&] { ++ownerRuns; });
    window.SetDefaultRightClickAction(&ownerAction);
    window.RegisterCustomActionFactory("Increment", std::make_unique<CIncrementActionFactory>());
    const std::string model = "<PARAM id='n' max='9'/><ACTION id='count' type='Increment' param_id='n'/>";
    // A plain left click, a right click, and a left click with Control held. The held key lasts
    // until the lambda returns, so it affects the last click alone. Two of the three count as a
    // right click, which is why the tests below expect 2.
    const auto clickInEveryWay = [this] {
        Click({5, 5});
        Click({5, 5}, CMouse::EButton::Right);
        const CHeldKeys control{GUI::EModifier::Control};
        Click({5, 5});
    };

    ASSERT_TRUE(LoadRoot("width='20' height='20' right_click_action='count'", model));
    clickInEveryWay();
    EXPECT_EQ(Value("n"), 2);

    // An attribute that is present but empty means no action at all: the owner's action must not
    // step in, as it does when the attribute is absent.
    ASSERT_TRUE(LoadRoot("width='20' height='20' right_click_action=''"));
    clickInEveryWay();
    EXPECT_EQ(ownerRuns, 0);

    ASSERT_TRUE(LoadRoot("width='20' height='20'"));
    clickInEveryWay();
    EXPECT_EQ(ownerRuns, 2);
}

TEST_F(SkinWindowTest, SkinDescribesItselfWithTheOwnersDefines)
{
    window.GetDefines().SetAttribute("WHO", "Ada");
    // The second round shows that the define is still replaced on a reload and was not used up by
    // the first.
    for (int round = 0; round < 2; ++round)
    {
        // An unknown element does not lose its content: the cell inside it still gives the window
        // its size of 7x5.
        ASSERT_TRUE(Load("<UNKNOWN><CELL width='7' height='5'/></UNKNOWN>",
                         "name='Dark' author='$WHO$' comment='Plain' language_version='1.2'"));
        EXPECT_STREQ(window.GetAuthor(), "Ada");
    }

    EXPECT_STREQ(window.GetName(), "Dark");
    EXPECT_STREQ(window.GetComment(), "Plain");
    EXPECT_STREQ(window.GetLanguageVersion(), "1.2");
    EXPECT_STREQ(window.GetEngineVersion(), "1.9.1");
    EXPECT_EQ(window.GetSize(), C2DSize(7, 5));
    EXPECT_THAT(GetMessages(Core::MessageLevel::Info),
                testing::IsSupersetOf({"Pre-Parsing the model...", "Parsing the skin...", "Building widgets..."}));
}

TEST_F(SkinWindowTest, EachLoadLooksAgainForTheFilesThatAPictureMayHave)
{
    WriteImage("pic.png", CPicture({8, 6}, 0xFF000000 | red));
    const std::string picture = "<IMAGE image='pic.png'/>";
    ASSERT_TRUE(Load(picture));
    EXPECT_EQ(Capture().CountColor(red), 8 * 6);

    // A picture that failed to load stays failed in this process, but a mask that was not there is looked for again.
    WriteImage("pic_mask.png", CPicture({8, 6}, [](int x, int) { return x < 4 ? 0xFFFFFFFF : 0xFF000000; }));
    ASSERT_TRUE(Load(picture));
    // White in the mask keeps the picture and black hides it, so 4 of the 8 columns stay red over
    // 6 rows.
    EXPECT_EQ(Capture().CountColor(red), 4 * 6);
}

TEST_F(SkinWindowTest, ALoadReadsOnOneBudgetFromItsFirstPassToTheEndOfItsBuild)
{
    const auto seen = std::make_shared<CReadProbe::Seen>();
    window.RegisterCustomWidgetFactory("READ_PROBE", std::make_unique<CReadProbe>(seen));
    const std::string document = "<SKIN><READ_PROBE/></SKIN>";
    const Core::CFilePath path = folder.Write("probed.xml", document);
    // The probe notes how much the load has read so far. The first pass has read the document
    // once, and the build, which reads it again on the same account, sees twice its size.
    const std::optional<std::int64_t> once = static_cast<std::int64_t>(document.size());
    const std::optional<std::int64_t> twice = 2 * *once;

    // As an owner loads, with its own objects added between the passes, and without them.
    ASSERT_NE(window.PreParse(path.GetCString()), nullptr);
    EXPECT_FALSE(System::CFileLoad::IsLoading()) << "The thread keeps no load open between the passes";
    ASSERT_TRUE(window.Load(&host.GetWidget(), path.GetCString(), true));
    ASSERT_TRUE(window.Load(&host.GetWidget(), path.GetCString(), true));
    // The first pair comes from PreParse and the Load after it, the second from a Load that makes
    // both passes itself. The count starts anew for the second load; otherwise it would go on to
    // three and four times the size.
    EXPECT_THAT(*seen, ElementsAre(once, twice, once, twice));
}

TEST_F(SkinWindowTest, ModelSectionIsLinkedOnlyAtTheEndOfTheSkin)
{
    // Both links come too early to be resolved on the spot: 'c' is declared after the model
    // section and 'b' after the link that names it. Linking at the end of the skin lets the width
    // of 12 and the 1 of 'alive' arrive.
    ASSERT_TRUE(Load("<MODEL model_thread_refresh_time='30'><PARAM id='a' max='50'/><PARAM_LINK from='c.width' to='a'/>"
                     "<PARAM_LINK from='alive' to='b'/><PARAM id='b' max='1'/></MODEL>"
                     "<CELL id='c' width='12' height='8'/>"));

    EXPECT_EQ(Value("a"), 12);
    EXPECT_EQ(Value("b"), 1);
    EXPECT_EQ(GetModel().GetObjects().Find("model_thread")->GetInterface<Core::IRefreshTime>()->GetRefreshTime(), 30);
}

TEST_F(SkinWindowTest, PreParseNamesWhatTheSkinUsesAndBuildsNothing)
{
    const auto path = folder.Write("a.xml", "<SKIN right_click_action='menu'><PARAM_LINK from='x' to='y.max'/></SKIN>");
    const ISkinModelExposure* const used = window.PreParse(path.GetCString());

    ASSERT_NE(used, nullptr);
    EXPECT_TRUE(used->IsUsed("menu"));
    // The part behind the dot is taken off the name and kept as the kind of use, so 'y.max' is
    // found under 'y'.
    EXPECT_EQ(used->GetParamUsage("y"), Usage::Max);
    EXPECT_FALSE(used->IsUsed("zoom"));
    // The names are noted without creating objects, so an owner can ask what a skin uses before it
    // adds its own.
    EXPECT_THAT(ListNames(GetModel().GetObjects()), IsEmpty());

    // The load takes a different file from the one pre-parsed, so the names noted for that one
    // must not stand in for its own.
    ASSERT_TRUE(Load(savedParam));
    EXPECT_TRUE(Has("zoom")) << "Another file needs a first pass of its own";
    EXPECT_EQ(window.PreParse(folder.GetPath("missing.xml").GetCString()), nullptr);
}

TEST_F(SkinWindowTest, PreParseNotesEveryNameThatAnElementTakesFromTheModel)
{
    const std::vector<const char*> param{"param_id"};
    const std::vector<const char*> xyz{"x_param_id", "y_param_id", "z_param_id"};
    const std::vector<const char*> infos{"x_param_info_id", "y_param_info_id", "z_param_info_id"};
    const std::vector<const char*> curves{"x_curve_id", "y_curve_id"};
    // Lists which attributes of an element name an object of the model. The test builds one skin
    // from the whole table, so a new element that reads the model needs just a row here.
    const struct
    {
        const char* element;
        std::vector<const char*> attributes;
    } cases[] = {
        {"IMAGE_PARAM_BUTTON", param},
        {"IMAGE_PARAM_TOGGLE_SWITCH", param},
        {"INVISIBLE_PARAM_TOGGLE_SWITCH", param},
        {"IMAGE_PARAM_SLIDER", param},
        {"IMAGE_PARAM_METER", param},
        {"IMAGE_PARAM_LINEAR_METER", param},
        {"IMAGE_PARAM_KNOB", param},
        {"IMAGE_PARAM_MENU_BUTTON", param},
        {"INVISIBLE_PARAM_MENU_BUTTON", param},
        {"PARAM_TEXT", param},
        {"PARAM_TEXT_EDIT_BOX", param},
        {"INVISIBLE_PARAM_BUTTON", param},
        {"PARAM_TEXT_CONTROL", param},
        {"PARAM_TOOLTIP", param},
        {"TEXT", {"string_id"}},
        {"TEXT_FIELD", {"string_id"}},
        {"TEXT_EDIT_BOX", {"string_id"}},
        {"TOOLTIP", {"string_id"}},
        {"XYZ_PARAM_SCRATCH_PAD", xyz},
        {"XYZ_IMAGE_PARAM_JOYSTICK", xyz},
        {"XY_PARAM_PAD", xyz},
        {"XY_ZOOM_SELECT_PAD",
         {"x_param_id", "y_param_id", "x_zoom_param_id", "y_zoom_param_id", "x_offset_param_id", "y_offset_param_id"}},
        {"COLOR_SCALE", {"param_info_id"}},
        {"RULER", {"param_info_id"}},
        {"GRID", infos},
        {"GRID_3D", infos},
        {"CURVE_GRAPH", {"curve_id"}},
        {"CURVE_GRID", {"curve_id"}},
        {"CURVE_XSCALE", {"curve_id"}},
        {"CURVE_YSCALE", {"curve_id"}},
        {"XY_CURVES_GRAPH", curves},
        {"XY_CURVES_3D", curves},
        {"SURFACE_COLORMAP_2DPLOT", {"surface_id"}},
        {"COLOR_SURFACE_3D", {"surface_id"}},
        {"IMAGE_ACTION_BUTTON", {"action_id", "action"}},
        {"INVISIBLE_ACTION_BUTTON", {"action_id", "action"}},
    };
    // Each attribute names an object of its own: the element, an underscore and the attribute.
    const auto nameOf = [](const char* element, const char* attribute) {
        return std::string(element) + "_" + attribute;
    };
    // Three counter-checks go along. The first view keeps its viewpoint and so uses six transform
    // values, the second does not, and IMAGE takes no param_id, so 'no' must stay unused.
    std::string skin = "<SKIN><VIEW_3D id='v' persistent_viewpoint='true'/><VIEW_3D id='w'/><IMAGE param_id='no'/>";
    for (const auto& [element, attributes] : cases)
    {
        skin += std::string("<") + element;
        for (const char* attribute : attributes)
            skin += std::string(" ") + attribute + "='" + nameOf(element, attribute) + "'";
        skin += "/>";
    }
    const ISkinModelExposure* const used = window.PreParse(folder.Write("a.xml", skin + "</SKIN>").GetCString());

    ASSERT_NE(used, nullptr);
    for (const auto& [element, attributes] : cases)
    {
        for (const char* attribute : attributes)
            EXPECT_TRUE(used->IsUsed(nameOf(element, attribute).c_str())) << element << ' ' << attribute;
    }
    for (const char* axis : {"tx", "ty", "tz", "rx", "ry", "rz"})
    {
        EXPECT_TRUE(used->IsUsed((std::string("v.transform.") + axis).c_str())) << axis;
        EXPECT_FALSE(used->IsUsed((std::string("w.transform.") + axis).c_str())) << axis;
    }
    EXPECT_FALSE(used->IsUsed("no"));
}

TEST_F(SkinWindowTest, AWidgetMayShowAPropertyOfAWidgetThatComesAfterIt)
{
    WriteImage("pic.png", CPicture({4, 4}, 0xFFFF0000));
    // A widget's property becomes an object of the model only if some name in the skin asks for
    // it.
    ASSERT_TRUE(Load("<IMAGE id='k' image='pic.png' opacity='25%'/>"));
    EXPECT_FALSE(Has("k.opacity")) << "no element names it";

    // The text comes before the image whose opacity it shows. This works because the first pass
    // has noted the name before the image is built.
    ASSERT_TRUE(Load("<ROW><PARAM_TEXT param_id='k.opacity'/><IMAGE id='k' image='pic.png' opacity='25%'/></ROW>"));
    EXPECT_EQ(Value("k.opacity"), 0.25);
}

TEST_F(SkinWindowTest, FailedLoadsKeepTheStoredValuesAndLeaveTheWindowUsable)
{
    ASSERT_TRUE(Load(savedParam));
    Set("zoom", 7);

    // The same unknown name is reached through a link and through a widget. Either way there must
    // be exactly two messages, and no object may stay in the model.
    for (const std::string& unknownName : {brokenLink, std::string("<IMAGE_PARAM_KNOB param_id='nope'/>")})
    {
        EXPECT_FALSE(Load(savedParam + unknownName));
        EXPECT_THAT(GetErrors(), ElementsAre("nope: Unknown identifier (object does not exist).",
                                             "Fatal error: skin parsing failed"));
        EXPECT_FALSE(window.IsLoaded());
        EXPECT_FALSE(window.IsCreated());
        EXPECT_THAT(ListNames(GetModel().GetObjects()), IsEmpty());
    }

    EXPECT_FALSE(LoadDocument("<SKIN>" + savedParam + "<ROW><CELL>"));
    EXPECT_FALSE(LoadDocument("<SKIN><VIEW_3D width='10' height='10'>"));
    // The skin before this one broke off inside an open 3D view. If that view were still current,
    // the grid would find a parent there and this load would pass.
    EXPECT_FALSE(Load("<GRID_3D/>")) << "the view of the unfinished skin is gone";
    EXPECT_THAT(GetErrors(), testing::Contains("Cannot create 3D Object outside of a 3D Viewer"));
    // A well-formed document is refused, too, if its root is not a SKIN.
    EXPECT_FALSE(LoadDocument("<MODEL/>"));
    EXPECT_FALSE(Load("", "right_click_action='nope'"));

    ASSERT_TRUE(Load(savedParam));
    // The value is 7 and not the default of 1, so none of the failed loads above has overwritten
    // or dropped the stored state.
    EXPECT_EQ(Value("zoom"), 7);
}

TEST_F(SkinWindowTest, LoadWithoutAParentDropsTheOwnersObjects)
{
    // The owner adds its object before it loads. The load fails for want of a parent, yet it still
    // clears the model, so an owner that tries again has to add its objects again.
    GetModel().AddAction("menu", std::make_unique<DataModel::Objects::CAction>());

    EXPECT_FALSE(window.Load(nullptr, folder.Write("a.xml", "<SKIN/>").GetCString(), true));
    EXPECT_FALSE(Has("menu"));
}

TEST_F(SkinWindowTest, ReportFollowsTheWorstMessageAndTheFlagsOfTheSkin)
{
    const std::string warning = "<PERSISTENT_OBJECTS object_ids='ghost'/>";
    // Stands before the loads so that it is there for each box they open. All the boxes of this
    // test gather in it in their order.
    const CMessageBoxAnswer answer;
    window.SetShowReport(true);

    EXPECT_FALSE(Load(savedParam + brokenLink));
    EXPECT_TRUE(Load(warning));
    EXPECT_TRUE(Load(warning, "show_warnings='false'"));
    EXPECT_TRUE(Load("", "show_info='true'"));
    // The first pass of the next skin reports as the defaults say, not as the skin before it asked.
    EXPECT_TRUE(window.PreParse(folder.Write("plain.xml", "<SKIN><UNKNOWN/></SKIN>").GetCString()));

    const auto& boxes = answer.GetSeen();
    // Five reports were possible and three are shown: an error, a warning and an info box. The
    // skin that turns warnings off stays silent, and so does the last first pass.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].caption, "Skin Parsing Error");
    // Icons of the system are shared, so asking for the same one again gives the same handle and
    // comparing handles is enough.
    EXPECT_EQ(boxes[0].icon, LoadIcon(nullptr, IDI_ERROR));
    EXPECT_EQ(boxes[0].owner, host.GetHandle());
    EXPECT_THAT(boxes[0].text, HasSubstr("nope: Unknown identifier"));
    EXPECT_EQ(boxes[1].caption, "Skin Parsing Warning");
    EXPECT_EQ(boxes[1].icon, LoadIcon(nullptr, IDI_WARNING));
    EXPECT_EQ(boxes[2].caption, "Skin Parsing Info");
    EXPECT_EQ(boxes[2].icon, LoadIcon(nullptr, IDI_INFORMATION));
}

TEST_F(SkinWindowTest, ALoadShowsOneBoxThatSaysEachMessageOnceWhetherItsOwnerPreParsedItOrNot)
{
    // A warning of the first pass, which the build logs again; with an error of the build, or of the first pass.
    const std::string script = "<SCRIPT src='a.js'/>";
    const std::string warning = "SCRIPT: current engine does not supports scripts.";
    const std::string failed = "Fatal error: skin parsing failed";
    // The flag tells whether the first pass already fails. It does not look names up, so an
    // unknown 'nope' fails in the build, while a bad formula, a link without a target and broken
    // XML fail at once.
    const struct
    {
        std::string content;
        bool firstPassSucceeds;
        const char* caption;
        std::vector<std::string> messages;
    } cases[] = {
        {script, true, "Skin Parsing Warning", {warning}},
        {script + savedParam + brokenLink, true, "Skin Parsing Error", {warning, "nope: Unknown identifier", failed}},
        {script + "<REPEAT count='2px'/>", false, "Skin Parsing Error", {warning, "is an invalid formula", failed}},
        {script + savedParam + "<PARAM_LINK from='zoom'/>",
         false,
         "Skin Parsing Error",
         {warning, "PARAM_LINK: invalid link, missing to attribute."}},
        {script + "<TEXT value='open/>", false, "Skin Parsing Error", {warning, "Fatal error line", failed}},
    };
    window.SetShowReport(true);
    for (const bool ownerPreParses : {true, false})
    {
        for (const auto& [content, firstPassSucceeds, caption, messages] : cases)
        {
            SCOPED_TRACE(testing::Message() << content << (ownerPreParses ? ", pre-parsed by its owner" : ""));
            // A new one for each case, so that the count of boxes starts from zero.
            const CMessageBoxAnswer answer;
            Unload();
            const auto path = folder.Write("skin.xml", "<SKIN>" + content + "</SKIN>");
            if (ownerPreParses)
            {
                ASSERT_EQ(window.PreParse(path.GetCString()) != nullptr, firstPassSucceeds);
            }
            // An owner whose PreParse failed has nothing to load and stops there, so the one box
            // must then come from PreParse itself.
            if (!ownerPreParses || firstPassSucceeds)
                window.Load(&host.GetWidget(), path.GetCString(), true);
            // Serves the queue before counting, so that a second box that was merely posted would
            // be seen as well.
            PumpMessages();

            const auto& boxes = answer.GetSeen();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].caption, caption);
            const std::string& text = boxes[0].text;
            for (const std::string& message : messages)
            {
                const auto first = text.find(message);
                EXPECT_NE(first, std::string::npos) << message << " in " << text;
                // The second search starts one character on and so finds a repeat. If the message
                // is missing, first + 1 wraps round to 0 and this search comes back empty as well,
                // which leaves the failure to the check above.
                EXPECT_EQ(text.find(message, first + 1), std::string::npos) << message << " twice in " << text;
            }
        }
    }
}

TEST_F(SkinWindowTest, ASkinThatWasRefusedLeavesNothingOfItsOwnToTheNext)
{
    // Builds 20000 patterns, from '*r*0*' to '*r*19999*', each with several wildcards and
    // therefore slow to try.
    std::string patterns = "*r*0*";
    for (int index = 1; index < 20'000; ++index)
        patterns += ";*r*" + std::to_string(index) + "*";
    EXPECT_FALSE(Load("<PERSISTENT_OBJECTS object_ids='" + patterns + "'/>"));
    EXPECT_THAT(GetErrors(), testing::Contains(HasSubstr("too many name patterns")));
    // Each of these asks whether four names of its companions are used, which every pattern would be tried against.
    std::string params;
    for (int index = 0; index < 200; ++index)
        params += "<PARAM id='p" + std::to_string(index) + "' persistent='true'/>";
    // Had the refused patterns stayed behind, 200 parameters with 4 names each would mean 16
    // million matches, and this load would be slow or refused.
    EXPECT_TRUE(Load(params));

    EXPECT_FALSE(Load(brokenLink, "refresh_priority='high'"));
    ASSERT_TRUE(Load(savedParam));
    // The refused skin asked for high priority. The next one asks for nothing and must get the
    // default, low.
    EXPECT_EQ(window.GetSkinUI().GetRefreshPriority(), ERefreshPriority::Low);
}

TEST_F(SkinWindowTest, WindowMayBeDeletedWhileItsReportIsOpen)
{
    auto doomed = std::make_unique<CGUISkinWindow>();
    // The box runs its own message loop inside Load, so the window is destroyed while its own Load
    // is still on the stack. After the box closes, Load may no longer touch the window and returns
    // false, although the skin itself has no error.
    const CModalAnswer answer("Skin Parsing Info", [&](HWND box) {
        doomed.reset();
        // Posted and not sent, so that the box closes after this callback has returned.
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    });

    const auto path = folder.Write("a.xml", "<SKIN show_info='true'/>");
    EXPECT_FALSE(doomed->Load(&host.GetWidget(), path.GetCString(), true));
    EXPECT_EQ(doomed, nullptr);
}

TEST_F(SkinWindowTest, StateTravelsWithOrWithoutALoadedSkin)
{
    ASSERT_TRUE(Load(savedParam));
    Set("zoom", 7);
    const std::string stored = ToXml(window);
    EXPECT_THAT(stored, HasSubstr(R"(version="2")"));

    Unload();
    // An unloaded window still writes the state of its last skin, in the same text as before.
    EXPECT_EQ(ToXml(window), stored);

    // A state without any content is accepted and clears the kept values, so the next load starts
    // from the default of 1.
    EXPECT_TRUE(FromXml("<R/>", window));
    ASSERT_TRUE(Load(savedParam));
    EXPECT_EQ(Value("zoom"), 1);

    EXPECT_TRUE(FromXml(stored, window));
    EXPECT_EQ(Value("zoom"), 7);

    // Unloading keeps 3 for the next load. The state given to the empty window must replace it, so
    // 7 comes back and not 3.
    Set("zoom", 3);
    Unload();
    EXPECT_TRUE(FromXml(stored, window));
    ASSERT_TRUE(Load(savedParam));
    EXPECT_EQ(Value("zoom"), 7);
}

TEST_F(SkinWindowTest, ASaveOnAnyThreadHoldsTheValuesAsTheWindowsThreadLastSawThem)
{
    ASSERT_TRUE(Load(savedParam));
    Set("zoom", 4);
    std::string saved;
    // Joining at once makes the save complete before the text is read, so the two threads do not
    // share it at the same time.
    std::jthread([&] { saved = ToXml(window); }).join();
    EXPECT_THAT(saved, HasSubstr(R"(name="zoom" value="4")"));

    // A persistent value that changes on another thread, as an object of the plug-in's may: the window's thread
    // takes it in once it serves its queue.
    std::jthread([this] { Set("zoom", 6); }).join();
    PumpMessages();
    EXPECT_THAT(ToXml(window), HasSubstr(R"(name="zoom" value="6")"));
}

TEST_F(SkinWindowTest, APluginThreadMayChangeAPersistentValueWhileTheSkinIsRestoredAndRebuilt)
{
    // An object of the plug-in's among the skin's persistent ones, which the plug-in changes on its own thread while
    // this one gives the skin states, which takes its listeners off and on, and builds and tears down the skin.
    auto& shared = Create<ICaptureParam, DataModel::Objects::CMTCaptureParam>("shared", RealInfo(0, 100000, 0));
    const std::string skin = "<PERSISTENT_OBJECTS object_ids='shared'/>";
    ASSERT_TRUE(Load(skin));
    const std::string stored = ToXml(window);

    std::atomic<bool> changing{true};
    // It changes the value a thousand times a second, many times within each round. Without a rest it takes the
    // object's lock again before the window's thread wakes for it, and floods that thread's queue, so that a round
    // could take seconds on a busy machine.
    std::jthread plugin([&] {
        // Runs from 1 to 100000 and starts over: 99999 % 100000 + 1 is 100000, and 100000 % 100000
        // + 1 is 1. The value thus stays within the parameter's range and is not 0.
        for (int value = 1; changing; value = value % 100000 + 1)
        {
            shared.SetValue(value);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    for (int round = 0; round < 60; ++round)
    {
        EXPECT_TRUE(FromXml(stored, window));
        PumpMessages();
        // Rounds 9, 19 and so on up to 59 rebuild the skin, six times in all. The other rounds
        // just restore the state, which is the quicker operation.
        if (round % 10 == 9)
        {
            ASSERT_TRUE(Load(skin));
        }
    }
    // The thread is stopped and joined before the last value is set, or it could overwrite 12345.
    // The check then shows that the skin still listens after all the rounds.
    changing = false;
    plugin.join();

    shared.SetValue(12345);
    PumpMessages();
    EXPECT_THAT(ToXml(window), HasSubstr(R"(name="shared" value="12345")"));
}

TEST_F(SkinWindowTest, OnlyAGestureThatChangesAPersistentValueIsAnUndoStep)
{
    Use({"passing"});
    ASSERT_TRUE(Load(savedParam + "<PARAM id='pan' max='10' persistent='true'/><PARAM id='passing' max='10'/>"));
    Serialization::CIncrementalHistoryManager history(&window);
    // Stores the state before any gesture, which gives the first undo a state to return to.
    history.Store();
    window.SetHistoryManager(&history);
    CEventCounter stateChanges(window.GetStateChangedEvents());

    // Three changes that must not count: a persistent value set without a capture, a gesture on a
    // value that is not persistent, and a state restored during a capture. The restore also takes
    // zoom from 2 back to 1.
    Set("zoom", 2);
    Gesture("passing", 5);
    window.GetSkinUI().BeginCapture();
    FromXml("<R/>", window);
    window.GetSkinUI().EndCapture();
    EXPECT_EQ(stateChanges.GetCount(), 0);
    EXPECT_FALSE(history.CanUndo());

    Gesture("pan", 4);
    Gesture("zoom", 6);
    EXPECT_EQ(stateChanges.GetCount(), 2);

    // Takes back the last of two steps: zoom falls from 6 to 1, while pan keeps the 4 of the step
    // before.
    history.Undo();
    EXPECT_EQ(Value("zoom"), 1);
    EXPECT_EQ(Value("pan"), 4);

    Unload();
    // The redo meets a window without a skin. Its state is held there and takes effect with the
    // next load, which brings zoom to 6.
    history.Redo();
    ASSERT_TRUE(Load(savedParam + "<PARAM id='pan' max='10' persistent='true'/>"));
    EXPECT_EQ(Value("zoom"), 6);
    EXPECT_EQ(Value("pan"), 4);
}

TEST_F(SkinWindowTest, DraggingAControlOfAPersistentValueIsOneUndoStepThatOutlivesTheWindow)
{
    WriteImage("knob.png", CPicture({8, 24}, 0xFF000000 | red));
    // Two knobs side by side, below an empty cell, so that ten pixels up cover their whole range.
    const auto knob = [](const char* id) {
        return std::string("<COLUMN><CELL height='30'/><IMAGE_PARAM_KNOB param_id='") + id +
               "' image='knob.png' images_count='3' pixel_range='10'/></COLUMN>";
    };
    const std::string skin =
        savedParam + "<PARAM id='passing' max='10'/><ROW>" + knob("zoom") + knob("passing") + "</ROW>";
    ASSERT_TRUE(Load(skin));
    Serialization::CIncrementalHistoryManager history(&window);
    history.Store();
    window.SetHistoryManager(&history);
    CEventCounter stateChanges(window.GetStateChangedEvents());
    CEventCounter entries(history.GetStoredEvent());

    Drag({12, 34}, {12, 24});
    EXPECT_EQ(Value("passing"), 10);
    EXPECT_EQ(stateChanges.GetCount(), 0);
    EXPECT_EQ(entries.GetCount(), 0);

    // Starts at 1, so ten pixels up would go past the end and the value stops at the maximum of
    // 10. However many moves the drag takes, it makes one step.
    Drag({4, 34}, {4, 24});
    EXPECT_EQ(Value("zoom"), 10);
    EXPECT_EQ(stateChanges.GetCount(), 1);
    EXPECT_EQ(entries.GetCount(), 1);

    window.SetHistoryManager(nullptr);
    // The reload tells the two apart: zoom, which is persistent, keeps its 10, while passing
    // starts from 0 again.
    ASSERT_TRUE(Load(skin));
    EXPECT_EQ(Value("zoom"), 10);
    EXPECT_EQ(Value("passing"), 0);
}

TEST_F(SkinWindowTest, ModelChangesOfAnyThreadAreAnnouncedOnTheWindowsOnceForAll)
{
    CEventCounter changes(window.GetModelChangedEvents());
    // Three reasons to announce a change pile up before the queue is served: this call, the Set
    // below and a call on another thread. None is announced on the spot, and together they give
    // one event on the window's thread.
    window.GetModelChangeListener().Execute();
    ASSERT_TRUE(Load(savedParam));

    Set("zoom", 2);
    std::jthread([this] { window.GetModelChangeListener().Execute(); }).join();
    EXPECT_EQ(changes.GetCount(), 0);

    PumpMessages();
    EXPECT_EQ(changes.TakeCount(), 1);

    // A persistent parameter of the plug-in's, which its host automates on a thread of its own faster than this
    // thread serves its queue.
    auto& automated = Create<ICaptureParam, DataModel::Objects::CMTCaptureParam>("automated", RealInfo(0, 5000, 0));
    ASSERT_TRUE(Load("<PERSISTENT_OBJECTS object_ids='automated'/>"));
    std::jthread([&automated] {
        for (int value = 1; value <= 5000; ++value)
            automated.SetValue(value);
    }).join();
    PumpMessages();
    EXPECT_EQ(changes.GetCount(), 1);
    EXPECT_THAT(ToXml(window), HasSubstr(R"(name="automated" value="5000")"));
}

TEST_F(SkinWindowTest, TheWindowsThreadKeepsServingItsWorkAndTimersWhileAnotherThreadChangesAValueNonstop)
{
    auto& automated = Create<ICaptureParam, DataModel::Objects::CMTCaptureParam>("automated", RealInfo(0, 100000, 0));
    for (const char* priority : {"refresh_priority='low'", "refresh_priority='normal'", "refresh_priority='high'"})
    {
        SCOPED_TRACE(priority);
        ASSERT_TRUE(Load("<PERSISTENT_OBJECTS object_ids='automated'/>", priority));
        // Lies outside the parameter's range, so it cannot be taken for a value that was really
        // announced.
        std::atomic<double> announced = -1;
        // Declared after the value that its callback writes, so it is destroyed first at the end
        // of the round.
        const Core::CCallbackHelper announcements =
            window.GetModelChangedEvents().Subscribe([&] { announced = automated.GetValue(); });

        std::atomic<bool> changing{true};
        std::atomic<int> written = 0;
        std::jthread plugin([&] {
            for (int value = 1; changing; value = value % 100000 + 1)
            {
                // The value is set before it is noted, so once the thread has been joined, the
                // note holds the last value the parameter was given.
                automated.SetValue(value);
                written = value;
            }
        });
        bool posted = false;
        bool ticked = false;
        // Two ways in are tried while the other thread keeps writing: the window's own invoker and
        // the one of the skin, which depends on a timer. Changes that crowded out either would
        // leave its flag false until the time limit.
        window.GetThreadInvoker().InvokeAsync([&] { posted = true; });
        GetModel().GetThreadInvoker().InvokeAsync([&] { ticked = true; }); // At a tick of the skin's timer.
        EXPECT_TRUE(ServeUntil([&] { return posted && ticked; }));

        changing = false;
        plugin.join();
        const std::string last = R"(name="automated" value=")" + std::to_string(written) + '"';
        // The writer has stopped, so the last value is final. Both paths must catch up with it,
        // the announcement and the saved state, and neither may stay at an earlier value.
        EXPECT_TRUE(ServeUntil([&] { return announced == written && ToXml(window).find(last) != std::string::npos; }))
            << "announced " << announced << " of " << written << ", saved " << ToXml(window);
    }
}

TEST_F(SkinWindowTest, ChangesOfAnotherThreadArriveWhileTheTimersOfASkinAtHighPriorityOutlastTheirPeriod)
{
    // A busy skin whose threaded timers always have a tick waiting in the queue, so that the window's own timers never
    // get their turn.
    auto& automated = Create<ICaptureParam, DataModel::Objects::CMTCaptureParam>("automated", RealInfo(0, 100, 0));
    ASSERT_TRUE(Load("<PERSISTENT_OBJECTS object_ids='automated'/>", "refresh_priority='high'"));
    std::atomic<double> announced = -1;
    const Core::CCallbackHelper announcements =
        window.GetModelChangedEvents().Subscribe([&] { announced = automated.GetValue(); });
    std::atomic<int> ticks = 0;
    // Each tick works for 15 ms while the period is 10 ms, so the next tick is due before the
    // current one ends.
    System::CScopedTimer busy(GetModel().GetTimerProvider(), 10, [&] {
        ++ticks;
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    });
    // Waits for four ticks, so that the overload is under way before the first change is made.
    ASSERT_TRUE(ServeUntil([&] { return ticks > 3; }));

    for (const double value : {1, 2, 3})
    {
        // One change at a time, each on a thread that has ended before the check. No later change
        // can come to the rescue, so every single one has to arrive by itself.
        std::jthread([&] { automated.SetValue(value); }).join();
        const std::string saved = R"(name="automated" value=")" + std::to_string(static_cast<int>(value)) + '"';
        EXPECT_TRUE(ServeUntil([&] { return announced == value && ToXml(window).find(saved) != std::string::npos; }))
            << "announced " << announced << " of " << value << ", saved " << ToXml(window);
    }
}

TEST_F(SkinWindowTest, TimersAndInvocationsRunOnTheWindowsThreadAtEveryPriority)
{
    const std::pair<const char*, ERefreshPriority> cases[] = {{"refresh_priority='high'", ERefreshPriority::High},
                                                              {"", ERefreshPriority::Low}, // Each skin its own.
                                                              {"refresh_priority='low'", ERefreshPriority::Low},
                                                              {"refresh_priority='normal'", ERefreshPriority::Normal}};
    bool ranAfterUnloading = false;
    for (const auto& [attributes, priority] : cases)
    {
        ASSERT_TRUE(Load("", attributes));
        EXPECT_EQ(window.GetSkinUI().GetRefreshPriority(), priority) << attributes;

        std::atomic<DWORD> thread = 0;
        // Notes which thread runs the call. Ids of running threads are not 0, so 0 can stand for
        // 'has not run yet'.
        GetModel().GetThreadInvoker().InvokeAsync([&] { thread = GetCurrentThreadId(); });
        ASSERT_TRUE(PumpUntil([&] { return thread != 0; })) << attributes;
        EXPECT_EQ(thread, GetCurrentThreadId());
        EXPECT_FALSE(ranAfterUnloading);

        // Left in the queue on purpose. The next round loads another skin before it serves
        // messages, and its check then shows that the call was dropped with the old skin.
        GetModel().GetThreadInvoker().InvokeAsync([&] { ranAfterUnloading = true; });
    }
}

TEST_F(SkinWindowTest, OpacityFadesTheHostsWindowForAsLongAsTheSkinIsLoaded)
{
    Use({"window.opacity"});
    ASSERT_TRUE(Load("", "window.opacity='50%'"));
    EXPECT_EQ(Value("window.opacity"), 0.5);
    // The alpha values fit a line from 35 to 255: 35 + 0.5 * 220 = 145, and 35 at an opacity of 0,
    // so the host does not vanish entirely.
    EXPECT_EQ(GetHostAlpha(), 145);

    CEventCounter changes(Get<ICaptureParam>("window.opacity").GetValueChangedEventProvider());
    Set("window.opacity", 1);
    // Full opacity takes the layered style off the host again and does not just set an alpha of
    // 255.
    EXPECT_EQ(GetHostAlpha(), std::nullopt);
    window.SetWindowOpacity(0);
    // Applies the same opacity again and must not count as a change: the two events belong to the
    // Set and to SetWindowOpacity.
    window.ReapplyOpacity();
    EXPECT_EQ(GetHostAlpha(), 35);
    EXPECT_EQ(changes.GetCount(), 2);

    Unload();
    EXPECT_EQ(GetHostAlpha(), std::nullopt);
    EXPECT_FALSE(Load(brokenLink, "window.opacity='0.2'"));
    // The failed skin asked for 20%, yet the host must not stay faded without a skin.
    EXPECT_EQ(GetHostAlpha(), std::nullopt);
}

TEST_F(SkinWindowTest, LoadedIsAnnouncedToTheSkinAndTheOwner)
{
    CEventCounter changes(window.GetLoadedEvents());
    ASSERT_TRUE(Load("<PARAM id='seen' max='1'/><PARAM_LINK from='window.loaded' to='seen'/>"));
    EXPECT_EQ(Value("seen"), 1);
    EXPECT_EQ(changes.TakeCount(), 1);

    EXPECT_FALSE(Load(brokenLink));
    // A load that fails is announced as well, because the skin that was loaded before is gone.
    EXPECT_EQ(changes.TakeCount(), 1);
}

TEST_F(SkinWindowTest, LayoutKeepsTheVisibilityThatTheOwnerHasChosen)
{
    const auto path = folder.Write("a.xml", "<SKIN><CELL id='c' width='12' height='8'/></SKIN>");
    ISkinModelExposure* const usedNames = window.PreParse(path.GetCString());
    ASSERT_TRUE(usedNames);
    // The skin itself does not name the cell's width, so without this there would be no such
    // object for the Set below. It has to come between the two passes, when the names are known
    // but nothing is built yet.
    usedNames->AddUsedName("c.width");
    ASSERT_TRUE(window.Load(&host.GetWidget(), path.GetCString(), false));
    // Lets the layout finish while the window is hidden, which must not make it appear.
    PumpMessages();
    EXPECT_FALSE(window.IsVisible());

    window.SetVisible(true);
    // A new width forces another layout, this time with the window shown. The size must follow to
    // 30x8 and the window stay visible.
    Set("c.width", 30);
    PumpMessages();
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(window.GetSize(), C2DSize(30, 8));
}

} // namespace
} // namespace Nuvrel::AppEngine
