/*
 * Tests behaviour that rests on Windows itself: thread priorities and termination, files locked by
 * an open handle, device names, and the real user folders. The thread cases run their work on a
 * separate thread and wait for it, which keeps the test's own thread unaffected.
 */
#include "foundation/system/Files.h"
#include "foundation/system/Folders.h"
#include "foundation/system/windows/Handle.h"
#include "foundation/threads/CommandThread.h"
#include "support/foundation/TempFolder.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Nuvrel::System
{
namespace
{

TEST(Thread, PrioritiesFallIntoSevenSteps)
{
    // Values beyond 0 to 1 fall into the end steps, and NAN, which compares false with any bound,
    // is expected in the lowest. Neighbouring rows expect different priorities, so a call that
    // changes nothing is noticed.
    const std::pair<float, int> cases[] = {{1.5f, THREAD_PRIORITY_TIME_CRITICAL}, {0.99f, THREAD_PRIORITY_HIGHEST},
                                           {-0.2f, THREAD_PRIORITY_IDLE},         {0.5f, THREAD_PRIORITY_NORMAL},
                                           {NAN, THREAD_PRIORITY_IDLE},           {0.2f, THREAD_PRIORITY_LOWEST}};
    const auto tryEach = [&] {
        for (const auto& [priority, expected] : cases)
        {
            EXPECT_TRUE(CThread::SetPriority(CThread::GetCallingThreadId(), priority));
            EXPECT_EQ(GetThreadPriority(GetCurrentThread()), expected) << priority;
        }
    };
    // A thread of its own takes the changes, so the priority of the test runner stays as it was.
    // Waiting also keeps `cases` alive for as long as the lambda reads it.
    CCommandThread(tryEach, true).Wait();

    EXPECT_FALSE(CThread::SetPriority(0, 0.5f));
}

TEST(Thread, CanBeTerminated)
{
    CEvent running;
    const auto hang = [&] {
        running.Set();
        // Never returns by itself, so the final Wait() can succeed only through Terminate().
        Sleep(INFINITE);
    };
    CCommandThread thread(hang, true);
    // Makes sure that the body is running before it is terminated; otherwise the test might stop a
    // thread that had not yet got there.
    running.Wait();

    thread.Terminate();

    EXPECT_TRUE(thread.Wait());
}

TEST(Files, AFileThatCannotBeReplacedKeepsItsContent)
{
    const Testing::CTempFolder folder;
    const Core::CFilePath file = folder.Write("a.preset", "old");
    // Sharing only reads lets LoadFile open the file below but denies others writing and deleting,
    // so it can be neither overwritten nor replaced while the handle is open.
    const CHandle inUse(
        CreateFileA(file.GetCString(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));

    EXPECT_FALSE(SaveFile(file, "new"));

    EXPECT_EQ(LoadFile(file), "old");
    EXPECT_THAT(folder.List(), testing::ElementsAre("a.preset"));
}

TEST(Files, DevicesAreNeitherOpenedNorRead)
{
    // Under Wine the drive Z: is the root of the host's files, with its endless devices; the ports are devices too.
    const Testing::CTempFolder folder;
    // Climbs from the temporary folder to the root of its drive; Windows drops surplus `..` steps
    // at the root, so the exact depth does not matter.
    const Core::CFilePath viaSteps = folder.GetPath() + R"(\..\..\..\..\..\..\dev\zero)";
    for (const Core::CFilePath& path :
         {Core::CFilePath(R"(Z:\dev\zero)"), Core::CFilePath(R"(Z:\dev\urandom)"), viaSteps, Core::CFilePath("COM1"),
          Core::CFilePath("NUL"), Core::CFilePath("CON")})
    {
        EXPECT_FALSE(IsPlainFile(path)) << path.GetView();
        EXPECT_EQ(LoadFile(path), std::nullopt) << path.GetView();
    }
}

TEST(Folders, ThePlatformSuppliesThreeDifferentOnes)
{
    // No fake environment is set up here, so these are the folders that the platform itself
    // reports.
    for (const Core::CFilePath& folder : {GetAppDataFolder(), GetDocumentsFolder(), GetCommonAppDataFolder()})
    {
        EXPECT_TRUE(folder.IsAbsolute() && IsDirectory(folder)) << folder;
    }
    EXPECT_NE(GetAppDataFolder(), GetDocumentsFolder());
    EXPECT_NE(GetAppDataFolder(), GetCommonAppDataFolder());
}

} // namespace
} // namespace Nuvrel::System
