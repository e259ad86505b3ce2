/*
 * Logs messages into memory and checks the counts, the stored entries and the text printed to
 * standard output. A helper captures what a print call writes, so the tests can compare it as a
 * string. They cover levels, the verbosity limit and the shortening of long texts.
 */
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
    // A level with no name of its own is still counted and prints as "Message", and a null text
    // prints as an empty one.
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

    // Both entries stay stored, but the one logged under limit 2 is now hidden. The one logged at
    // 9 before that limit was set stays visible, so its own number does not decide.
    log.SetVerbosityLimit(1);
    EXPECT_EQ(log.GetMessagesCount(Info), 1);
    EXPECT_EQ(log.GetEntries().size(), 2u);
    EXPECT_EQ(CaptureOutput([&] { log.PrintLast(); }), "Info: early\n");
}

TEST(MemMessageLog, ALongMessageKeepsItsBeginningAndItsEndAndSaysHowMuchWasLeftOut)
{
    constexpr std::size_t headLength = CMemMessageLog::MaxTextLength - CMemMessageLog::KeptEndLength;
    const std::string exact(CMemMessageLog::MaxTextLength, 'a');
    // A character of two bytes across either cut goes whole.
    const std::string head(headLength - 1, 'b');
    // The literal has 16 bytes, so the tail is KeptEndLength - 1 long and the end cut falls inside
    // the two-byte character before it.
    const std::string tail = ": what was wrong" + std::string(CMemMessageLog::KeptEndLength - 17, '.');
    const std::string straddling = head + "\xC3\xA9" + std::string(600'000, 'c') + "\xC3\xA9" + tail;
    CMemMessageLog log;
    log.Log(Error, exact.c_str());
    log.Log(Error, straddling.c_str());

    EXPECT_EQ(log.GetEntries()[0].text.GetCString(), exact);
    // The first two-byte character is dropped and the second is kept, so 2 + 600000 = 600002 bytes
    // are left out.
    const std::size_t leftOut = straddling.size() - head.size() - ("\xC3\xA9" + tail).size();
    EXPECT_EQ(log.GetEntries()[1].text.GetCString(),
              head + "... (" + std::to_string(leftOut) + " characters left out) ...\xC3\xA9" + tail);
}

} // namespace
} // namespace Nuvrel::CoreUtilities
