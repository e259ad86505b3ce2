/*
 * Covers what only a POSIX system can show: how native paths map to drive paths, that pipes and
 * devices are refused, and that a write cut off midway leaves the old file in place.
 */
#include "foundation/system/Files.h"
#include "support/foundation/TempFolder.h"

#include <gmock/gmock.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace Nuvrel::System
{
namespace
{

TEST(Files, TheRootIsADrive)
{
    EXPECT_EQ(FromNativePath("/tmp/a"), R"(Z:\tmp\a)");
    EXPECT_EQ(ToNativePath(R"(Z:\tmp\a)"), "/tmp/a");
    // A relative path has no root to map, so it comes back as it was.
    EXPECT_EQ(ToNativePath(FromNativePath("a/b")), "a/b");
}

TEST(Files, DevicesAndPipesAreNeitherOpenedNorRead)
{
    const Testing::CTempFolder folder;
    const Core::CFilePath pipe = folder.GetPath("pipe.png");
    ASSERT_EQ(mkfifo(ToNativePath(pipe).c_str(), 0600), 0);

    // A pipe with no writer would block its reader for good, and a device may never end.
    for (const Core::CFilePath& path : {pipe, FromNativePath("/dev/zero"), FromNativePath("/dev/null")})
    {
        EXPECT_FALSE(IsPlainFile(path)) << path.GetView();
        EXPECT_EQ(LoadFile(path), std::nullopt) << path.GetView();
    }
}

TEST(Files, AWriteThatFailsHalfwayKeepsTheOldFile)
{
    const Testing::CTempFolder folder;
    const Core::CFilePath file = folder.Write("a.preset", "old");
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit drops to 4 bytes. The hard limit stays, or an unprivileged process could
    // not raise it again afterwards.
    const rlimit fullDisk{4, normal.rlim_max};

    // Exceeding the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
    // write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool saved = SaveFile(file, "more than fits");
    // Limit and handler are restored before any expectation runs, so that the test's own output is
    // not cut off by the limit.
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(LoadFile(file), "old");
    EXPECT_THAT(folder.List(), testing::ElementsAre("a.preset"));
}

} // namespace
} // namespace Nuvrel::System
