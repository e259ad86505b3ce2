/*
 * Checks the macro elements of the skin parser: definitions, templates, variables, repeats and
 * scripts. Most tests are tables of document bodies, each run through a new tracing parser and
 * compared by its result, its trace of elements and its messages. The remaining tests call the
 * helpers directly, for name substitution, number formatting and storage as XML. The storage tests
 * write state, read it into a second object and use that object, so that a field lost on the way
 * shows in behaviour.
 */
#include "SkinEngine/parser/macros/DefineParser.h"
#include "SkinEngine/parser/macros/SkinVariables.h"
#include "SkinEngine/parser/macros/Substitution.h"
#include "SkinEngine/parser/macros/TemplateParser.h"
#include "support/SkinEngine/Attributes.h"
#include "support/SkinEngine/TracingParser.h"
#include "support/foundation/StoredStates.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Nuvrel::AppEngine
{
namespace
{
using Testing::MakeAttributes;

struct Expansion
{
    const char* body;
    const char* trace;
    // Compared in full and in order, so a case that lists none also demands that nothing is
    // logged.
    std::vector<std::string> messages = {};
    bool succeeds = true;
};

void ExpectExpansions(const std::vector<Expansion>& cases)
{
    for (const Expansion& expected : cases)
    {
        SCOPED_TRACE(expected.body);
        // A parser for each case keeps definitions and variables of one case out of the next.
        Testing::CTracingParser tracing;
        EXPECT_EQ(tracing.ParseBody(expected.body), expected.succeeds);
        EXPECT_EQ(tracing.trace, expected.trace);
        EXPECT_EQ(tracing.GetMessages(), expected.messages);
    }
}

TEST(MacrosTest, DefinitionsSupplyDefaultsNearestFirst)
{
    // In the first case x comes from the element, y from E and z from D, the nearest source
    // winning. In the second, $v$ is replaced while the definition is read and keeps 1, whereas
    // the still unknown $later$ stays in the text and becomes 3 on use. The last two cases remove
    // a definition while an element made from it is still open; that element must finish normally.
    ExpectExpansions({
        {"<DEFINE><E base_type='D' x='e' y='e'/><D base_type='A' x='d' y='d' z='d'/></DEFINE><E x='own'><B/></E>",
         "(A base_type=D x=own y=e z=d(B))"},
        {"<VARIABLE id='v' value='1'/><DEFINE><D base_type='A' x='$v$ $later$'/></DEFINE>"
         "<VARIABLE id='v' value='2' override='true'/><VARIABLE id='later' value='3'/><D/>",
         "(A base_type=A x=1 3)"},
        {"<DEFINE><D base_type='A' x='1'/><D base_type='B'/></DEFINE><D/>",
         "(B base_type=B)",
         {"Warning: D: this element has already been defined. The new definition overrides the previous one."}},
        {"<DEFINE><D base_type='A'/></DEFINE><D><UNDEFINE><D/><B/></UNDEFINE></D><D/>",
         "(A base_type=A)",
         {"Info: Skipping 'D': unknown tag"}},
        {"<TEMPLATE id='T'><UNDEFINE><D/></UNDEFINE><A x='$p$'/></TEMPLATE><DEFINE><D base_type='T' "
         "p='1'/></DEFINE><D/>",
         "(A x=1)"},
    });
}

TEST(MacrosTest, FaultyDefinitionsAreReported)
{
    // Faults inside DEFINE are logged one after the other and the parse still succeeds, whereas
    // redefining a reserved element makes it fail. Even then A keeps its own meaning and is
    // traced.
    ExpectExpansions({
        {"<DEFINE><D/><E base_type='E'/></DEFINE>",
         "",
         {"Error: D: invalid definition, the mandatory 'base_type' attribute is not defined",
          "Error: E: base_type cannot be the same as the defined element name."}},
        {"<DEFINE><A base_type='B'/></DEFINE><A/>",
         "(A)",
         {"Error: A: you cannot redefine reserved elements. Please choose another name for your definition"},
         false},
    });
}

TEST(MacrosTest, TemplatesReplayTheirBodyAroundTheInnerContent)
{
    // Values given on use win over the defaults of the template, and id is not a parameter, so
    // $id$ stays as text. In the second case the inner T uses p=2, and the outer one must still
    // see p=1 afterwards. A template defined inside another keeps its own TEMPLATE_INNER_CONTENT.
    // Where a body has two such places, the first one receives the content.
    ExpectExpansions({
        {"<VARIABLE id='v' value='3'/><TEMPLATE id='T' p='0' q='2'><A x='$p$ $q$ $v$ $id$'/></TEMPLATE><T "
         "p='1'><B/></T>",
         "(A x=1 2 3 $id$)(B)"},
        {"<TEMPLATE id='T'><A><TEMPLATE_INNER_CONTENT/><B x='$p$'/></A></TEMPLATE><T p='1'><T p='2'><B/></T></T>",
         "(A(A(B)(B x=2))(B x=1))"},
        {"<TEMPLATE id='T'><A><TEMPLATE_INNER_CONTENT/></A></TEMPLATE>"
         "<TEMPLATE id='U'><T><B><TEMPLATE_INNER_CONTENT/></B></T></TEMPLATE><U><A x='in'/></U>",
         "(A(B(A x=in)))"},
        {"<TEMPLATE id='T'><REPEAT count='2'><A><TEMPLATE_INNER_CONTENT/></A></REPEAT></TEMPLATE><T><B/></T>",
         "(A(B))(A(B))"},
        {"<TEMPLATE id='T'><TEMPLATE id='$n$'><A><TEMPLATE_INNER_CONTENT/></A></TEMPLATE></TEMPLATE><T "
         "n='U'/><U><B/></U>",
         "(A(B))"},
        {"<TEMPLATE id='T'><TEMPLATE_INNER_CONTENT/><A/><TEMPLATE_INNER_CONTENT/></TEMPLATE><T><B/></T>",
         "(B)(A)",
         {"Warning: TEMPLATE_INNER_CONTENT: cannot be used multiple times within a TEMPLATE",
          "Info: Skipping 'TEMPLATE_INNER_CONTENT': unknown tag"}},
    });
}

TEST(MacrosTest, ARefusedTemplateCostsOnlyItsOwnBody)
{
    // The nested TEMPLATE must not end the skipping early, or the second A would be traced. For a
    // repeated id the first template stays in force.
    ExpectExpansions({
        {"<TEMPLATE><A/><TEMPLATE id='U'/><A/></TEMPLATE><B/>",
         "(B)",
         {"Error: id attribute missing in template definition."},
         false},
        {"<TEMPLATE id='T'><A/></TEMPLATE><TEMPLATE id='T'><B/></TEMPLATE><T/>",
         "(A)",
         {"Error: 'T': template already defined."},
         false},
    });
}

TEST(MacrosTest, VariablesTakeTextsAndFormulas)
{
    // A formula wins over a value: a is 0.25 and b is 0.25 * 8 = 2. A variable with neither is
    // defined as empty, while one with a faulty formula stays undefined, so $v$ remains in the
    // text. The word yes does not count as an override, hence the warning.
    ExpectExpansions({
        {"<VARIABLE id='a' formula='1/4' value='no'/><VARIABLE id='b' formula='$a$*8'/><VARIABLE id='c'/>"
         "<A x='$a$ $b$ [$c$]'/>",
         "(A x=0.25 2 [])"},
        {"<VARIABLE id='v' value='1'/><VARIABLE id='v' value='2' override='yes'/><A x='$v$'/>",
         "(A x=2)",
         {"Warning: v variable already in use. New definition will overwrite previous one."}},
        {"<VARIABLE id=''/><VARIABLE id='v' formula='1+'/><A x='$v$'/>",
         "(A x=$v$)",
         {"Error: mandatory id for VARIABLE attribute empty or missing", "Error: v:'1+' is an invalid formula."},
         false},
    });
}

TEST(MacrosTest, LocalVariablesEndWithTheirScope)
{
    // The scope is the enclosing element, one pass of a repeat or one use of a template. In the
    // last case a local variable overrides an ordinary one, and the new value 2 remains after the
    // scope ends.
    ExpectExpansions({
        {"<A><LOCAL_VARIABLE id='v' value='1'/><B/><B x='$v$'/></A><B x='$v$'/>", "(A(B)(B x=1))(B x=$v$)"},
        {"<REPEAT count='2'><LOCAL_VARIABLE id='v' formula='$index$*2'/><A x='$v$'/></REPEAT><B x='$v$'/>",
         "(A x=0)(A x=2)(B x=$v$)"},
        {"<TEMPLATE id='T'><LOCAL_VARIABLE id='v' value='1'/><A x='$v$'/></TEMPLATE><T/><B x='$v$'/>",
         "(A x=1)(B x=$v$)"},
        {"<VARIABLE id='v' value='1'/><A><LOCAL_VARIABLE id='v' value='2' override='true'/></A><B x='$v$'/>",
         "(A)(B x=2)"},
    });
}

TEST(MacrosTest, RepeatsRunOncePerIndex)
{
    // A count of 5/2 gives two passes, with i as 0 and 1. The index may pass the largest 32-bit
    // signed integer without wrapping. An empty entry in index_list is still a pass. A faulty
    // start is reported with its line, here 2 because of the leading line break, and the repeat
    // runs from 0.
    ExpectExpansions({
        {"<VARIABLE id='N' formula='2+1'/><REPEAT count='$N$' start='1'><A x='k$index$'/></REPEAT>",
         "(A x=k1)(A x=k2)(A x=k3)"},
        {"<REPEAT count='5/2' index_name='i'><REPEAT count='$i$+1'><A x='$i$$index$'/></REPEAT></REPEAT>",
         "(A x=00)(A x=10)(A x=11)"},
        {"<REPEAT><A/></REPEAT><REPEAT count='-3'><A/></REPEAT>", ""},
        {"<REPEAT count='2' start='2147483647'><A x='$index$'/></REPEAT>", "(A x=2147483647)(A x=2147483648)"},
        {"<REPEAT index_list='a;;b' count='5'><A x='$index$'/></REPEAT>",
         "(A x=a)(A x=)(A x=b)",
         {"Warning: REPEAT: index_list attribute overrides count attribute"}},
        {"\n<REPEAT count='1' start='2px'><A x='$index$'/></REPEAT>",
         "(A x=0)",
         {"Error: Line 2:'2px' is an invalid formula."},
         false},
    });
}

TEST(MacrosTest, ScriptsAreNeverRun)
{
    ExpectExpansions({
        {"<SCRIPT src='a'/>", "", {"Warning: SCRIPT: current engine does not supports scripts."}},
        {"<SCRIPT/>", "", {"Error: SCRIPT: missing mandatory src attribute."}, false},
    });
}

TEST(MacrosTest, SubstitutionReplacesKnownNamesOnly)
{
    const auto names = MakeAttributes({{"a", "1"}, {"c", "$a$"}, {"e", ""}});
    // A dollar sign that closes an unknown name may open the next one: in x$b$c$d, $b$ is unknown,
    // but $c$ is then found. Its value $a$ is not substituted again, which keeps self-referring
    // values from looping. Names are case-sensitive.
    const std::pair<const char*, const char*> cases[] = {
        {"$a$$a$", "11"}, {"x$b$c$d", "x$b$a$d"}, {"$$a$$", "$1$"}, {"$e$", ""}, {"$A$ $a", "$A$ $a"}, {"", ""},
    };
    for (const auto& [input, expected] : cases)
    {
        Core::CCharString text = input;
        // The return value tells whether the text was changed, so it must be false when nothing
        // was replaced.
        EXPECT_EQ(SubstituteNames(names, text), Core::CCharString(input) != expected) << input;
        EXPECT_EQ(text, expected);
    }
}

TEST(MacrosTest, FormulaValuesPrintWholeOrInFull)
{
    // Negative zero loses its sign, and whole numbers beyond 32 bits print without an exponent.
    // Fractions get twenty decimals, which shows the binary value nearest to 0.1.
    EXPECT_EQ(FormatNumber(-12), "-12");
    EXPECT_EQ(FormatNumber(-0.0), "0");
    EXPECT_EQ(FormatNumber(0.1), "0.10000000000000000555");
    EXPECT_EQ(FormatNumber(3e9), "3000000000");
    EXPECT_EQ(FormatNumber(std::nan("")), "nan");
}

TEST(MacrosTest, DefinitionsSurviveStorage)
{
    CDefineParser written(nullptr);
    written.Define("D", MakeAttributes({{"base_type", "A"}, {"x", "1"}}));
    const std::string xml = Testing::ToXml(written);
    EXPECT_THAT(xml, testing::HasSubstr(R"( itemsCount="1"><item0 name="D"><value><namedValues)"));

    CDefineParser read(nullptr);
    ASSERT_TRUE(Testing::FromXml(xml, read));
    Containers::CNamedAttributes attributes;
    EXPECT_STREQ(read.GetBaseType("D"), "A");
    EXPECT_STREQ(read.ApplyDefinition("D", attributes), "A");
    EXPECT_STREQ(attributes.GetAttribute("x"), "1");
    // The count promises 1000 items that do not follow, so reading must fail.
    EXPECT_FALSE(Testing::FromXml(R"(<R itemsCount="1000"/>)", read));
}

TEST(MacrosTest, TemplatesSurviveStorage)
{
    CTemplateParser written;
    // Recording needs this order: begin, balanced start and end calls, then end. B starts before A
    // ends and is therefore stored as its child.
    written.BeginTemplate(MakeAttributes({{"id", "T"}, {"p", "1"}}));
    written.RecordStartElement("A", MakeAttributes({}));
    written.RecordStartElement("B", MakeAttributes({{"x", "$p$"}}));
    written.RecordEndElement("B");
    written.RecordEndElement("A");
    written.EndTemplate();
    const std::string xml = Testing::ToXml(written.GetTemplates());
    EXPECT_THAT(xml, testing::HasSubstr(R"(<child0 name="A" childrenCount="1">)"));

    CTemplateParser read;
    ASSERT_TRUE(Testing::FromXml(xml, read.GetTemplates()));
    Testing::CTracingParser tracing;
    tracing.parser.SetRootElement("");
    // No value for p is passed, so x=1 can come only from the stored default.
    read.GetTemplates().Find("T")->Instantiate(MakeAttributes({}), tracing.parser);
    EXPECT_EQ(tracing.trace, "(A(B x=1))");
}
} // namespace
} // namespace Nuvrel::AppEngine
