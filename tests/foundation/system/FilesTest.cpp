/*
 * Exercises file, folder, directory-walking, module and shell functions and checks both what they
 * return and what they leave on disk. Most file cases build a temporary folder, act on paths
 * inside it, and some end by listing it, so that a stray helper file fails the test as surely as a
 * wrong result. The folder and shell cases first construct a fake environment, whose settings the
 * functions under test pick up and whose records the test reads back. That object therefore has to
 * exist before the first call and outlive the last one.
 */
#include "foundation/system/Files.h"
#include "foundation/system/DirectoryWalker.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Shell.h"
#include "support/foundation/FakeEnvironment.h"

#include <gmock/gmock.h>

namespace Nuvrel::System
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Begins with First(), so it gives the full list even when the walker was already partway through,
// and it leaves the walker at its end. Each name is copied into a string before Next() moves on.
std::vector<std::string> Walk(CDirectoryWalker& walker)
{
    std::vector<std::string> names;
    for (walker.First(); !walker.IsEnd(); walker.Next())
    {
        names.emplace_back(walker.GetCurrent());
    }
    return names;
}

TEST(Files, AFolderIsKnownAgainByAnotherPath)
{
    const Testing::CTempFolder folder;
    folder.Write("Sub/a.preset", "");

    // The two paths differ as text, so the match has to come from the folder they both lead to.
    EXPECT_TRUE(IsSameFile(folder.GetPath(), folder.GetPath("Sub") / ".."));
    EXPECT_FALSE(IsSameFile(folder.GetPath(), folder.GetPath("Sub")));
    // Identical text is not enough: a path that leads to nothing is not even the same file as
    // itself.
    EXPECT_FALSE(IsSameFile(folder.GetPath("Missing"), folder.GetPath("Missing")));
}

TEST(Files, SavingReplacesTheFileByteForByteAndLeavesNothingElse)
{
    const Testing::CTempFolder folder;
    const Core::CFilePath file = folder.Write("a.preset", "old");
    // The length of 6 is given because the literal holds a NUL; without it the string would end
    // after four bytes. Line ends and 0x1A are included since text-mode streams on Windows may
    // translate them or stop there. The whole comes to 50006 bytes.
    const std::string bytes = std::string("\r\n\n\x1A\0\xE9", 6) + std::string(50000, 'x');

    ASSERT_TRUE(SaveFile(file, bytes));
    EXPECT_EQ(LoadFile(file), bytes);

    // Going from 50006 bytes to none shows that no tail of the longer content survives. The empty
    // file then loads as an empty string, which is distinct from the nullopt of a failed read.
    ASSERT_TRUE(SaveFile(file, {}));
    EXPECT_EQ(LoadFile(file), "");
    EXPECT_THAT(folder.List(), ElementsAre("a.preset"));
}

TEST(Files, FailuresAreReportedAndLeaveNoTrace)
{
    const Testing::CTempFolder folder;
    const Core::CFilePath subFolder = folder.GetPath("sub");
    ASSERT_TRUE(CreateFolderPath(subFolder));

    // Three targets that cannot be written: an existing folder, a file whose parent folder is
    // missing (saving does not create it), and an empty path.
    EXPECT_FALSE(SaveFile(subFolder, "x"));
    EXPECT_FALSE(SaveFile(folder.GetPath("missing/a"), "x"));
    EXPECT_FALSE(SaveFile("", "x"));
    EXPECT_FALSE(RemoveFile(subFolder));
    EXPECT_EQ(LoadFile(subFolder), std::nullopt);
    EXPECT_EQ(LoadFile(folder.GetPath("missing")), std::nullopt);
    EXPECT_THAT(folder.List(), ElementsAre("sub"));
}

TEST(Files, CreatesFoldersWithTheirParentsButNotOverAFile)
{
    const Testing::CTempFolder folder;
    const Core::CFilePath deep = folder.GetPath() + "/a/b/c";
    const Core::CFilePath file = folder.Write("file", "");
    EXPECT_FALSE(FileExists(deep));
    EXPECT_FALSE(IsDirectory(deep));

    EXPECT_TRUE(CreateFolderPath(deep));
    // Repeating the call succeeds, so callers need not check whether the folder is already there.
    EXPECT_TRUE(CreateFolderPath(deep));
    // FileExists answers true for folders too; IsPlainFile or IsDirectory tells the two apart.
    EXPECT_TRUE(FileExists(deep));
    EXPECT_FALSE(CreateFolderPath(file));
    EXPECT_FALSE(CreateFolderPath("a relative folder"));

    EXPECT_TRUE(RemoveFile(file));
    EXPECT_FALSE(FileExists(file));
}

TEST(Files, OnlyPlainFilesOnADiskAreRead)
{
    const Testing::CTempFolder folder;
    const Core::CFilePath file = folder.Write("sub/a.png", "bytes");
    EXPECT_TRUE(IsPlainFile(file));
    EXPECT_EQ(LoadFile(file), "bytes");

    // Each as a missing file, though most of them are there: a folder, the names of devices in any folder and with any
    // extension, the device space, and paths that climb with `..`, even back to where they started.
    const Core::CFilePath refused[] = {
        folder.GetPath("sub"),
        folder.GetPath("sub") + "\\",
        "COM1",
        "com9.png",
        folder.GetPath("sub/NUL"),
        folder.GetPath("sub/nul.txt"),
        folder.GetPath("sub/CON .cur"),
        folder.GetPath("sub/LPT1:"),
        folder.GetPath("sub/CONOUT$"),
        "\\\\.\\COM1",
        "//./pipe/x",
        folder.GetPath("sub/../sub/a.png"),
        folder.GetPath("sub/.../a.png"),
        folder.GetPath("sub/.. /sub/a.png"),
        "",
    };
    // Both functions are asked about each path, so that the check and the actual read cannot drift
    // apart in what they accept.
    for (const Core::CFilePath& path : refused)
    {
        EXPECT_FALSE(IsPlainFile(path)) << path.GetView();
        EXPECT_EQ(LoadFile(path), std::nullopt) << path.GetView();
    }

    // Names that only begin like a device's are files like any other.
    for (const char* name : {"COM10.png", "CONSOLE.png", "NULL", "COM.png", "a.NUL", "..a.png"})
    {
        EXPECT_EQ(LoadFile(folder.Write(name, "x")), "x") << name;
    }
}

TEST(Files, AChosenPathIsReadWithItsDotStepsTakenAsWindowsTakesThem)
{
    const std::pair<const char*, const char*> chosen[] = {
        {R"(C:\Skins\old\..\new\.\skin.xml)", R"(C:\Skins\new\skin.xml)"},
        {"C:/Skins//./skin.xml", R"(C:\Skins\skin.xml)"},
        {R"(\\server\share\a\..\skin.xml)", R"(\\server\share\skin.xml)"},
        // Kept, each with its steps: the climb above the root, the steps that Windows would make something else of, a
        // path that the system takes as it stands, and a path whose start is not known.
        {R"(C:\a\..\..\skin.xml)", R"(C:\a\..\..\skin.xml)"},
        {R"(\\server\share\..\other\skin.xml)", R"(\\server\share\..\other\skin.xml)"},
        {R"(C:\a\...\skin.xml)", R"(C:\a\...\skin.xml)"},
        {R"(\\?\C:\a\..\skin.xml)", R"(\\?\C:\a\..\skin.xml)"},
        {R"(\\.\C:\a\..\skin.xml)", R"(\\.\C:\a\..\skin.xml)"},
        {R"(a\..\skin.xml)", R"(a\..\skin.xml)"},
    };
    // In the first row `old\..` cancels out and `.` drops away, leaving `C:\Skins\new\skin.xml`.
    // The second also turns slashes into backslashes and merges the doubled one.
    for (const auto& [written, resolved] : chosen)
    {
        EXPECT_EQ(ResolveChosenPath(written), resolved) << written;
    }

    const Testing::CTempFolder folder;
    const Core::CFilePath file = folder.Write("sub/a.png", "bytes");
    // The folder "other" does not exist, so `other/..` has to be cancelled in the text alone.
    // LoadFile refuses paths that still climb with `..`, which is why the resolving comes first.
    EXPECT_EQ(LoadFile(ResolveChosenPath(folder.GetPath("other/../sub/./a.png"))), "bytes");
}

TEST(Files, AFileLongerThanItsReaderAllowsIsNotRead)
{
    const Testing::CTempFolder folder;
    const Core::CFilePath file = folder.Write("a.png", std::string(70000, 'x'));

    // The limit is inclusive: 70000 bytes pass at 70000 and are refused whole at 69999, not cut
    // short.
    EXPECT_EQ(LoadFile(file, 70000)->size(), 70000u);
    EXPECT_EQ(LoadFile(file, 69999), std::nullopt);
    EXPECT_EQ(LoadFile(file, 0), std::nullopt);
    // A limit of 0 still admits an empty file, because nothing exceeds it.
    EXPECT_EQ(LoadFile(folder.Write("empty", ""), 0), "");
}

TEST(DirectoryWalker, ListsEveryEntryAndCanStartAgain)
{
    const Testing::CTempFolder folder;
    folder.Write("sub/inner", "");
    folder.Write("a.preset", "");
    CDirectoryWalker walker(folder.GetPath());
    // A new walker stands at its end until First() is called, so a loop that forgets First() sees
    // no entries.
    EXPECT_TRUE(walker.IsEnd());

    walker.First();
    walker.Next();
    // A copy does not take over the position: the original is on its second entry here, while the
    // copy stands at its end.
    EXPECT_TRUE(CDirectoryWalker(walker).IsEnd());
    // The order of entries is left open. The folder's own "." and ".." are listed and callers must
    // skip them, whereas "inner" is absent because subfolders are not entered.
    EXPECT_THAT(Walk(walker), testing::UnorderedElementsAre(".", "..", "sub", "a.preset"));

    // Stepping past the end is harmless, and the current name is then an empty string, not a null
    // pointer.
    walker.Next();
    EXPECT_STREQ(walker.GetCurrent(), "");
}

TEST(DirectoryWalker, FindsNothingInAMissingOrUnnamedFolder)
{
    const Testing::CTempFolder folder;
    CDirectoryWalker missing(folder.GetPath("missing"));
    CDirectoryWalker unnamed("");

    EXPECT_THAT(Walk(missing), IsEmpty());
    EXPECT_THAT(Walk(unnamed), IsEmpty());
}

TEST(Folders, UserFoldersAreNamedAndCreated)
{
    const Testing::CFakeEnvironment environment;
    // The folder functions run while this array is being filled, so the environment has to be
    // declared above it. A null or empty maker simply drops its level: the result is AppData/Host,
    // without a gap or a doubled separator.
    const std::pair<Core::CFilePath, const char*> cases[] = {
        {GetAppDataSubfolder("Maker", "Leaf"), "AppData/Maker/Leaf"},
        {GetLibraryAppDataFolder("Maker"), "AppData/Maker/Scope"},
        {GetHostAppDataFolder(nullptr), "AppData/Host"},
        {GetLibraryDocumentsFolder(""), "Documents/Scope"},
        {GetHostDocumentsFolder("Maker"), "Documents/Maker/Host"},
        {GetLibraryCommonAppDataFolder("Maker"), "CommonAppData/Maker/Scope"},
        {GetHostCommonAppDataFolder("Maker"), "CommonAppData/Maker/Host"},
    };
    for (const auto& [folder, expected] : cases)
    {
        EXPECT_EQ(folder, environment.root.GetPath(expected));
        // Nothing in the test creates these folders, so their presence shows that asking for the
        // path also made them.
        EXPECT_TRUE(IsDirectory(folder)) << folder;
    }
}

TEST(Folders, DataFoldersLieBesideTheirModulesAndAreNotCreated)
{
    const Testing::CFakeEnvironment environment;

    EXPECT_EQ(GetDllDataFolder(), environment.root.GetPath("Plugins/Scope data"));
    EXPECT_EQ(GetHostDataFolder(), environment.root.GetPath("Programs/Host data"));
    EXPECT_THAT(environment.root.List(), IsEmpty());
}

TEST(Folders, AMissingRootNeverGivesARelativePath)
{
    Testing::CFakeEnvironment environment;
    environment.appData.Clear();
    environment.libraryPath.Clear();

    // With the root gone the whole result is empty. Joining the remaining names would give
    // "Maker/Leaf", which would land in whatever the working directory happens to be.
    EXPECT_EQ(GetAppDataSubfolder("Maker", "Leaf"), "");
    EXPECT_EQ(GetDllDataFolder(), "");
}

TEST(ModuleInfo, FindsTheModuleThatHoldsAnAddress)
{
    // Static, so that its address lies within the program's image and not on the stack.
    static const int inThisProgram = 0;
    const CModuleInfo host = GetProcessModuleInfo();

    EXPECT_TRUE(host.path.IsAbsolute());
    EXPECT_TRUE(FileExists(GetModuleInfoPath(host)));
    EXPECT_THAT(GetModuleInfoFileName(host), testing::StartsWith("foundation_tests"));
    EXPECT_EQ(GetModuleInfoFromAddress().path, host.path);
    EXPECT_EQ(GetModuleInfoFromAddress(&inThisProgram).handle, host.handle);
    // `host` is a local variable, and its stack address belongs to no module. The file name is
    // then empty, not null.
    EXPECT_STREQ(GetModuleInfoFileName(GetModuleInfoFromAddress(&host)), "");
}

TEST(Shell, GoesThroughTheEnvironment)
{
    Testing::CFakeEnvironment environment;
    environment.openSucceeds = false;

    EXPECT_FALSE(OpenWithShell("manual.pdf"));
    // The attempt is recorded even though opening was set to fail, so the false result comes from
    // the environment and not from an earlier refusal.
    EXPECT_THAT(environment.opened, ElementsAre("manual.pdf"));
}

} // namespace
} // namespace Nuvrel::System
