/*
 * Feeds the parser small documents that would grow, nest or recurse without bound, and checks that
 * it stops them with a clear error. A table of such documents drives one parameterized test, which
 * then parses an ordinary body with the same parser. The other tests pin the exact limits for
 * recursion and file count, measure stack use, and check that external references are not opened
 * while internal entities still work. The fixture combines a temporary folder with a tracing
 * parser, whose trace and log are what the tests compare.
 */
#include "SkinEngine/SkinLimits.h"
#include "foundation/system/Files.h"
#include "support/SkinEngine/TracingParser.h"
#include "support/foundation/TempFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Nuvrel::AppEngine
{
namespace
{
using namespace testing;
using Testing::Repeated;

/// Entities e0 to e9, of which each refers ten times to the one before. `marker` is "% " for parameter entities.
std::string DeclareEntityBomb(const std::string& marker, const std::string& reference, const std::string& first)
{
    // Each level multiplies by ten, so e9 stands for 10^9 copies of the first text, from a few
    // hundred characters of declarations.
    std::string declarations = "<!ENTITY " + marker + "e0 '" + first + "'>";
    for (int level = 1; level <= 9; ++level)
    {
        declarations += "<!ENTITY " + marker + "e" + std::to_string(level) + " '" +
                        Repeated(reference + "e" + std::to_string(level - 1) + ";", 10) + "'>";
    }
    return declarations;
}

struct Attack
{
    const char* name;
    std::string document; ///< Stored as "self.xml".
    const char* error;
};

// GoogleTest finds this function through the namespace of its argument. PrintToStringParamName
// makes the test name from its output, so names must be unique and hold only letters, digits or
// underscores.
void PrintTo(const Attack& attack, std::ostream* stream)
{
    *stream << attack.name;
}

std::vector<Attack> ListAttacks()
{
    const char* tooDeep = "nested too deeply";
    const char* tooManyElements = "too many elements";
    const char* tooMuchText = "too much text";
    const char* tooManyEntities = "entities expanded";
    const std::string laughs = DeclareEntityBomb("", "&", "ha");
    // The expected error tells which guard has to act first. HugeRepeat has no body, so the passes
    // themselves must count as elements. DoublingVariable would reach 2^64 characters after 64
    // passes, and LongTextOften about 5 * 10^9 without any long formula or nesting. In
    // ParameterEntityBomb the percent sign is written as a character reference, because a
    // parameter entity may not be referenced directly inside a declaration of the internal subset.
    // LongEntityOften uses few but long expansions, 9000 of 100 000 characters, so memory is the
    // limit that it meets.
    return {
        {"IncludeCycle", "<A><INCLUDE file='self.xml'/><INCLUDE file='self.xml'/></A>", tooDeep},
        {"DefinitionCycle", "<A><DEFINE><D base_type='E'/><E base_type='D'/></DEFINE><D/></A>", tooDeep},
        {"TemplateAfterItsInnerContent", "<A><TEMPLATE id='T'><TEMPLATE_INNER_CONTENT/><T/></TEMPLATE><T/></A>",
         tooDeep},
        {"DeepElements", Repeated("<A>", 100'000), tooDeep},
        {"DeepBody", "<TEMPLATE id='T'>" + Repeated("<A>", 100'000), tooDeep},
        {"TemplateTwiceInItself", "<A><TEMPLATE id='T'><T/><T/></TEMPLATE><T/></A>", tooManyElements},
        {"HugeRepeat", "<REPEAT count='2147483647'/>", tooManyElements},
        {"InfiniteRepeat", "<REPEAT count='1/0'><A/></REPEAT>", tooManyElements},
        {"NestedRepeats", "<REPEAT count='99999'><REPEAT count='99999'/></REPEAT>", tooManyElements},
        {"DoublingVariable",
         "<A><VARIABLE id='v' value='x'/>"
         "<REPEAT count='64'><VARIABLE id='v' value='$v$$v$' override='true'/></REPEAT></A>",
         tooMuchText},
        {"DoublingParameter", "<A><TEMPLATE id='T'><T p='$p$$p$'/></TEMPLATE><T p='x'/></A>", tooMuchText},
        {"LongTextOften", "<REPEAT count='9999'><X x='" + std::string(500'000, 'x') + "'/></REPEAT>", tooMuchText},
        {"EntityBomb", "<!DOCTYPE A [" + laughs + "]><A x='&e9;'/>", "entity expansions"},
        {"EntityBombInADefault", "<!DOCTYPE A [" + laughs + "<!ATTLIST A x CDATA '&e9;'>]><A/>", tooManyEntities},
        {"ParameterEntityBomb", "<!DOCTYPE A [" + DeclareEntityBomb("% ", "&#37;", " ") + "%e9;]><A/>",
         tooManyEntities},
        {"LongEntityOften",
         "<!DOCTYPE A [<!ENTITY e '" + std::string(100'000, 'x') + "'>]><A x='" + Repeated("&e;", 9000) + "'/>",
         "too much memory"},
    };
}

struct HostileDocumentsTest : Test, Testing::CTracingParser
{
    HostileDocumentsTest() { parser.SetRootElement(""); }

    Testing::CTempFolder folder;
};

struct AttackTest : HostileDocumentsTest, WithParamInterface<Attack>
{
};

TEST_P(AttackTest, FailsWithOneErrorAndLeavesTheParserUsable)
{
    // The name matters: IncludeCycle includes self.xml, which is this very document.
    EXPECT_FALSE(parser.ParseFile(folder.Write("self.xml", GetParam().document)));
    // Exactly one error, so the levels being unwound must not report the stop again.
    EXPECT_EQ(log.GetMessagesCount(Core::MessageLevel::Error), 1);
    EXPECT_THAT(GetMessages().back(), HasSubstr(GetParam().error));

    // Element counts, nesting and definitions of the failed document must not carry over into this
    // one.
    EXPECT_TRUE(ParseBody("<REPEAT count='2'><A/></REPEAT>"));
    EXPECT_EQ(trace, "(A)(A)");
}

INSTANTIATE_TEST_SUITE_P(HostileDocuments, AttackTest, ValuesIn(ListAttacks()), PrintToStringParamName());

TEST_F(HostileDocumentsTest, ATemplateMayRecurseExactlyToItsLimit)
{
    const auto recurse = [&](int depth) {
        // Each level passes on its number less one, and the comparison gives a count of 1 or 0,
        // which ends the recursion. With depth 2, the first T sets left to 1 and runs T once more,
        // which sets left to 0 and stops: two nested A elements.
        return ParseBody("<TEMPLATE id='T'><VARIABLE id='left' formula='$n$-1' override='true'/>"
                         "<A><REPEAT count='$left$ > 0'><T n='$left$'/></REPEAT></A></TEMPLATE>"
                         "<T n='" +
                         std::to_string(depth) + "'/><B/>");
    };
    const std::string fullDepth = Repeated("(A", 256) + Repeated(")", 256) + "(B)";
    EXPECT_TRUE(recurse(256));
    EXPECT_EQ(trace, fullDepth);

    // The 257th instantiation is skipped with a warning, so the trace still shows 256 levels and
    // the B after them, although the parse reports failure.
    EXPECT_FALSE(recurse(257));
    EXPECT_EQ(trace, fullDepth);
    EXPECT_THAT(GetMessages(),
                ElementsAre("Warning: Recursion detected: 'T has been recursively instantiated more than 256 times."));
}

// The sanitizers of the other builds inflate every frame.
#ifdef _WIN32
TEST_F(HostileDocumentsTest, TheDeepestNestingLeavesHalfOfAHostsStackToTheHandlers)
{
    // The stack grows towards lower addresses, so the smallest frame address seen by PROBE marks
    // the deepest point.
    const auto top = reinterpret_cast<std::intptr_t>(__builtin_frame_address(0));
    std::intptr_t deepest = top;
    parser.RegisterElement("PROBE", [&](const Attributes&) {
        deepest = std::min(deepest, reinterpret_cast<std::intptr_t>(__builtin_frame_address(0)));
        return true;
    });

    // Each body reaches the nesting limit by another route: includes, inner content, repeats and a
    // chain of templates calling one another.
    for (const char* body : {
             "<PROBE/><INCLUDE file='self.xml'/>",
             "<TEMPLATE id='T'><TEMPLATE_INNER_CONTENT/><PROBE/><T/></TEMPLATE><T/>",
             "<TEMPLATE id='T'><PROBE/><REPEAT count='1'><REPEAT count='1'><T/></REPEAT></REPEAT></TEMPLATE><T/>",
             "<REPEAT index_list='T;U;V;W;X'><TEMPLATE "
             "id='$index$'><PROBE/><X/><W/><V/><U/><T/></TEMPLATE></REPEAT><T/>",
         })
    {
        deepest = top;
        EXPECT_FALSE(parser.ParseFile(folder.Write("self.xml", std::string("<A>") + body + "</A>")));
        EXPECT_THAT(GetMessages().back(), HasSubstr("nested too deeply"));
        EXPECT_LT(top - deepest, Limits::Megabyte / 2) << body;
    }
}
#endif

TEST_F(HostileDocumentsTest, ReadsNoMoreFilesThanCanBeReadAtOnce)
{
    folder.Write("leaf.xml", "<B/>");
    // The document is one of the files; the trace tells how many of the others were read.
    const auto include = [&](int files) {
        trace.clear();
        log.Clear();
        // One file fewer is included than asked for, since the document itself counts as a file.
        const bool parsed = parser.ParseFile(
            folder.Write("self.xml", "<A>" + Repeated("<INCLUDE file='leaf.xml'/>", files - 1) + "</A>"));
        return std::pair(parsed, std::ranges::count(trace, 'B'));
    };
    EXPECT_EQ(include(Limits::MaxFiles), std::pair(true, std::ptrdiff_t{Limits::MaxFiles - 1}));
    EXPECT_TRUE(GetMessages().empty());

    // The file over the limit is refused before its content is handled, so the number of leaves
    // read stays the same.
    EXPECT_EQ(include(Limits::MaxFiles + 1), std::pair(false, std::ptrdiff_t{Limits::MaxFiles - 1}));
    EXPECT_THAT(GetMessages(),
                ElementsAre("Error: Parsing stopped: the document includes too many files (1 025 files, the document "
                            "included, counted each time that one is included; at most 1 024)."));
}

TEST_F(HostileDocumentsTest, OpensNothingThatADocumentRefersTo)
{
    const auto address = [&](const char* name, const char* content) {
        return System::ToNativePath(folder.Write(name, content));
    };
    const std::string entity = address("entity.xml", "<B/>");
    const std::string types = address("types.dtd", "<!ATTLIST A leaked CDATA 'yes'>");
    const std::string schema = address("schema.xsd", "not a schema");

    EXPECT_FALSE(parser.ParseMemory("<!DOCTYPE A [<!ENTITY e SYSTEM '" + entity + "'>]><A>&e;</A>"));
    EXPECT_FALSE(parser.ParseMemory("<!DOCTYPE A [<!ENTITY % e SYSTEM '" + types + "'>%e;]><A/>"));
    EXPECT_TRUE(parser.ParseMemory("<!DOCTYPE A SYSTEM '" + types + "'><A/>"));
    EXPECT_TRUE(parser.ParseMemory("<X xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
                                   "xsi:noNamespaceSchemaLocation='" +
                                   schema + "'/>"));
    // The first document stops inside its open A, the second before any element, and the third
    // gives a plain A without the leaked attribute. X leaves no trace.
    EXPECT_EQ(trace, "(A(A)");
}

TEST_F(HostileDocumentsTest, InternalEntitiesStillWork)
{
    // Twice the permitted number of expansions passes here, so the predefined amp entity must not
    // count towards the limit.
    EXPECT_TRUE(parser.ParseMemory("<!DOCTYPE A [<!ENTITY e 'red'><!ENTITY b '<B/>'>]><A x='&e;'>&b;" +
                                   Repeated("&amp;", 2 * Limits::MaxEntityExpansions) + "</A>"));
    EXPECT_EQ(trace, "(A x=red(B))");
}
} // namespace
} // namespace Nuvrel::AppEngine
