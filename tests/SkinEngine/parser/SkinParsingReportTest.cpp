#include "SkinEngine/parser/SkinParsingReport.h"

#include "SkinEngine/SkinLimits.h"

#include <gtest/gtest.h>

#include <string>

namespace Nuvrel::AppEngine
{
namespace
{
using Core::MessageLevel;

struct SkinParsingReportTest : testing::Test
{
    SkinParsingReportTest()
    {
        log.Log(MessageLevel::Info, "i");
        log.Log(MessageLevel::Warning, "w");
        log.Log(MessageLevel::Message, "plain");
    }

    void ExpectReport(bool warnings, bool information, MessageLevel level, const char* title, const char* text)
    {
        const auto report = ComposeSkinParsingReport(log, warnings, information);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->level, level);
        EXPECT_EQ(report->title, title);
        EXPECT_EQ(report->text, text);
    }

    CoreUtilities::CMemMessageLog log;
};

TEST_F(SkinParsingReportTest, ErrorsComeWithTheLevelsAskedForInLogOrder)
{
    log.Log(MessageLevel::Error, "e");
    ExpectReport(false, false, MessageLevel::Error, "Skin Parsing Error",
                 "There were errors while parsing the skin:\n- error: e");
    ExpectReport(true, true, MessageLevel::Error, "Skin Parsing Error",
                 "There were errors while parsing the skin:\n- info: i\n- warning: w\n- error: e");
}

TEST_F(SkinParsingReportTest, WarningsThatAreNotShownCountAsSuccess)
{
    ExpectReport(true, false, MessageLevel::Warning, "Skin Parsing Warning",
                 "There were warnings while parsing the skin:\n- warning: w");
    ExpectReport(false, true, MessageLevel::Info, "Skin Parsing Info",
                 "Information logged during skin parsing:\n- i\n- Skin parsing successful");

    log.Clear();
    EXPECT_FALSE(ComposeSkinParsingReport(log, true, false));
    EXPECT_EQ(log.GetEntries().at(0).text, "Skin parsing successful");
}

TEST_F(SkinParsingReportTest, AFloodOfMessagesIsCutWithoutHidingTheError)
{
    for (int count = 0; count < 3 * Limits::MaxReportedMessages; ++count)
        log.Log(MessageLevel::Warning, ("w" + std::to_string(count)).c_str());
    log.Log(MessageLevel::Error, "e");

    const Core::CCharString text = ComposeSkinParsingReport(log, true, false)->text;
    EXPECT_EQ(text.CountOccurrences("warning: w"), Limits::MaxReportedMessages);
    EXPECT_TRUE(text.GetView().ends_with("\n- warning: ...\n- error: e"));
}

TEST_F(SkinParsingReportTest, ARepeatedMessageIsListedOnceWhereItFirstCameWithHowOftenItCame)
{
    for (const char* text : {"twice", "thrice", "thrice", "once", "twice", "thrice"})
        log.Log(MessageLevel::Error, text);
    log.Log(MessageLevel::Warning, "w");
    log.Log(MessageLevel::Warning, "once");
    ExpectReport(true, false, MessageLevel::Error, "Skin Parsing Error",
                 "There were errors while parsing the skin:\n- warning: w (2 times)\n- error: twice (2 times)"
                 "\n- error: thrice (3 times)\n- error: once\n- warning: once");
}
} // namespace
} // namespace Nuvrel::AppEngine
