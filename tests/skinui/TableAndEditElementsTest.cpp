#include "support/skinui/SkinFixture.h"

#include <gmock/gmock.h>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using Core::C2DSize;
using testing::Contains;
using testing::IsEmpty;

class TableAndEditElementsTest : public CSkinFixture
{
};

TEST_F(TableAndEditElementsTest, TableRowsLineUpTheirColumnsAndReadTheirHeight)
{
    const auto table = [](const std::string& tableAttributes, const std::string& rowHeight) {
        return "<TABLE " + tableAttributes + "><TABLE_ROW height='" + rowHeight +
               "'><CELL width='10' height='5'/><CELL width='20' height='5'/></TABLE_ROW>"
               "<TABLE_ROW><CELL width='15' height='8'/></TABLE_ROW></TABLE>";
    };
    const struct
    {
        std::string tableAttributes;
        std::string rowHeight;
        C2DSize size;
    } cases[] = {
        {"", "", {35, 13}},
        {"", "30", {35, 38}},
        {"", "%", {35, 13}},
        {"", "3O", {35, 13}},
        {"spacing='4' v_spacing='0'", "", {39, 13}},
        {"spacing='4' h_spacing='1'", "", {36, 17}},
        {"margin='2'", "", {39, 17}},
    };
    for (const auto& [tableAttributes, rowHeight, size] : cases)
    {
        ASSERT_TRUE(Load(table(tableAttributes, rowHeight))) << tableAttributes << rowHeight;
        EXPECT_EQ(window.GetSize(), size) << tableAttributes << " height " << rowHeight;
    }

    ASSERT_TRUE(Load("<TABLE height='40'><TABLE_ROW height='50%'><CELL width='10' height='5'/></TABLE_ROW>"
                     "<TABLE_ROW><CELL width='10' height='5'/></TABLE_ROW></TABLE>"));
    EXPECT_EQ(window.GetSize(), C2DSize(10, 40));

    EXPECT_FALSE(Load("<TABLE_ROW/>"));
    EXPECT_THAT(GetErrors(), Contains("Cannot TABLE_ROW element outside a TABLE element."));
}

TEST_F(TableAndEditElementsTest, AnEditBoxHasAWindowOfItsOwnAndADefaultSize)
{
    ASSERT_TRUE(Load("<STRING id='name' default='abc'/><PARAM id='p' max='10'/><COLUMN>"
                     "<TEXT_EDIT_BOX string_id='name'/><PARAM_TEXT_EDIT_BOX param_id='p' width='40' height='16'/>"
                     "</COLUMN>"));
    EXPECT_EQ(window.GetSize(), C2DSize(100, 36));
    const HWND stringBox = FindWindowAt({50, 10});
    const HWND paramBox = FindWindowAt({20, 28});
    EXPECT_NE(stringBox, paramBox);
    char text[16] = {};
    GetWindowTextA(stringBox, text, sizeof text);
    EXPECT_STREQ(text, "abc");
}

/// The tooltip windows of this thread.
int CountTooltipWindows()
{
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM counter) {
            char className[32] = {};
            GetClassNameA(window, className, sizeof className);
            if (lstrcmpiA(className, "tooltips_class32") == 0)
                ++*reinterpret_cast<int*>(counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST_F(TableAndEditElementsTest, ATooltipJoinsTheWidgetAroundItAndGoesWithTheSkin)
{
    ASSERT_TRUE(Load("<PARAM id='p' max='1'/><ROW><INVISIBLE_PARAM_BUTTON param_id='p' width='10' height='10'>"
                     "<TOOLTIP text='Gain' tip_style='balloon' delay_ms='10'/></INVISIBLE_PARAM_BUTTON>"
                     "<CELL width='5' height='10'/></ROW>"));
    EXPECT_EQ(window.GetSize(), C2DSize(15, 10)) << "it takes no room";
    EXPECT_THAT(GetWarnings(), IsEmpty());
    EXPECT_EQ(CountTooltipWindows(), 1);

    Unload();
    EXPECT_EQ(CountTooltipWindows(), 0) << "the tooltip goes with its skin";
}

} // namespace
} // namespace Nuvrel::AppEngine
