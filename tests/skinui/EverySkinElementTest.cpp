/*
 * Loads one skin that holds every element listed in the skin element families, runs its menu, and
 * checks that unloading gives back its windows, threads and font. The fixture first provides the
 * curve, surface, axis ranges, picture, font file and action type that the skin names, since the
 * skin refers to them by id or file name. Two counters ask Windows for the current windows and
 * threads, and the test compares their results before and after a hundred loads, so they must be
 * read at the same stage of the skin's life.
 */
#include "skinui/factory/SkinElement.h"
#include "support/SkinEngine/IncrementAction.h"
#include "support/graphics/RenamedFont.h"
#include "support/gui/Keyboard.h"
#include "support/skinui/SkinFixture.h"
#include "support/widgets/PlotSources.h"

#include <gmock/gmock.h>

#include <tlhelp32.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <ranges>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using testing::IsEmpty;

/// The windows of this thread, top-level and child.
int CountThreadWindows()
{
    int count = 0;
    // This call yields top-level windows alone, hence the inner enumeration. Both callbacks are
    // lambdas without captures, as the API takes plain function pointers, so the address of the
    // total travels in the LPARAM.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM counter) {
            auto& total = *reinterpret_cast<int*>(counter);
            ++total;
            // EnumChildWindows also visits the children of children, so one call for each
            // top-level window counts the whole tree. Returning TRUE keeps either enumeration
            // going; FALSE would end it early and give too low a count.
            EnumChildWindows(
                window, [](HWND, LPARAM inner) { return ++*reinterpret_cast<int*>(inner), TRUE; }, counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

/// The threads of this process, the system's own included.
int CountProcessThreads()
{
    // A thread snapshot covers the whole system whatever process id is passed, which is why the
    // loop compares the owner of each entry.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{};
    // Thread32First fails unless the size is filled in, and the count would then stay 0.
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;
    CloseHandle(snapshot);
    return count;
}

class EverySkinElementTest : public CSkinFixture
{
protected:
    void SetUp() override
    {
        // The ids given here are the ones that the skin's attributes use, such as curve_id='rise'
        // and x_param_info_id='x'. Renaming one means changing the skin text too.
        Create<ICaptureCurve, CTestCurve>("rise", [](double x) { return x; });
        Create<ICaptureSurface, CTestSurface>("flat", [](double, double) { return 0.5; });
        for (const char* axis : {"x", "y", "z"})
            ProvideWithInfo(axis, ranges.emplace_back(RealInfo(0, 1, 0)));
        WriteImage("pic.png", CPicture({8, 16}, 0xFFFF0000));
        folder.Write("skin.ttf", font.file);
        // Has to come before the load, because the skin's two actions are of the type 'Increment'.
        window.RegisterCustomActionFactory("Increment", std::make_unique<CIncrementActionFactory>());
    }
    // The members below are destroyed before those of the base fixture, so the skin is unloaded
    // here, while the parameters it refers to still exist. It also covers a test that an ASSERT
    // ended early.
    void TearDown() override { Unload(); }

    // A deque leaves its elements in place as it grows at the end, so the reference passed on for
    // "x" stays valid when "y" and "z" are added.
    std::deque<DataModel::Objects::CCaptureParam> ranges;
    const CRenamedFont font;
};

TEST_F(EverySkinElementTest, ASkinOfEveryElementLoadsCleanlyRunsItsMenuAndLeavesNothingBehind)
{
    // "menu" is named by the root alone, so only the first pass's note of it has the action created. At this priority
    // the skin's timers run on a thread of their own.
    const std::string skinAttributes = "margin='4' right_click_action='menu' refresh_priority='high'";
    // A new element in the families must be added to this text, or the check below reports it as
    // lacking. The two actions count into different parameters, so that a press of a button could
    // not be mistaken for a run of the menu.
    const std::string skin =
        "<LOAD_FONT file='skin.ttf'/><PARAM id='p' max='1'/><PARAM id='clicks' max='1000'/>"
        "<STRING id='s' default='text'/><ACTION id='menu' type='Increment' param_id='clicks'/>"
        "<ACTION id='press' type='Increment' param_id='p'/><COLUMN>"
        "<ROW><IMAGE image='pic.png'/><IMAGE_GROUP_BOX image='pic.png' width='10' height='10'/>"
        "<IMAGE_PARAM_BUTTON param_id='p' image='pic.png'/><INVISIBLE_PARAM_BUTTON param_id='p' width='4'/>"
        "<IMAGE_PARAM_TOGGLE_SWITCH param_id='p' image='pic.png'/>"
        "<INVISIBLE_PARAM_TOGGLE_SWITCH param_id='p' width='4' height='4'/>"
        "<IMAGE_PARAM_MENU_BUTTON param_id='p' image='pic.png'/>"
        "<INVISIBLE_PARAM_MENU_BUTTON param_id='p' width='4' height='4'/>"
        "<IMAGE_ACTION_BUTTON action_id='press' image='pic.png'/>"
        "<INVISIBLE_ACTION_BUTTON action_id='press' width='4' height='4'/></ROW>"
        "<ROW><IMAGE_PARAM_KNOB param_id='p' image='pic.png'/><IMAGE_PARAM_SLIDER param_id='p' image='pic.png' "
        "thumb_image='pic.png'/><IMAGE_PARAM_METER param_id='p' image='pic.png'/>"
        "<IMAGE_PARAM_LINEAR_METER param_id='p' image='pic.png'/>"
        "<XYZ_PARAM_SCRATCH_PAD x_param_id='p' width='10' height='10'/>"
        "<XYZ_IMAGE_PARAM_JOYSTICK x_param_id='p' thumb_image='pic.png' width='20' height='20'/>"
        "<XY_PARAM_PAD x_param_id='p' width='10' height='10'/>"
        "<XY_ZOOM_SELECT_PAD x_param_id='p' width='10' height='10'/></ROW>"
        "<ROW><CURVE_GRAPH curve_id='rise' width='20' height='20'/>"
        "<XY_CURVES_GRAPH x_curve_id='rise' y_curve_id='rise' width='20' height='20'/>"
        "<SURFACE_COLORMAP_2DPLOT surface_id='flat' width='20' height='20'/>"
        "<GRID x_param_info_id='x' width='20' height='20'/><CURVE_GRID curve_id='rise' width='20' height='20'/>"
        "<RULER param_info_id='x' width='40'/><CURVE_XSCALE curve_id='rise' width='40' height='12'/>"
        "<CURVE_YSCALE curve_id='rise' width='20' height='40'/>"
        "<COLOR_SCALE param_info_id='x' width='20' height='5'/></ROW>"
        "<TABLE><TABLE_ROW><TEXT value='a'/><PARAM_TEXT param_id='p'/><PARAM_TEXT_CONTROL param_id='p'/>"
        "<TEXT_FIELD string_id='s'/></TABLE_ROW><TABLE_ROW height='20'><TEXT_EDIT_BOX string_id='s'/>"
        "<PARAM_TEXT_EDIT_BOX param_id='p'/></TABLE_ROW></TABLE>"
        "<IMAGE image='pic.png'><TOOLTIP text='tip'/></IMAGE><IMAGE image='pic.png'><TOOLTIP string_id='s'/>"
        "<PARAM_TOOLTIP param_id='p'/></IMAGE>"
        "<LAYER_STACK><CELL width='5' height='5'/><CELL width='3' height='3'/></LAYER_STACK>"
        "<COLLECTION id='list' count='2'><ROW><TEXT value='$item_id$'/><INVISIBLE_PARAM_BUTTON param_id='p' "
        "width='4' height='4'/></ROW></COLLECTION>"
        "<VIEW_3D width='40' height='40'><COLOR_SURFACE_3D surface_id='flat'><GRID_3D x_param_info_id='x' "
        "y_param_info_id='y' z_param_info_id='z'/></COLOR_SURFACE_3D>"
        "<XY_CURVES_3D x_curve_id='rise' y_curve_id='rise'/></VIEW_3D>"
        "</COLUMN>";
    // The character after the name must be a space, a slash or a closing bracket, so that a longer
    // name does not pass for a shorter one: for GRID, "<GRID_3D" is passed over because '_'
    // follows, while "<GRID x_param_info_id" counts.
    const auto isInSkin = [&skin](const std::string& name) {
        for (std::size_t tag = skin.find('<' + name); tag != skin.npos; tag = skin.find('<' + name, tag + 1))
        {
            if (std::strchr(" />", skin[tag + 1 + name.size()]))
                return true;
        }
        return false;
    };
    for (const CSkinElement& element : GetSkinElementFamilies() | std::views::join)
        EXPECT_TRUE(isInSkin(element.name)) << "the skin lacks " << element.name;

    ASSERT_TRUE(Load(skin, skinAttributes));
    EXPECT_THAT(GetWarnings(), IsEmpty());
    // The first pass reads only what names model objects, and passes over the rest.
    const std::vector<std::string> infos = GetMessages(Core::MessageLevel::Info);
    // Messages before this one belong to the first pass and may speak of unknown tags. The
    // assertion below matters: without the message the remaining range would be empty, and the
    // check for unknown tags would pass on nothing.
    const auto building = std::find(infos.begin(), infos.end(), "Parsing the skin...");
    ASSERT_NE(building, infos.end());
    EXPECT_THAT(std::vector(building, infos.end()), testing::Not(testing::Contains(testing::HasSubstr("unknown tag"))));

    // On the margin, where no widget lies, a right click and a left click with Control run the menu.
    Click({1, 1}, CMouse::EButton::Right);
    // A plain left click must not run the menu: of the three clicks here, two are expected to
    // count.
    Click({1, 1});
    {
        const CHeldKeys control{GUI::EModifier::Control};
        Click({1, 1});
    }
    EXPECT_EQ(Value("clicks"), 2);
    EXPECT_TRUE(HasFontFamily(font.family.c_str()));
    // Read while the skin is loaded, so that it includes the timer thread; after unloading exactly
    // one thread fewer is expected.
    const int threadsWhileLoaded = CountProcessThreads();

    Unload();
    // The baselines are taken after one full load and unload, so whatever is created once and kept
    // for the process is already in them, and the rounds below show only what grows with each
    // load.
    const int windowsBefore = CountThreadWindows();
    const int threadsBefore = CountProcessThreads();
    EXPECT_EQ(threadsBefore, threadsWhileLoaded - 1);
    // Repetition makes a small leak plain: one window left by each round would put the count 100
    // above the baseline.
    for (int round = 0; round < 100; ++round)
    {
        ASSERT_TRUE(Load(skin, skinAttributes)) << round;
        Unload();
    }
    EXPECT_EQ(CountThreadWindows(), windowsBefore);
    EXPECT_EQ(CountProcessThreads(), threadsBefore);
    // The font was loaded 101 times in all, and one load without its release would be enough to
    // keep the family known.
    EXPECT_FALSE(HasFontFamily(font.family.c_str()));
}

} // namespace
} // namespace Nuvrel::AppEngine
