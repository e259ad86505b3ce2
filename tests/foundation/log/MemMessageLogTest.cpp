#include "foundation/log/MemMessageLog.h"

#include <gmock/gmock.h>

namespace Nuvrel::CoreUtilities
{
namespace
{

using enum Core::MessageLevel;

template <class Print>
std::string CaptureOutput(Print print)
{
    testing::internal::CaptureStdout();
    print();
    return testing::internal::GetCapturedStdout();
}

TEST(MemMessageLog, CountsClearsAndPrintsByLevel)
{
    constexpr auto unknownLevel = static_cast<Core::MessageLevel>(7);
    CMemMessageLog log;
    log.Log(Error, "first", 1000);
    log.Log(Warning, "dropped later");
    log.Log(Error, "100%s");
    log.Log(unknownLevel, nullptr);
    EXPECT_EQ(log.GetMessagesCount(Error), 2);
    EXPECT_EQ(log.GetMessagesCount(unknownLevel), 1);
    EXPECT_EQ(CaptureOutput([&] { log.PrintLastOfLevel(Warning); }), "Warning: dropped later\n");

    log.ClearLevel(Warning);
    EXPECT_EQ(CaptureOutput([&] { log.PrintAll(); }), "Error: first\nError: 100%s\nMessage: \n");

    log.Clear();
    EXPECT_EQ(log.GetTotalCount(), 0);
    EXPECT_EQ(CaptureOutput([&] { log.PrintLast(); }), "");
}

TEST(MemMessageLog, TheLimitDropsNewMessagesAndHidesThoseOfAHigherLimit)
{
    CMemMessageLog log;
    log.Log(Info, "early", 9);
    log.SetVerbosityLimit(2);
    log.Log(Info, "too verbose", 3);
    log.Log(Info, "kept", 2);
    EXPECT_EQ(log.GetTotalCount(), 2);

    log.SetVerbosityLimit(1);
    EXPECT_EQ(log.GetMessagesCount(Info), 1);
    EXPECT_EQ(log.GetEntries().size(), 2u);
    EXPECT_EQ(CaptureOutput([&] { log.PrintLast(); }), "Info: early\n");
}

TEST(MemMessageLog, ALongMessageKeepsItsBeginningAndSaysHowMuchWasCut)
{
    constexpr std::size_t kept = CMemMessageLog::MaxTextLength;
    const std::string exact(kept, 'a');
    // A character of two bytes across the cut goes whole.
    const std::string straddling = std::string(kept - 1, 'b') + "\xC3\xA9" + std::string(600'000, 'c');
    CMemMessageLog log;
    log.Log(Error, exact.c_str());
    log.Log(Error, straddling.c_str());

    EXPECT_EQ(log.GetEntries()[0].text.GetCString(), exact);
    EXPECT_EQ(log.GetEntries()[1].text.GetCString(), std::string(kept - 1, 'b') + "... (" +
                                                         std::to_string(straddling.size() - (kept - 1)) +
                                                         " more characters)");
}

} // namespace
} // namespace Nuvrel::CoreUtilities
