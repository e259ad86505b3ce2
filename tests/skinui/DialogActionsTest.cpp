/*
 * Runs the skin actions that open a message box or a file dialog, with an answer object in place
 * of the user. Such an object has to exist before Show is called; it gives the prepared answer and
 * records what the dialog was asked to display. The tests then read the parameters and strings of
 * the skin to see what the answer changed.
 */
#include "support/SkinEngine/IncrementAction.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/DialogAnswers.h"
#include "support/skinui/SkinFixture.h"

#include <gmock/gmock.h>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;

class DialogActionsTest : public CSkinFixture
{
protected:
    DialogActionsTest()
    {
        Use({"show", "path", "runs", "answer"});
        window.RegisterCustomActionFactory("Increment", std::make_unique<CIncrementActionFactory>());
    }

    testing::AssertionResult LoadAction(const std::string& attributes)
    {
        // The answer starts at 9, which no button gives, so any written result can be told from
        // it. The minimum of -1 leaves room for a box that is closed without a button. `runs`
        // counts how often the action of a button was executed.
        return Load("<ACTION id='show' " + attributes +
                    "/><STRING id='path' default='none'/><PARAM id='answer' min='-1' max='9' default='9'/>"
                    "<PARAM id='runs' max='9'/><ACTION id='count' type='Increment' param_id='runs'/>");
    }

    // Looked up anew for each call, because every load makes a new action.
    void Show() { Get<IConstAction>("show").Execute(); }

    // There is no button2, and this gap ends the row: button3 is not shown, and its unknown action
    // `nope` does not make the load fail.
    const std::string question = "type='DisplayMessageBox' title='Sure?' message='Think.' result_param_id='answer' "
                                 "button0='Yes' button1='No' button3='Never' button1_action_id='count' "
                                 "button3_action_id='nope' ";
    const std::string chooser = "type='DisplayFileOpenDialog' file_path_string_id='path' file_types='*.png;*.bmp'";
};

TEST_F(DialogActionsTest, MessageBoxShowsWhatItsElementSays)
{
    // LoadIcon without a module returns the shared system icon, so comparing handles is enough. No
    // style means no icon.
    const std::pair<const char*, HICON> styles[] = {{"", nullptr},
                                                    {"style='info'", LoadIcon(nullptr, IDI_INFORMATION)},
                                                    {"style='warning'", LoadIcon(nullptr, IDI_WARNING)},
                                                    {"style='error'", LoadIcon(nullptr, IDI_ERROR)}};
    for (const auto& [style, icon] : styles)
    {
        ASSERT_TRUE(LoadAction(question + style));
        const CMessageBoxAnswer answer;
        Show();

        ASSERT_EQ(answer.GetSeen().size(), 1u);
        const CSeenMessageBox& box = answer.GetSeen()[0];
        EXPECT_EQ(box.caption, "Sure?");
        EXPECT_EQ(box.text, "Think.");
        EXPECT_THAT(box.buttons, ElementsAre("Yes", "No"));
        EXPECT_EQ(box.icon, icon) << style;
        EXPECT_EQ(box.owner, host.GetHandle());
    }
}

TEST_F(DialogActionsTest, AnswerIsWrittenAsOneGestureAndRunsItsAction)
{
    const struct
    {
        const char* attributes;
        int pressed;
        double answer;
        // Button 1 is the one with a working action. Closing the box gives -1 and runs nothing,
        // unless close_button names a button: button1 then counts like a press, and button3 gives
        // 3 although it is not shown.
        double runs;
    } cases[] = {{"", 0, 0, 0},
                 {"", 1, 1, 1},
                 {"", CMessageBoxAnswer::close, -1, 0},
                 {"close_button='button1'", CMessageBoxAnswer::close, 1, 1},
                 {"close_button='button3'", CMessageBoxAnswer::close, 3, 0}};
    for (const auto& [attributes, pressed, result, runs] : cases)
    {
        ASSERT_TRUE(LoadAction(question + attributes));
        // Attached after the load, since the parameter belongs to the skin just loaded. One end of
        // a capture means that the result was written as a single gesture.
        CEventCounter gestures(Get<ICaptureParam>("answer").GetCaptureEndEventProvider());
        const CMessageBoxAnswer answer(pressed);
        Show();

        EXPECT_EQ(Value("answer"), result) << attributes;
        EXPECT_EQ(Value("runs"), runs) << attributes;
        EXPECT_EQ(gestures.GetCount(), 1);
    }
}

TEST_F(DialogActionsTest, FileDialogWritesOnlyAConfirmedPath)
{
    ASSERT_TRUE(LoadAction(chooser));
    {
        // Lives in its own block, so that it is gone before the second answer is set up.
        const CFileDialogAnswer cancel;
        Show();
        EXPECT_EQ(Text("path"), "none");
    }

    const std::string picture = folder.Write("picture.png", "").GetCString();
    const CFileDialogAnswer answer(picture);
    Show();

    EXPECT_EQ(Text("path"), picture);
    ASSERT_EQ(answer.GetSeen().size(), 1u);
    EXPECT_THAT(answer.GetSeen()[0].filter, testing::StartsWith("Files"));
    EXPECT_EQ(answer.GetSeen()[0].owner, host.GetHandle());
}

TEST_F(DialogActionsTest, ObjectsOfTheWrongKindAreReported)
{
    // The identifiers exist but name another kind of object, which is reported differently from an
    // identifier that is missing.
    const std::pair<const char*, const char*> cases[] = {
        {"type='DisplayFileOpenDialog' file_path_string_id='runs'", "runs: Unknown writable string"},
        {"type='DisplayMessageBox' button0='Go' button0_action_id='runs'", "runs: Unknown action"},
        {"type='DisplayMessageBox' result_param_id='path'", "path: Unknown writable parameter"}};
    for (const auto& [attributes, error] : cases)
    {
        EXPECT_FALSE(LoadAction(attributes));
        EXPECT_THAT(GetErrors(), Contains(std::string(error) + " identifier (wrong object type)."));
    }
}

TEST_F(DialogActionsTest, SkinMayBeUnloadedWhileADialogIsOpen)
{
    // Button 1 has an action to run, and the file dialog has a path to write, so both dialogs
    // return with work to do after the objects it concerns have been unloaded.
    const CMessageBoxAnswer boxAnswer(1);
    const CFileDialogAnswer fileAnswer(folder.Write("picture.png", "").GetCString());
    for (const std::string& action : {question, chooser})
    {
        ASSERT_TRUE(LoadAction(action));
        // Queued before the dialog opens. As nothing else runs queued calls before the check, an
        // unloaded window after Show means that the skin went away during Show.
        window.GetThreadInvoker().InvokeAsync([this] { Unload(); });
        Show();
        EXPECT_FALSE(window.IsLoaded());
    }
}

} // namespace
} // namespace Nuvrel::AppEngine
