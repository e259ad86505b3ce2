#include "gui/dialogs/CustomMessageBox.h"
#include "gui/dialogs/MessageBoxes.h"
#include "gui/handles/NativeHandles.h"
#include "gui/toplevel/FrameWindow.h"
#include "support/gui/DialogAnswers.h"

#include <gmock/gmock.h>

namespace Nuvrel::GUI
{
namespace
{

using Testing::CMessageBoxAnswer;
using Testing::CModalAnswer;
using testing::ElementsAre;

TEST(MessageBoxTest, EachSeverityShowsItsIconInBothKindsOfBox)
{
    const struct
    {
        decltype(ShowErrorMessageBox)* show;
        EMessageSeverity severity;
        HICON icon;
    } cases[] = {{ShowInformationMessageBox, EMessageSeverity::Information, LoadIcon(nullptr, IDI_INFORMATION)},
                 {ShowWarningMessageBox, EMessageSeverity::Warning, LoadIcon(nullptr, IDI_WARNING)},
                 {ShowErrorMessageBox, EMessageSeverity::Error, LoadIcon(nullptr, IDI_ERROR)}};
    CFrameWindow owner;
    ASSERT_TRUE(owner.Create(nullptr));

    for (const auto& [show, severity, icon] : cases)
    {
        const CMessageBoxAnswer answer;
        EXPECT_EQ(show(owner.GetHandle(), "Text", "Caption"), IDOK);
        EXPECT_EQ(ShowCustomMessageBox({owner.GetHandle(), "Text", "Caption", {}, severity}), 0);

        ASSERT_EQ(answer.GetSeen().size(), 2u);
        for (const Testing::CSeenMessageBox& box : answer.GetSeen())
        {
            EXPECT_EQ(box.owner, owner.GetHandle());
            EXPECT_EQ(box.text, "Text");
            EXPECT_EQ(box.caption, "Caption");
            EXPECT_EQ(box.icon, icon);
            EXPECT_THAT(box.buttons, ElementsAre("OK"));
        }
    }
}

TEST(MessageBoxTest, CustomBoxShowsFourLabelsOnOneLineEachAndTellsWhichWasChosen)
{
    for (const int button : {0, 2, 3, CMessageBoxAnswer::close})
    {
        const CMessageBoxAnswer answer(button);

        EXPECT_EQ(ShowCustomMessageBox({.buttonLabels = {"A", "two\nlines", "", "D", "E", "F"}}),
                  button == CMessageBoxAnswer::close ? noMessageBoxButton : button);
        ASSERT_EQ(answer.GetSeen().size(), 1u);
        EXPECT_THAT(answer.GetSeen()[0].buttons, ElementsAre("A", "two lines", "", "D"));
        EXPECT_EQ(answer.GetSeen()[0].icon, nullptr);
    }
}

TEST(MessageBoxTest, CustomLabelsShareALimitedLength)
{
    const CMessageBoxAnswer answer;
    const std::string longLabel(255, 'x');

    ShowCustomMessageBox({.buttonLabels = {longLabel, "Second", "Third"}});

    EXPECT_THAT(answer.GetSeen().at(0).buttons, ElementsAre(longLabel, "Sec"));
}

TEST(MessageBoxTest, CustomBoxIsAnsweredFromTheKeyboard)
{
    const std::pair<std::vector<UINT>, int> cases[] = {
        {{VK_RETURN}, 0}, {{VK_TAB, VK_RETURN}, 1}, {{VK_ESCAPE}, noMessageBoxButton}};

    for (const auto& [keys, expected] : cases)
    {
        const CModalAnswer typist("Keys", [&keys](HWND box) {
            for (const UINT key : keys)
            {
                PostMessageA(box, WM_KEYDOWN, key, 0);
            }
        });
        EXPECT_EQ(ShowCustomMessageBox({.caption = "Keys", .buttonLabels = {"Yes", "No"}}), expected);
    }
}

TEST(MessageBoxTest, CustomBoxKeepsItsButtonsOnTheScreenUnderAnEndlessText)
{
    const CModalAnswer inspector("Long", [](HWND box) {
        const HWND button = FindWindowExA(box, nullptr, "Button", nullptr);
        const C2DRectangle area = GetHandleScreenRect(button);
        EXPECT_EQ(C2DRectangle::Intersection(area, GetHandleScreenRect(box)), area);
        EXPECT_LE(area.GetBottom(), GetSystemMetrics(SM_CYSCREEN));
        PostMessageA(box, WM_CLOSE, 0, 0);
    });

    ShowCustomMessageBox({.text = std::string(500, '\n') + "The end", .caption = "Long"});
}

} // namespace
} // namespace Nuvrel::GUI
