#include "foundation/system/Files.h"
#include "support/foundation/TempFolder.h"

#include <gmock/gmock.h>

#include <csignal>

#include <sys/resource.h>

namespace Nuvrel::System
{
namespace
{

TEST(Files, TheRootIsADrive)
{
    EXPECT_EQ(FromNativePath("/tmp/a"), R"(Z:\tmp\a)");
    EXPECT_EQ(ToNativePath(R"(Z:\tmp\a)"), "/tmp/a");
    EXPECT_EQ(ToNativePath(FromNativePath("a/b")), "a/b");
}

TEST(Files, AWriteThatFailsHalfwayKeepsTheOldFile)
{
    const Testing::CTempFolder folder;
    const Core::CFilePath file = folder.Write("a.preset", "old");
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit fullDisk{4, normal.rlim_max};

    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool saved = SaveFile(file, "more than fits");
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(LoadFile(file), "old");
    EXPECT_THAT(folder.List(), testing::ElementsAre("a.preset"));
}

} // namespace
} // namespace Nuvrel::System
