#include "SkinEngine/SkinLimits.h"
#include "support/SkinEngine/Attributes.h"
#include "support/SkinEngine/TracingParser.h"
#include "support/foundation/AbandonedFrames.h"
#include "support/foundation/Links.h"
#include "support/foundation/TempFolder.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

namespace Nuvrel::AppEngine
{
namespace
{
using namespace testing;
using Testing::MakeAttributes;

struct SkinParserTest : Test, Testing::CTracingParser
{
};

/// A reading whose frames were abandoned never lets go of the XML library, so from then on this program keeps it
/// started whatever the readings after it do.
bool libraryHeldByAnAbandonedReading = false;

TEST_F(SkinParserTest, GoesOnAfterUnknownAndRefusedElements)
{
    EXPECT_TRUE(ParseBody("text<X><A x='1 &amp; 2'/></X>"));
    EXPECT_EQ(trace, "(A x=1 & 2)");
    EXPECT_THAT(GetMessages(), ElementsAre("Info: Skipping 'X': unknown tag"));

    EXPECT_FALSE(ParseBody("<A refuse=''><B/></A><B/>"));
    EXPECT_EQ(trace, "(A refuse=(B))(B)");
}

TEST_F(SkinParserTest, ReadsTheDocumentsOfASessionOnOneStartOfTheXmlLibrary)
{
    const bool keptStarted = libraryHeldByAnAbandonedReading;
    EXPECT_TRUE(ParseBody("<A/>"));
    EXPECT_EQ(CXmlLibrarySession::IsLibraryStarted(), keptStarted); // A reading alone stops the library again.
    {
        const CXmlLibrarySession session;
        EXPECT_TRUE(ParseBody("<A/>"));
        EXPECT_TRUE(CXmlLibrarySession::IsLibraryStarted());
        EXPECT_TRUE(ParseBody("<A><B/></A>"));
        EXPECT_EQ(trace, "(A(B))");
        EXPECT_TRUE(CXmlLibrarySession::IsLibraryStarted());
    }
    EXPECT_EQ(CXmlLibrarySession::IsLibraryStarted(), keptStarted);
}

TEST_F(SkinParserTest, ChecksTheRootElement)
{
    EXPECT_FALSE(parser.ParseMemory("<X><A/><R/></X>"));
    EXPECT_EQ(trace, "(A)");
    EXPECT_THAT(GetMessages(), ElementsAre("Error: Invalid file: root element must be 'R'",
                                           "Error: Invalid file: 'R' is reserved for root element"));

    parser.SetRootElement("");
    EXPECT_TRUE(parser.ParseMemory("<A><R/></A>"));
    EXPECT_FALSE(parser.ParseMemory(nullptr));
}

TEST_F(SkinParserTest, ReplacesAndRemovesHandlers)
{
    struct Builder
    {
        bool Start(const Attributes&) { return ++starts > 0; }
        bool End() { return false; }
        int starts = 0;
    } builder;

    EXPECT_TRUE(parser.RegisterStartHandler("A", &builder, &Builder::Start));
    EXPECT_TRUE(parser.RegisterEndHandler("A", &builder, &Builder::End));
    EXPECT_FALSE(parser.RegisterStartHandler(nullptr, &builder, &Builder::Start));
    parser.UnregisterStartHandler("B");
    EXPECT_FALSE(ParseBody("<A/><B/>"));
    EXPECT_EQ(builder.starts, 1);
    EXPECT_EQ(trace, ")");

    parser.ResetHandlers();
    EXPECT_TRUE(ParseBody("<REPEAT count='2'><A/></REPEAT>"));
    EXPECT_THAT(GetMessages(), Contains("Info: Skipping 'A': unknown tag").Times(2));

    parser.ClearHandlers();
    EXPECT_TRUE(ParseBody("<REPEAT/>"));
    EXPECT_THAT(GetMessages(), Contains("Info: Skipping 'REPEAT': unknown tag"));
}

TEST_F(SkinParserTest, NamesTheElementThatWasReadNotTheOneReplayed)
{
    parser.RegisterElement("NAME", [&](const Attributes&) {
        trace += parser.GetCurrentElementName();
        return true;
    });
    EXPECT_TRUE(ParseBody("<NAME/><TEMPLATE id='T'><NAME/></TEMPLATE><T/>"));
    EXPECT_EQ(trace, "NAMET");
}

TEST_F(SkinParserTest, NothingOfOneParseReachesTheNext)
{
    const std::string declarations = "<DEFINE><D base_type='A'/></DEFINE><VARIABLE id='v' value='1'/>"
                                     "<TEMPLATE id='T'><A><TEMPLATE_INNER_CONTENT/></A><B/></TEMPLATE>";
    parser.RegisterElement("RECORD", [&](const Attributes&) { return parser.BeginRecordedContent(); });

    for (const char* cutOff : {"<T><LOCAL_VARIABLE id='given'/>", "<RECORD>", "<REPEAT count='2'><A>", "<DEFINE>",
                               "<TEMPLATE id='U'><TEMPLATE>"})
    {
        SCOPED_TRACE(cutOff);
        EXPECT_FALSE(parser.ParseMemory("<R>" + declarations + cutOff));

        parser.SetVariables(MakeAttributes({{"given", "2"}}));
        EXPECT_TRUE(ParseBody("<D/><T/><A x='$v$'/>" + declarations + "<T/><A x='$given$'/>"));
        EXPECT_EQ(trace, "(A x=$v$)(A)(B)(A x=2)");

        EXPECT_TRUE(ParseBody("<A x='$given$'/>"));
        EXPECT_EQ(trace, "(A x=$given$)");
    }
}

TEST_F(SkinParserTest, AParseWhoseFramesWereAbandonedLeavesNothingToTheNext)
{
    // Most of the text that a load may expand to, an open element and a variable, then a handler that never returns.
    parser.RegisterElement("ABANDON", [](const Attributes&) -> bool { Testing::AbandonFrames(); });
    parser.RegisterElement("C", [](const Attributes&) { return true; });
    constexpr std::int64_t chunk = std::int64_t{1} << 19;
    const std::string much = "<REPEAT count='" + std::to_string(Limits::MaxExpandedText / chunk * 5 / 8) +
                             "'><C text='" + std::string(chunk, 'x') + "'/></REPEAT>";
    const bool abandoned =
        Testing::RunAbandonable([&] { ParseBody("<VARIABLE id='v' value='1'/>" + much + "<A><ABANDON/>"); });
    EXPECT_TRUE(abandoned);
    libraryHeldByAnAbandonedReading |= abandoned;

    EXPECT_TRUE(ParseBody("<A x='$v$'/>" + much));
    EXPECT_EQ(trace, "(A x=$v$)");
    EXPECT_THAT(GetMessages(), IsEmpty());
}

TEST_F(SkinParserTest, ReportsAnExceptionOfAHandlerAsAFailedParse)
{
    parser.RegisterElement("FULL", [](const Attributes&) -> bool { throw std::bad_alloc(); });
    parser.RegisterElement("ODD", [](const Attributes&) -> bool { throw std::runtime_error("odd"); });

    EXPECT_FALSE(ParseBody("<FULL/>"));
    EXPECT_THAT(GetMessages(), ElementsAre("Error: Out of memory"));
    EXPECT_FALSE(ParseBody("<REPEAT count='2'><ODD/></REPEAT>"));
    EXPECT_THAT(GetMessages(), ElementsAre("Error: Internal error"));
    EXPECT_TRUE(ParseBody("<A/>"));
}

TEST_F(SkinParserTest, RecordsContentExpandedExceptForItsMacroElements)
{
    CRecordedContent recorded;
    const auto start = [&](const Attributes& attributes) {
        return parser.BeginRecordedContent(attributes) && !parser.BeginRecordedContent();
    };
    parser.RegisterElement("LIST", start, [&] {
        recorded = parser.EndRecordedContent();
        return true;
    });
    EXPECT_TRUE(ParseBody("<VARIABLE id='v' value='1'/><DEFINE><D base_type='B'/></DEFINE>"
                          "<TEMPLATE id='T'><A x='$v$ $item$'/></TEMPLATE>"
                          "<LIST id='outer'><T/><REPEAT count='2'><D/></REPEAT><LIST/></LIST><B/>"));
    EXPECT_EQ(trace, "(B)");
    EXPECT_STREQ(recorded.attributes.GetAttribute("id"), "outer");
    EXPECT_EQ(parser.EndRecordedContent().content, nullptr);

    Testing::CTracingParser item;
    item.parser.SetRootElement("");
    EXPECT_EQ(recorded.content->Instantiate(MakeAttributes({{"item", "7"}}), item.parser), nullptr);
    EXPECT_EQ(item.trace, "(A x=1 7)(B base_type=B)(B base_type=B)");
    EXPECT_THAT(item.GetMessages(), ElementsAre("Info: Skipping 'LIST': unknown tag"));
}

TEST(SkinParserThreadsTest, ParsersOnSeveralThreadsShareTheXmlLibrarySafely)
{
    const auto parseOften = [] {
        Testing::CTracingParser own;
        for (int round = 0; round < 30; ++round)
        {
            EXPECT_TRUE(own.ParseBody("<A x='1'/>"));
            EXPECT_EQ(own.trace, "(A x=1)");
        }
    };
    const std::jthread first(parseOften);
    const std::jthread second(parseOften);
}

struct IncludeTest : SkinParserTest
{
    bool ParseRoot(const std::string& body)
    {
        return parser.ParseFile(folder.Write("root.xml", "<R>" + body + "</R>"));
    }
    std::string Missing(const char* name)
    {
        return ("Error: " + std::string(folder.GetPath(name))) + ": file does not exist";
    }

    Testing::CTempFolder folder;
};

TEST_F(IncludeTest, ResolvesAgainstTheRootFolderAndSharesTheMacros)
{
    folder.Write("sub/a.xml", "<A><INCLUDE file='b.xml'/></A>");
    folder.Write("sub/b.xml", "<B wrong=''/>");
    folder.Write("b.xml", "<VARIABLE id='v' value='found'/>");

    EXPECT_TRUE(ParseRoot("<INCLUDE file='sub/a.xml'/><B x='$v$'/>"));
    EXPECT_EQ(trace, "(A)(B x=found)");
}

TEST_F(IncludeTest, IncludeOnceReadsAFileOncePerParse)
{
    folder.Write("sub/a.xml", "<A><INCLUDE_ONCE file='sub/a.xml'/></A>");
    const std::string body = R"(<INCLUDE_ONCE file="sub/a.xml"/><INCLUDE_ONCE file="sub\\a.xml"/>)";

    EXPECT_TRUE(ParseRoot(body));
    EXPECT_TRUE(ParseRoot(body));
    EXPECT_EQ(trace, "(A)(A)");
}

TEST_F(IncludeTest, ReportsMissingFilesAndGoesOn)
{
    EXPECT_FALSE(ParseRoot("<INCLUDE_ONCE file='no.xml'/><INCLUDE_ONCE file='no.xml'/><INCLUDE/><A/>"));
    EXPECT_FALSE(parser.ParseFile(folder.GetPath("none.xml")));

    EXPECT_EQ(trace, "(A)");
    EXPECT_THAT(GetMessages(), ElementsAre(Missing("no.xml"), "Error: : file does not exist", Missing("none.xml")));
}

TEST_F(IncludeTest, OnlyPlainFilesInsideTheRootFolderAreRead)
{
    folder.Write("secret.xml", "<SECRET/>");
    folder.Write("skin/sub/a.xml", "<A/>");
    const std::string body =
        "<R><INCLUDE file='sub/../sub/./a.xml'/><INCLUDE file='../secret.xml'/>"
        "<INCLUDE file='sub/../../secret.xml'/><INCLUDE file='NUL'/><INCLUDE file='sub/com1.xml'/></R>";

    EXPECT_FALSE(parser.ParseFile(folder.Write("skin/root.xml", body)));
    EXPECT_EQ(trace, "(A)");
    const auto missing = [this](const char* name) { return Missing((std::string("skin/") + name).c_str()); };
    const auto outside = [this](const char* name) {
        return "Error: " + std::string(folder.GetPath("skin") / name) + ": the path leaves the skin's folder";
    };
    EXPECT_THAT(GetMessages(), ElementsAre(outside("..\\secret.xml"), outside("sub\\..\\..\\secret.xml"),
                                           missing("NUL"), missing("sub/com1.xml")));
}

TEST_F(IncludeTest, NoLinkTakesAnIncludeOutOfTheRootFolder)
{
    folder.Write("outside/secret.xml", "<A/>");
    folder.Write("skin/own.xml", "<B/>");
    const Core::CFilePath secret = folder.GetPath("outside/secret.xml");
    const Core::CFilePath skin = folder.GetPath("skin");
    const std::vector<std::pair<const char*, bool>> links = {
        {"relative.xml", Testing::MakeSymbolicLink(skin / "relative.xml", "../outside/secret.xml")},
        {"absolute.xml", Testing::MakeSymbolicLink(skin / "absolute.xml", secret)},
        {"linked/secret.xml", Testing::MakeSymbolicLink(skin / "linked", "../outside")},
        {"junction/secret.xml", Testing::MakeJunction(skin / "junction", folder.GetPath("outside"))},
    };
    const bool hardLinked = Testing::MakeHardLink(skin / "hard.xml", secret);
    if (!links[0].second || !hardLinked)
        GTEST_SKIP() << "Links cannot be made here";

    std::string body = "<R><INCLUDE file='hard.xml'/>";
    std::vector<std::string> expected;
    for (const auto& [name, made] : links)
    {
        if (!made)
            continue;
        body += "<INCLUDE file='" + std::string(name) + "'/>";
        Core::CFilePath path = skin / name;
        path.Normalize();
        expected.push_back("Error: " + std::string(path) + ": the path leaves the skin's folder");
    }
    // A link that stays inside is followed, and so is the chosen file, wherever it lies.
    ASSERT_TRUE(Testing::MakeSymbolicLink(skin / "inner.xml", "own.xml"));
    body += "<INCLUDE file='inner.xml'/></R>";
    folder.Write("elsewhere/root.xml", body);
    ASSERT_TRUE(Testing::MakeSymbolicLink(skin / "root.xml", "../elsewhere/root.xml"));

    EXPECT_FALSE(parser.ParseFile(skin / "root.xml"));
    EXPECT_EQ(trace, "(A)(B)");
    EXPECT_THAT(GetMessages(), ElementsAreArray(expected));
}

TEST_F(IncludeTest, TheChosenFileMayReachItsFolderByDotStepsWhichIncludesResolveAgainst)
{
    folder.Write("skin/root.xml", "<R><INCLUDE file='sub/a.xml'/></R>");
    folder.Write("skin/sub/a.xml", "<A/>");
    for (const char* chosen : {"skin/root.xml", "skin/sub/../root.xml", "other/../skin/./root.xml"})
    {
        trace.clear();
        EXPECT_TRUE(parser.ParseFile(folder.GetPath(chosen))) << chosen;
        EXPECT_EQ(trace, "(A)") << chosen;
    }
    EXPECT_THAT(GetMessages(), IsEmpty());

    // The system takes such a path as it stands, with its step back.
    EXPECT_FALSE(parser.ParseFile("\\\\?\\" + std::string(folder.GetPath("skin/sub/../root.xml"))));
}

TEST_F(IncludeTest, BrokenXmlEndsOnlyItsOwnFile)
{
    folder.Write("sub/a.xml", "<A>\n<TEMPLATE id='T'>\n<B></A>");

    EXPECT_FALSE(ParseRoot("<INCLUDE file='sub/a.xml'/><INCLUDE file='sub'/><B/>"));
    EXPECT_EQ(trace, "(A)(B)");
    EXPECT_THAT(
        GetMessages(),
        ElementsAre(AllOf(StartsWith("Error: Fatal error line 3: "), EndsWith(R"( (sub\a.xml))")), Missing("sub")));
}

// A handler that throws may leave objects behind that rest on what the exception took away, so unlike broken XML it
// ends the whole load: no element after it is handled, and no end handler of the files around it runs.
TEST_F(IncludeTest, AHandlerThatThrowsEndsTheWholeLoadNotOnlyItsFile)
{
    parser.RegisterElement("FULL", [](const Attributes&) -> bool { throw std::bad_alloc(); });
    folder.Write("sub/a.xml", "<A><FULL/></A>");

    EXPECT_FALSE(ParseRoot("<A><INCLUDE file='sub/a.xml'/><B/></A><B/>"));
    EXPECT_EQ(trace, "(A(A");
    EXPECT_THAT(GetMessages(), ElementsAre("Error: Out of memory"));

    trace.clear();
    log.Clear();
    EXPECT_TRUE(ParseRoot("<A/>")) << "the next load starts afresh";
    EXPECT_EQ(trace, "(A)");
}

TEST_F(IncludeTest, WorksInContentReplayedAfterTheParse)
{
    CRecordedContent recorded;
    Testing::CTracingParser item;
    item.parser.SetRootElement("");
    parser.RegisterElement(
        "LIST", [&](const Attributes&) { return parser.BeginRecordedContent(); },
        [&] {
            recorded = parser.EndRecordedContent();
            item.parser.GetPublicState() = parser.GetPublicState();
            return true;
        });
    folder.Write("item.xml", "<A/>");
    ASSERT_TRUE(ParseRoot("<LIST><INCLUDE file='item.xml'/></LIST>"));

    recorded.content->Instantiate(MakeAttributes({}), item.parser);
    EXPECT_EQ(item.trace, "(A)");
}
} // namespace
} // namespace Nuvrel::AppEngine
