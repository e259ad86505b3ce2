#include "gui/dialogs/FileDialog.h"

#include "foundation/system/Files.h"
#include "gui/toplevel/FrameWindow.h"
#include "support/foundation/TempFolder.h"
#include "support/gui/DialogAnswers.h"

#include <gtest/gtest.h>

namespace Nuvrel::GUI::Dialogs
{
namespace
{

using namespace std::string_literals;
using Testing::CFileDialogAnswer;
using Testing::CMessageBoxAnswer;

/// Shows nothing, but lets a test look at what the system would be given.
class CInspectedDialog final : public CFileDialog
{
public:
    void Inspect(std::function<void(const OPENFILENAMEA&)> check)
    {
        inspector = std::move(check);
        EXPECT_FALSE(Show(nullptr));
        EXPECT_FALSE(inspector) << "The dialog was not run.";
    }

private:
    bool RunDialog(OPENFILENAMEA& request) override
    {
        std::exchange(inspector, nullptr)(request);
        return false;
    }

    std::function<void(const OPENFILENAMEA&)> inspector;
};

TEST(FileDialogTest, SettingsReachTheSystemAndCanBeTakenBack)
{
    CInspectedDialog dialog;
    dialog.SetFolder("C:/a//b");
    dialog.SetFileName("C:/a//b.preset");
    dialog.SetTitle("Title");
    dialog.SetDefaultExtension("preset");
    dialog.AddFilter("Presets", "*.preset");
    dialog.AddFilter("All", "*");
    dialog.SetFilterIndex(1);
    dialog.SetAddToRecent(false);
    dialog.SetShowReadOnly(true);
    dialog.SetFileMustExist(false);
    dialog.Inspect([](const OPENFILENAMEA& request) {
        const std::string filters = "Presets\0*.preset\0All\0*\0\0"s;
        EXPECT_EQ(std::string(request.lpstrFilter, filters.size()), filters);
        EXPECT_EQ(request.nFilterIndex, 2u);
        EXPECT_STREQ(request.lpstrInitialDir, "C:\\a\\b");
        EXPECT_STREQ(request.lpstrFile, "C:\\a\\b.preset");
        EXPECT_STREQ(request.lpstrTitle, "Title");
        EXPECT_STREQ(request.lpstrDefExt, "preset");
        EXPECT_EQ(request.Flags, DWORD{OFN_DONTADDTORECENT});
    });

    dialog.SetFolder(nullptr);
    dialog.SetFileName(nullptr);
    dialog.SetTitle(nullptr);
    dialog.SetDefaultExtension(nullptr);
    dialog.ClearFilters();
    dialog.Inspect([](const OPENFILENAMEA& request) {
        EXPECT_STREQ(request.lpstrFile, "");
        EXPECT_FALSE(request.lpstrFilter || request.lpstrInitialDir || request.lpstrTitle || request.lpstrDefExt);
    });
}

TEST(FileDialogTest, OverlongNameIsCutAndTerminated)
{
    CInspectedDialog dialog;
    dialog.SetFileName(std::string(600, 'x'));

    dialog.Inspect([](const OPENFILENAMEA& request) {
        EXPECT_EQ(std::string(request.lpstrFile, request.nMaxFile), std::string(519, 'x') + '\0');
        EXPECT_EQ(request.Flags, DWORD{OFN_HIDEREADONLY | OFN_FILEMUSTEXIST});
    });
}

/// The system's dialogs leave the process in the chosen folder, which could then not be removed.
class SystemFileDialogTest : public testing::Test
{
protected:
    SystemFileDialogTest()
    {
        GetCurrentDirectoryA(MAX_PATH, startFolder);
        System::SaveFile(existing, "x");
    }

    ~SystemFileDialogTest() override { SetCurrentDirectoryA(startFolder); }

    char startFolder[MAX_PATH] = {};
    Testing::CTempFolder folder;
    const Core::CFilePath existing = folder.GetPath() / "old.preset";
};

TEST_F(SystemFileDialogTest, OpenDialogGivesTheChosenFileOrNothing)
{
    CFrameWindow window;
    ASSERT_TRUE(window.Create(nullptr));
    CFileOpenDialog dialog;
    dialog.SetTitle("Load");
    dialog.SetFolder(folder.GetPath());
    dialog.SetFileName("offered");
    dialog.AddFilter("Presets", "*.preset");
    {
        const CFileDialogAnswer answer("old.preset");
        EXPECT_EQ(dialog.Show(window.GetContentWidget()), existing);
        EXPECT_EQ(answer.GetSeen().at(0).owner, window.GetHandle());
    }

    const CFileDialogAnswer cancel;
    EXPECT_FALSE(dialog.Show(nullptr));
    EXPECT_EQ(cancel.GetSeen().at(0).title, "Load");
    EXPECT_EQ(cancel.GetSeen().at(0).fileName, "offered");
    EXPECT_EQ(cancel.GetSeen().at(0).filter, "Presets");
}

TEST_F(SystemFileDialogTest, SaveDialogAsksOnlyBeforeReplacingAFile)
{
    CFileSaveDialog dialog;
    dialog.SetFolder(folder.GetPath());
    dialog.SetDefaultExtension("preset");
    const CMessageBoxAnswer yes(0);
    {
        const CFileDialogAnswer answer("new");
        EXPECT_EQ(dialog.Show(nullptr), folder.GetPath() / "new.preset");
        EXPECT_TRUE(yes.GetSeen().empty());
    }

    const CFileDialogAnswer answer("old");
    EXPECT_EQ(dialog.Show(nullptr), existing);
    EXPECT_EQ(yes.GetSeen().size(), 1u);
}

} // namespace
} // namespace Nuvrel::GUI::Dialogs
