/*
 * Tests that files read during a load stay inside the load's folder and within its byte budget. A
 * CFileLoad object opens a load for the current thread and ends it when destroyed; the static
 * functions Load, Check and Open find it without being handed it. Loads may be nested, and a
 * CSession carries one account through several passes. The fixture sets up a skin folder with a
 * folder beside it, and the tests try to get from one to the other.
 */
#include "foundation/system/FileLoad.h"
#include "foundation/system/Files.h"
#include "support/foundation/Links.h"
#include "support/foundation/TempFolder.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace Nuvrel::System
{
namespace
{

using ERefusal = CFileLoad::ERefusal;

/// A skin's folder beside another one, and ways out of the first into the second.
struct FileLoadTest : testing::Test
{
    FileLoadTest()
    {
        folder.Write("outside/secret.txt", "secret");
        folder.Write("skin/own.txt", "own");
    }

    Core::CFilePath Skin(const char* name) const { return folder.GetPath("skin") / name; }

    /// What a load of the skin's folder reads of a file, or why it does not.
    std::string ReadInSkin(const Core::CFilePath& path) const
    {
        // Not used by name, but it has to live until the read is done: its lifetime is what
        // confines the static Load below.
        const CFileLoad load(folder.GetPath("skin"));
        ERefusal refusal = ERefusal::None;
        const std::optional<std::string> bytes = CFileLoad::Load(path, unlimitedLength, &refusal);
        // Contents and refusals share one string, so a single comparison tells which of the two
        // happened and, for a refusal, which one.
        return bytes ? *bytes : "refused " + std::to_string(static_cast<int>(refusal));
    }

    const std::string outside = "refused " + std::to_string(static_cast<int>(ERefusal::OutsideFolder));
    Testing::CTempFolder folder;
};

TEST_F(FileLoadTest, NoLinkLeadsOutOfTheFolderButAHardLinkIsAFileOfItsOwn)
{
    const Core::CFilePath secret = folder.GetPath("outside/secret.txt");
    struct Case
    {
        const char* name;
        bool made;
        const char* expected;
    };
    // Building this list creates the links on disk. made is false where the system refuses one,
    // and the entry is then skipped. The inner link ends inside the folder and is followed; the
    // hard link is a further name of the file itself, so there is no target elsewhere to find.
    const std::vector<Case> cases = {
        {"relative.txt", Testing::MakeSymbolicLink(Skin("relative.txt"), "../outside/secret.txt"), "out"},
        {"absolute.txt", Testing::MakeSymbolicLink(Skin("absolute.txt"), secret), "out"},
        {"linked\\secret.txt", Testing::MakeSymbolicLink(Skin("linked"), "../outside"), "out"},
        {"linkedAbsolute\\secret.txt", Testing::MakeSymbolicLink(Skin("linkedAbsolute"), folder.GetPath("outside")),
         "out"},
        {"junction\\secret.txt", Testing::MakeJunction(Skin("junction"), folder.GetPath("outside")), "out"},
        {"inner.txt", Testing::MakeSymbolicLink(Skin("inner.txt"), "own.txt"), "own"},
        {"hard.txt", Testing::MakeHardLink(Skin("hard.txt"), secret), "secret"},
    };
    int made = 0;
    for (const Case& link : cases)
    {
        if (!link.made)
            continue;
        ++made;
        const Core::CFilePath path = Skin(link.name);
        // Compared as a std::string, because two char pointers would be compared by address.
        const std::string expected = link.expected == std::string("out") ? outside : link.expected;
        EXPECT_EQ(ReadInSkin(path), expected) << link.name;
        // Only the load keeps files in a folder.
        EXPECT_TRUE(LoadFile(path)) << link.name;
    }
    // Comes last because skipping leaves the test, and the links that could be made should be
    // checked before that.
    if (made < 3)
        GTEST_SKIP() << "Links cannot be made here";
}

TEST_F(FileLoadTest, AStepBackLeavesTheFolderAndAChosenFileMayLieAnywhere)
{
    EXPECT_EQ(ReadInSkin(Skin("..\\outside\\secret.txt")), outside);
    // Inside the folder, a file that does not exist gets a refusal of its own, distinct from one
    // that lies outside.
    EXPECT_EQ(ReadInSkin(Skin("missing.txt")), "refused " + std::to_string(static_cast<int>(ERefusal::Missing)));

    const CFileLoad load(folder.GetPath("skin"));
    // With true the file may lie outside the folder although a load is open; the Check below
    // refuses the same path.
    EXPECT_TRUE(CFileLoad::Open(folder.GetPath("outside/secret.txt"), true).file);
    EXPECT_EQ(CFileLoad::Check(folder.GetPath("outside/secret.txt")), ERefusal::OutsideFolder);
}

TEST_F(FileLoadTest, AFolderReachedByALinkKeepsItsOwnFiles)
{
    if (!Testing::MakeSymbolicLink(folder.GetPath("alias"), "skin"))
        GTEST_SKIP() << "Links cannot be made here";

    // The load's folder is itself reached by a link. Its files must count as inside, while the
    // folder next to its target stays outside.
    const CFileLoad load(folder.GetPath("alias"));
    EXPECT_EQ(CFileLoad::Load(folder.GetPath("alias/own.txt"), unlimitedLength), "own");
    EXPECT_EQ(CFileLoad::Check(folder.GetPath("outside/secret.txt")), ERefusal::OutsideFolder);
}

TEST_F(FileLoadTest, OneBudgetForAllThatALoadReadsWhoeverReadsIt)
{
    folder.Write("skin/sixty.txt", std::string(60, 'x'));
    folder.Write("skin/thirty.txt", std::string(30, 'y'));
    // 100 bytes in total. The first 60 are read within the inner load but charged here, so another
    // 60 would make 120 and are refused, in spite of the 1000 the inner load was given.
    const CFileLoad load(folder.GetPath("skin"), 100);
    {
        // A load inside another, as a file read by a part of the document, draws on the same account.
        const CFileLoad part(folder.GetPath("skin"), 1000);
        EXPECT_TRUE(CFileLoad::Load(Skin("sixty.txt"), unlimitedLength));
    }
    ERefusal refusal = ERefusal::None;
    EXPECT_FALSE(CFileLoad::Load(Skin("sixty.txt"), unlimitedLength, &refusal));
    EXPECT_EQ(refusal, ERefusal::OverBudget);

    // Refused again, by the file it is, whatever its name, without reading it.
    folder.Write("skin/sixty.txt", std::string(10, 'z'));
    // The file now has 10 bytes, which would fit beside the 60. It is the earlier refusal that
    // counts, not the present size.
    EXPECT_EQ(CFileLoad::Check(Skin("sixty.txt")), ERefusal::OverBudget);

    // 30 bytes exceed the limit of 29 for this one call. That refusal is neither charged nor
    // remembered, so the next line can read the file.
    EXPECT_FALSE(CFileLoad::Load(Skin("thirty.txt"), 29, &refusal));
    EXPECT_EQ(refusal, ERefusal::TooLong);
    EXPECT_EQ(CFileLoad::Load(Skin("thirty.txt"), unlimitedLength), std::string(30, 'y'));
    // 60 + 30; the refused reads cost nothing.
    EXPECT_EQ(CFileLoad::GetBytesRead(), 90);
}

TEST_F(FileLoadTest, ThePassesOfASessionAreOneLoadAndTheThreadHasNoneBetweenThem)
{
    folder.Write("skin/sixty.txt", std::string(60, 'x'));
    folder.Write("skin/thirty.txt", std::string(30, 'y'));
    // Held in an optional so that the test can end the session while a pass is still open.
    std::optional<CFileLoad::CSession> session(std::in_place, 100);
    {
        const CFileLoad first(*session, folder.GetPath("skin"));
        EXPECT_TRUE(CFileLoad::Load(Skin("sixty.txt"), unlimitedLength));
        EXPECT_EQ(CFileLoad::Check(folder.GetPath("outside/secret.txt")), ERefusal::OutsideFolder);
    }
    EXPECT_FALSE(CFileLoad::IsLoading());
    // Between passes the thread has no load, so the path refused a moment ago is allowed.
    EXPECT_EQ(CFileLoad::Check(folder.GetPath("outside/secret.txt")), ERefusal::None);
    {
        const CFileLoad second(*session, folder.GetPath("skin"));
        // The account goes on from the first pass, so 60 more bytes exceed the 100.
        EXPECT_EQ(CFileLoad::GetBytesRead(), 60);
        ERefusal refusal = ERefusal::None;
        EXPECT_FALSE(CFileLoad::Load(Skin("sixty.txt"), unlimitedLength, &refusal));
        EXPECT_EQ(refusal, ERefusal::OverBudget);
        // Refused unread from now on, as the file it is.
        folder.Write("skin/sixty.txt", "short");
        EXPECT_EQ(CFileLoad::Check(Skin("sixty.txt")), ERefusal::OverBudget);
        EXPECT_EQ(CFileLoad::Load(Skin("thirty.txt"), unlimitedLength), std::string(30, 'y'));
    }
    {
        // A pass inside a load that is open already reads on that one's account.
        const CFileLoad open(folder.GetPath("skin"), 1000);
        {
            const CFileLoad inside(*session);
            // The session has refused this file, but the open load keeps its own record and its
            // own count, which starts at 0 and reaches 5.
            EXPECT_EQ(CFileLoad::Load(Skin("sixty.txt"), unlimitedLength), "short");
            EXPECT_EQ(CFileLoad::GetBytesRead(), 5);
        }
        EXPECT_TRUE(CFileLoad::IsLoading());
    }
    {
        const CFileLoad third(*session);
        // 60 + 30 from the earlier passes. The 5 bytes went to the other load and do not appear
        // here.
        EXPECT_EQ(CFileLoad::GetBytesRead(), 90);
        // A session that ends in a pass ends the pass, and the thread is left without a load.
        session.reset();
        EXPECT_FALSE(CFileLoad::IsLoading());
    }
    // third is destroyed after its session has already ended, and that must not bring a load back.
    EXPECT_FALSE(CFileLoad::IsLoading());
}

TEST_F(FileLoadTest, AnInnerLoadKeepsFilesInItsFolderUntilItEnds)
{
    folder.Write("skin/sub/deep.txt", "deep");
    const CFileLoad load(folder.GetPath("skin"));
    {
        // The narrower folder applies until this scope ends; then the outer load is in force again
        // and own.txt is allowed.
        const CFileLoad part(folder.GetPath("skin/sub"));
        EXPECT_EQ(CFileLoad::Check(Skin("own.txt")), ERefusal::OutsideFolder);
        EXPECT_EQ(CFileLoad::Check(Skin("sub/deep.txt")), ERefusal::None);
    }
    EXPECT_EQ(CFileLoad::Check(Skin("own.txt")), ERefusal::None);
    EXPECT_TRUE(CFileLoad::IsLoading());
}

TEST(FileLoad, WithoutALoadFilesAreReadFromAnywhere)
{
    const Testing::CTempFolder folder;
    const Core::CFilePath file = folder.Write("a.txt", "a");
    EXPECT_FALSE(CFileLoad::IsLoading());
    EXPECT_EQ(CFileLoad::Load(file, unlimitedLength), "a");
    // Without a load nothing is counted, even though a byte has just been read.
    EXPECT_EQ(CFileLoad::GetBytesRead(), 0);
}

} // namespace
} // namespace Nuvrel::System
