/*
 * Loads small skins written as XML strings and checks the laid-out size, the real Win32 windows
 * and the values behind them, for tables, edit boxes and tooltips. Expected sizes are worked out
 * by hand from the cells in the markup. Edit boxes are driven through window messages, and what
 * they commit is read back from the skin's string or parameter. Tooltips are found by listing the
 * thread's windows, then asked for their text, colours, times and font. A later Load within a test
 * replaces the skin of the one before, so cases in a loop do not add up.
 */
#include "SkinEngine/SkinLimits.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "support/datamodel/ParamInfos.h"
#include "support/gui/Keyboard.h"
#include "support/gui/MessagePump.h"
#include "support/skinui/SkinFixture.h"

#include <gmock/gmock.h>

#include <commctrl.h>

#include <chrono>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using Core::C2DSize;
using DataModel::Objects::CCaptureParam;
using DataModel::Objects::CCaptureString;
using testing::Contains;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class TableAndEditElementsTest : public CSkinFixture
{
};

// Column widths are shared between the rows: the first is the wider of 10 and 15, the second is
// 20, which gives 35. Row heights add up, 5 + 8 = 13, unless a row names a height of its own.
TEST_F(TableAndEditElementsTest, TableRowsLineUpTheirColumnsAndReadTheirHeight)
{
    // Only the first row gets the height under test. The second row keeps its cell's 8, so a
    // height of 30 must give 30 + 8 = 38.
    const auto table = [](const std::string& tableAttributes, const std::string& rowHeight) {
        return "<TABLE " + tableAttributes + "><TABLE_ROW height='" + rowHeight +
               "'><CELL width='10' height='5'/><CELL width='20' height='5'/></TABLE_ROW>"
               "<TABLE_ROW><CELL width='15' height='8'/></TABLE_ROW></TABLE>";
    };
    // A height without leading digits ("%" or "px") counts as none given. Digits are read up to
    // the first other character, so "3O", with a letter O, is 3 and gives 3 + 8 = 11. The specific
    // spacing wins over the general one: spacing 4 with h_spacing 1 adds 1 to the width and 4 to
    // the height. A margin of 2 applies to both sides, so it adds 4 each way.
    const struct
    {
        std::string tableAttributes;
        std::string rowHeight;
        C2DSize size;
    } cases[] = {
        {"", "", {35, 13}},
        {"", "30", {35, 38}},
        {"", "30px", {35, 38}},
        {"", "%", {35, 13}},
        {"", "px", {35, 13}},
        {"", "3O", {35, 11}},
        {"spacing='4' v_spacing='0'", "", {39, 13}},
        {"spacing='4' h_spacing='1'", "", {36, 17}},
        {"margin='2'", "", {39, 17}},
    };
    for (const auto& [tableAttributes, rowHeight, size] : cases)
    {
        ASSERT_TRUE(Load(table(tableAttributes, rowHeight))) << tableAttributes << rowHeight;
        EXPECT_EQ(window.GetSize(), size) << tableAttributes << " height " << rowHeight;
    }

    // The table's own height wins over the sum of its rows, and a row height in percent must not
    // push the table past those 40 pixels.
    ASSERT_TRUE(Load("<TABLE height='40'><TABLE_ROW height='50%'><CELL width='10' height='5'/></TABLE_ROW>"
                     "<TABLE_ROW><CELL width='10' height='5'/></TABLE_ROW></TABLE>"));
    EXPECT_EQ(window.GetSize(), C2DSize(10, 40));

    // A table publishes the layout of its cell.
    Use({"t.h_margin", "t.display"});
    ASSERT_TRUE(Load("<ROW><TABLE id='t'><TABLE_ROW><CELL width='10' height='5'/></TABLE_ROW></TABLE>"
                     "<CELL width='5' height='5'/></ROW>"));
    EXPECT_EQ(window.GetSize(), C2DSize(15, 5));
    // The margin counts on the left and on the right: 10 + 2 * 2 + 5 = 19. Changing it lays out
    // the loaded skin again without another Load.
    Set("t.h_margin", 2);
    EXPECT_EQ(window.GetSize(), C2DSize(19, 5));
    // A table that is not displayed gives up its room in the row, margin included, so only the
    // neighbouring cell's 5 remains.
    Set("t.display", 0);
    EXPECT_EQ(window.GetSize(), C2DSize(5, 5));

    EXPECT_FALSE(Load("<TABLE_ROW/>"));
    EXPECT_THAT(GetErrors(), Contains("Cannot TABLE_ROW element outside a TABLE element."));
}

// The string box gives no size and takes 100 by 20. With the 16 of the parameter box below it the
// column is 36 high. The points probed later, y = 10 and y = 28, are the vertical middles of the
// two boxes.
TEST_F(TableAndEditElementsTest, AnEditBoxHasAWindowOfItsOwnAndADefaultSize)
{
    ASSERT_TRUE(Load("<STRING id='name' default='abc'/><PARAM id='p' max='10'/><COLUMN>"
                     "<TEXT_EDIT_BOX string_id='name'/><PARAM_TEXT_EDIT_BOX param_id='p' width='40' height='16'/>"
                     "</COLUMN>"));
    EXPECT_EQ(window.GetSize(), C2DSize(100, 36));
    const HWND stringBox = FindWindowAt({50, 10});
    const HWND paramBox = FindWindowAt({50, 28});
    EXPECT_NE(stringBox, paramBox);
    char text[16] = {};
    GetWindowTextA(stringBox, text, sizeof text);
    EXPECT_STREQ(text, "abc");

    SetFocus(paramBox);
    // Selecting the whole text first makes the typed character replace it. Otherwise the 7 would
    // be added to the number already shown.
    SendMessageA(paramBox, EM_SETSEL, 0, -1);
    TypeText(paramBox, "7");
    EXPECT_TRUE(window.GetSkinUI().IsCaptured()) << "a focused box holds the skin's gesture";
    PressKey(paramBox, VK_RETURN);
    EXPECT_EQ(Value("p"), 7);
    // Taking the focus away must end the gesture. Return alone is not what is checked here, as the
    // box may still have the focus after it.
    SetFocus(nullptr);
    EXPECT_FALSE(window.GetSkinUI().IsCaptured());
}

TEST_F(TableAndEditElementsTest, AnEditBoxTakesItsEdgesColoursAndCommitModeFromItsElement)
{
    constexpr ARGB red = 0xFF0000;
    constexpr ARGB green = 0x00FF00;
    // The last row shows which spellings count: "no" and "yes" are not read as booleans, so the
    // edges stay and typing does not commit, as in the first row. Without background_edit_color
    // the colour behind the text is that of the background.
    const struct
    {
        const char* attributes;
        bool edges;
        bool commitsWhileTyping;
        ARGB behindText;
    } cases[] = {
        {"background_color='#FF0000'", true, false, red},
        {"background_color='#FF0000' background_edit_color='#00FF00' show_edges='false' change_on_type='true'", false,
         true, green},
        {"background_color='#FF0000' show_edges='no' change_on_type='yes'", true, false, red},
    };
    for (const auto& [attributes, edges, commitsWhileTyping, behindText] : cases)
    {
        ASSERT_TRUE(
            Load(std::string("<STRING id='name' default='abc'/><TEXT_EDIT_BOX string_id='name' ") + attributes + "/>"))
            << attributes;
        const HWND box = FindWindowAt({50, 10});
        EXPECT_EQ((GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0, edges) << attributes;
        // Inside the edges: the background, the text, and the colour behind the text.
        const CPicture inside = Capture().Crop({3, 3, 94, 14});
        // The crop leaves out 3 pixels on each side of the 100 by 20 box, enough to keep the edges
        // out of the count. More than half of the remaining 94 * 14 = 1316 pixels, so over 658,
        // must be background, even where a green strip lies behind the text.
        EXPECT_GT(inside.CountColor(red), 94 * 14 / 2) << attributes;
        EXPECT_EQ(inside.CountColor(green) > 0, behindText == green) << attributes;
        // White would mean that the control painted some part with the usual window colour and not
        // with the colours of its element.
        EXPECT_EQ(inside.CountColor(0xFFFFFF), 0) << attributes;

        SetFocus(box);
        SendMessageA(box, EM_SETSEL, 0, -1);
        TypeText(box, "x");
        // Read before Return is pressed: the string is already "x" only if the box commits on each
        // change. After Return both kinds must have it.
        EXPECT_EQ(Text("name") == std::string("x"), commitsWhileTyping) << attributes;
        EXPECT_TRUE(window.GetSkinUI().IsCaptured()) << "a focused box holds the skin's gesture";
        PressKey(box, VK_RETURN);
        EXPECT_EQ(Text("name"), "x") << attributes;
        SetFocus(nullptr);
        EXPECT_FALSE(window.GetSkinUI().IsCaptured());
    }
}

/// The tooltip windows of this thread.
std::vector<HWND> FindTooltipWindows()
{
    std::vector<HWND> windows;
    // Tooltips are top-level windows, so listing the thread's non-child windows finds them. The
    // callback can capture nothing, as it has to convert to a plain function pointer, so the
    // vector travels through the LPARAM. Returning TRUE keeps the listing going to the last
    // window.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            // The class name looked for has 16 characters. A longer name cut to fit the buffer
            // still has 31 and cannot match by accident.
            char className[32] = {};
            GetClassNameA(window, className, sizeof className);
            if (lstrcmpiA(className, "tooltips_class32") == 0)
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

int CountTooltipWindows()
{
    return static_cast<int>(FindTooltipWindows().size());
}

/// The text of the one tool of a tooltip window.
std::string GetTipText(HWND tooltipWindow)
{
    char text[80] = {};
    TOOLINFOA tool{};
    // The control rejects a structure size it does not know. The V2 size leaves out the last
    // field, which older versions of the common controls lack.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.lpszText = text;
    // Index 0 asks for the first tool, and the control copies its text into the buffer set above.
    // The fallback text makes a tooltip without a tool stand out in a failed comparison, where an
    // empty string could pass for an empty tip.
    if (!SendMessageA(tooltipWindow, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool)))
        return "(no tool)";
    return text;
}

/// The texts of this thread's tooltips, in no set order.
std::vector<std::string> GetTipTexts()
{
    std::vector<std::string> texts;
    for (const HWND tooltipWindow : FindTooltipWindows())
        texts.push_back(GetTipText(tooltipWindow));
    return texts;
}

TEST_F(TableAndEditElementsTest, ATooltipJoinsTheWidgetAroundItAndGoesWithTheSkin)
{
    ASSERT_TRUE(
        Load("<PARAM id='p' max='1'/><ROW><INVISIBLE_PARAM_BUTTON param_id='p' width='10' height='10'>"
             "<TOOLTIP text='Gain' tip_style='balloon' delay_ms='10' background_color='#102030' "
             "text_color='#405060' font_height='25'/></INVISIBLE_PARAM_BUTTON><CELL width='5' height='10'/></ROW>"));
    EXPECT_EQ(window.GetSize(), C2DSize(15, 10)) << "it takes no room";
    EXPECT_THAT(GetWarnings(), IsEmpty());
    const std::vector<HWND> tips = FindTooltipWindows();
    ASSERT_EQ(tips.size(), 1u);

    // What the element sets reaches the window, which exists only once the widget around it does.
    const auto ask = [tip = tips[0]](UINT message, WPARAM parameter = 0) {
        return static_cast<int>(SendMessageA(tip, message, parameter, 0));
    };
    // Windows keeps colours as blue, green, red from the high byte down, so #102030 comes back as
    // 0x302010.
    EXPECT_EQ(ask(TTM_GETTIPBKCOLOR), 0x302010);
    EXPECT_EQ(ask(TTM_GETTIPTEXTCOLOR), 0x605040);
    EXPECT_EQ(ask(TTM_GETDELAYTIME, TTDT_INITIAL), 10);
    // The system derives this time from the double-click time, ten times its length, so the
    // expected value follows the settings of the machine.
    EXPECT_EQ(ask(TTM_GETDELAYTIME, TTDT_AUTOPOP), 10 * static_cast<int>(GetDoubleClickTime()))
        << "a time that is not given stays the system's";
    LOGFONTA font{};
    ASSERT_NE(GetObjectA(reinterpret_cast<HFONT>(SendMessageA(tips[0], WM_GETFONT, 0, 0)), sizeof font, &font), 0);
    EXPECT_EQ(font.lfHeight, 25) << "the system's tooltip font, changed as the element says";

    // The windows are counted right after the unload, with no messages pumped in between, so they
    // must be destroyed by then.
    Unload();
    EXPECT_EQ(CountTooltipWindows(), 0) << "the tooltip goes with its skin";
}

TEST_F(TableAndEditElementsTest, TooltipsShowAStringOrTheValueOfAParameter)
{
    auto& hint = Create<ICaptureString, CCaptureString>("hint", "Drag to change");
    auto& gain = Create<ICaptureParam, CCaptureParam>("gain", RealInfo(0, 100, 25));
    ASSERT_TRUE(Load(
        "<ROW><CELL width='10' height='10'><TOOLTIP string_id='hint' tip_style='balloon'/></CELL>"
        "<CELL width='10' height='10'><PARAM_TOOLTIP param_id='gain' value_format='.1' content='{value} dB'/></CELL>"
        "<CELL width='10' height='10'><TOOLTIP text='Fixed'/></CELL></ROW>"));
    EXPECT_THAT(GetWarnings(), IsEmpty());
    EXPECT_THAT(GetTipTexts(), UnorderedElementsAre("Drag to change", "25.0 dB", "Fixed"));

    // The new values reach the open tooltips only once messages are pumped; without the pump the
    // old texts could still be read. The format ".1" keeps one decimal, so 42 shows as "42.0 dB".
    hint.SetValue("Click to reset");
    gain.SetValue(42);
    PumpMessages();
    EXPECT_THAT(GetTipTexts(), UnorderedElementsAre("Click to reset", "42.0 dB", "Fixed")) << "open tips follow";

    // A named object must exist and be of the right kind, as for any widget.
    for (const char* skin :
         {"<CELL><PARAM_TOOLTIP param_id='nothing'/></CELL>", "<CELL><PARAM_TOOLTIP param_id='hint'/></CELL>",
          "<CELL><TOOLTIP string_id='nothing'/></CELL>", "<CELL><PARAM_TOOLTIP/></CELL>"})
        EXPECT_FALSE(Load(skin)) << skin;
    // Also covers the refused skins above: none of them may leave a tooltip window behind.
    Unload();
    EXPECT_EQ(CountTooltipWindows(), 0);
}

TEST_F(TableAndEditElementsTest, ASkinOfAsManyEditBoxesAsItMayHaveClosesAtOnce)
{
    // The host's window thread waits for the closing. Each box goes back to the placeholder's text as its skin goes,
    // which used to send every box through all of its siblings: five seconds for these boxes, and twenty for 511.
    std::string boxes;
    // Counting from 1 makes one box fewer than MaxWindows. The boxes share a single string and are
    // one pixel high, which keeps the column short.
    for (int index = 1; index < Limits::MaxWindows; ++index)
        boxes += "<TEXT_EDIT_BOX string_id='name' width='20' height='1'/>";
    ASSERT_TRUE(Load("<STRING id='name' default='abc'/><COLUMN>" + boxes + "</COLUMN>"));

    // Only the closing is timed, not the loading. The steady clock does not jump when the system
    // time is changed.
    const auto start = std::chrono::steady_clock::now();
    Unload();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

} // namespace
} // namespace Nuvrel::AppEngine
