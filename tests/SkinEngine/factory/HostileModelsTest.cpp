/*
 * Feeds the loader small models that would expand, or pass changes on, almost without end, and
 * checks that it stops early and leaves a usable model. One group must fail to load with a message
 * of its own; a second loads, but its chains of objects have to cut a change short. The last tests
 * lower the remaining CExpansionBudget before a load, so that a limit is reached with a handful of
 * objects, or restore collection counts that are out of range. A budget object on the stack counts
 * for the loads made during its lifetime, although it is not handed to them.
 */
#include "SkinEngine/SkinLimits.h"
#include "SkinEngine/parser/ExpansionBudget.h"
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/foundation/StoredStates.h"
#include "support/foundation/TempFolder.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace testing;

// One model for a parameterized test. The name becomes part of the test's name, so it must be
// unique within its list and consist of letters, digits or underscores.
struct Hostile
{
    const char* name;
    std::string text;
    // Part of the expected message. It stays null for the chains, which load without an error.
    const char* error = nullptr;
};

// Found by GoogleTest through the type of its argument. PrintToStringParamName turns this output
// into the test's name, so nothing but the name may be written.
void PrintTo(const Hostile& hostile, std::ostream* stream)
{
    *stream << hostile.name;
}

class HostileModels : public Testing::CModelLoadingFixture, public WithParamInterface<Hostile>
{
};

// Files that cannot be loaded

std::string InModel(const std::string& content)
{
    return "<MODEL>" + content + "</MODEL>";
}

// Each text is a whole file, and its error must name the limit that is hit first, because the test
// accepts exactly one message besides the final one.
std::vector<Hostile> ListHostileFiles()
{
    const char* const tooDeep = "nested too deeply";
    const char* const tooManyElements = "too many elements";
    const char* const tooManyItems = "too many items";
    const char* const tooManyObjects = "too many objects";

    // Each entity holds the previous one twice, so z stands for 2 to the power of 25, or
    // 33,554,432 letters, from a few hundred bytes. Nothing grows until the default of the string
    // refers to z.
    std::string entities = "<!ENTITY a 'x'>";
    for (char name = 'b'; name <= 'z'; ++name)
        entities += Core::CCharString::Formatted("<!ENTITY %c '&%c;&%c;'>", name, name - 1, name - 1).GetView();

    // Some of these never end, like the two definitions based on each other, and others just grow
    // too fast: 64 doublings of one letter would need 2 to the power of 64. The repeat inside a
    // collection matters for another reason: ordinary messages of items are dropped, but running
    // into a limit there must still fail the load.
    return {
        {"ExternalEntity", "<!DOCTYPE MODEL [<!ENTITY e SYSTEM 'secret.xml'>]>" + InModel("&e;"), "Fatal error line"},
        {"EntityBomb", "<!DOCTYPE MODEL [" + entities + "]>" + InModel("<STRING id='s' default='&z;'/>"), "entit"},
        {"DefinitionCycle", InModel("<DEFINE><A base_type='B'/><B base_type='A'/></DEFINE><A/>"), tooDeep},
        {"IncludeCycle", InModel("<INCLUDE file='cycle.xml'/>"), tooDeep},
        {"IncludeCycleThroughItems", InModel("<INCLUDE file='items.xml'/>"), tooDeep},
        {"TemplateTwiceInItself", InModel("<TEMPLATE id='T'><T/><T/></TEMPLATE><T/>"), tooManyElements},
        {"TemplateAfterItsContent", InModel("<TEMPLATE id='T'><TEMPLATE_INNER_CONTENT/><T/></TEMPLATE><T/>"), tooDeep},
        {"HugeRepeatInAnItem", InModel("<COLLECTION id='c' count='9'><REPEAT count='2147483647'/></COLLECTION>"),
         tooManyElements},
        {"DoublingVariable",
         InModel("<VARIABLE id='v' value='x'/>"
                 "<REPEAT count='64'><VARIABLE id='v' value='$v$$v$' override='true'/></REPEAT>"),
         "too much text"},
        {"HugeNestedCollections",
         InModel("<COLLECTION id='c' count='2147483647'><COLLECTION id='' count='2147483647'/></COLLECTION>"),
         tooManyItems},
        {"HugeHistories",
         InModel("<PARAM id='p'/><REPEAT count='9999'>"
                 "<CURVE_FROM_PARAM_OVER_TIME id='h$index$' param_id='p' duration_ms='2000000000'/></REPEAT>"),
         "histories"},
        // A few bytes each, which would take seconds to build and as long to tear down.
        {"TensOfThousandsOfParams",
         InModel("<REPEAT count='20000'><PARAM id='p$index$'/></REPEAT><PERSISTENT_OBJECTS object_ids='*'/>"),
         tooManyObjects},
        {"TensOfThousandsOfLinks",
         InModel("<PARAM id='a'/><PARAM id='b'/><REPEAT count='20000'><PARAM_LINK from='a' to='b'/></REPEAT>"),
         tooManyObjects},
    };
}

using HostileFile = HostileModels;

TEST_P(HostileFile, FailsWithItsMessageAndDoesNotSpoilTheNextLoad)
{
    const Testing::CTempFolder folder;
    // Were the external entity read, this would add a parameter that can be looked for by name
    // afterwards.
    folder.Write("secret.xml", "<PARAM id='secret'/>");
    // The cycles need real files, which lie beside the model because includes are found from its
    // folder.
    folder.Write("cycle.xml", "<INCLUDE file='cycle.xml'/>");
    folder.Write("items.xml", "<COLLECTION id='' count='2'><INCLUDE file='items.xml'/></COLLECTION>");

    EXPECT_FALSE(factory.Parse(folder.Write("model.model", GetParam().text), false));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(GetParam().error), "Fatal error: model parsing failed"));
    EXPECT_FALSE(Has("secret"));

    // What the failed load used up must not count against the next one. The collection makes sure
    // that items can be built again too.
    model.ClearObjects();
    EXPECT_TRUE(Load("<COLLECTION id='c' count='2'><PARAM id='$item_id$'/></COLLECTION>"));
    EXPECT_TRUE(Has("c[1]"));
}

INSTANTIATE_TEST_SUITE_P(HostileModels, HostileFile, ValuesIn(ListHostileFiles()), PrintToStringParamName());

// Files that load, but whose objects pass a change on without measure

const std::string FirstParam = "<PARAM id='n0' max='1'/><PARAM_LINK from='in' to='n0'/>";
// The large maximum keeps clipping from ending a chain early. With 'x+1' as the steepest step, 64
// steps from at most 1 stay near 65, far below 999, so the value does change at each step.
const std::string NextParam = "<PARAM id='n$next$' max='999'/>";

/// Repeats `step`, which leads from the object "n$index$" to "n$next$". A parameter "in" feeds `start`.
std::string Chain(const std::string& start, int length, const std::string& step)
{
    // The index starts at 0, so a length of 64 leads from n0 to n64. The variable is set anew in
    // each round, which is why it needs the override.
    return "<PARAM id='in' max='1'/>" + start + "<REPEAT count='" + std::to_string(length) +
           "'><VARIABLE id='next' formula='$index$+1' override='true'/>" + step + "</REPEAT>";
}

// Two ways lead from one object to the next, so a change that followed each of them would arrive
// at the end 2 to the power of 64 times. The two formulas give different results, so the second
// link is not a mere repetition of the first. ForkingValues uses one parameter for both axes, and
// its last link leads back to the range of the input.
std::vector<Hostile> ListDoublingChains()
{
    constexpr int doublings = 64;
    const std::string link = "<PARAM_LINK from='n$index$' to='n$next$' trigger_condition='modify' ";

    return {
        {"ForkingLinks",
         Chain(FirstParam, doublings, NextParam + link + "formula='x+1'/>" + link + "formula='x*1.01'/>")},
        {"ForkingValues",
         Chain(FirstParam + "<FORMULA_SURFACE id='s' formula='x'/>", doublings,
               "<SURFACE_VALUE_PARAM id='n$next$' surface_id='s' x_param_id='n$index$' y_param_id='n$index$'/>") +
             "<PARAM_LINK from='n64' to='in.max'/>"},
        {"DoublingStrings", Chain("<STRING id='n0'/><PARAM_TO_STRING_LINK from='in' to='n0'/>", doublings,
                                  "<STRING id='n$next$'/><STRING_MULTI_LINK from='n$index$;n$index$' to='n$next$'/>")},
        {"DoublingCurves",
         Chain("<FORMULA_CURVE id='n0' formula='in'/>", doublings,
               "<CURVE id='n$next$'/>"
               "<CURVE_MULTI_LINK from='n$index$;n$index$' to='n$next$' trigger_condition='modify'/>")},
    };
}

using DoublingChain = HostileModels;

TEST_P(DoublingChain, IsCutShortAndLeavesOtherLinksWorking)
{
    // The plain link is declared last, behind the whole chain, and must still get its turn.
    ASSERT_TRUE(Load(GetParam().text + "<PARAM id='out' max='1'/><PARAM_LINK from='in' to='out'/>"));

    auto& input = Get<ICaptureParam>("in");
    input.BeginCapture();
    input.SetValue(0.25);
    input.EndCapture();
    // Compared with the input itself and not with 0.25, because one of the chains writes the
    // maximum of "in" and can thereby move its value.
    EXPECT_EQ(Value("out"), Value("in"));
}

INSTANTIATE_TEST_SUITE_P(HostileModels, DoublingChain, ValuesIn(ListDoublingChains()), PrintToStringParamName());

using LongChains = Testing::CModelLoadingFixture;

TEST_F(LongChains, AChangeStopsBeforeItCanOverflowTheStack)
{
    // The last two steps need no NextParam, as the element is the next parameter itself. The
    // animator is chained backwards: n1 animates n0, so the change travels from the target to its
    // animator.
    const std::string steps[] = {
        NextParam + "<PARAM_LINK from='n$index$' to='n$next$'/>",
        NextParam + "<PARAM_MULTI_LINK from='n$index$' to='n$next$'/>",
        NextParam + "<PARAM_CONNECTION id1='n$index$' id2='n$next$'/>",
        "<FORMULA_PARAM id='n$next$' formula='n$index$'/>",
        "<PARAM_ANIMATOR id='n$next$' param_id='n$index$'/>",
    };
    for (const std::string& step : steps)
    {
        SCOPED_TRACE(step);
        model.ClearObjects();
        ASSERT_TRUE(Load(Chain(FirstParam, 300, step)));
        Set("in", 1);
        // The cut has to come somewhere between the two: 100 steps must still work, 300 must not
        // be carried out. Values start at 0, so a 0 at the end means that the change never
        // arrived.
        EXPECT_EQ(Value("n100"), 1);
        EXPECT_EQ(Value("n300"), 0);
    }
}

TEST_F(LongChains, SoDoesOneThatTravelsThroughTheOptionsOfLinks)
{
    // Enabling a link makes it copy "one" at once, which enables the next link, and so on. The
    // extra link n300 exists because the last step of the chain writes its option.
    ASSERT_TRUE(Load(Chain("<PARAM id='one' max='1' default='1'/><PARAM_LINK from='in' to='n0.enabled'/>", 300,
                           "<PARAM_LINK id='n$index$' from='one' to='n$next$.enabled' enabled='false'/>") +
                     "<PARAM_LINK id='n300' from='one' to='one' enabled='false'/>"));
    Set("in", 1);
    EXPECT_EQ(Value("n100.enabled"), 1);
    EXPECT_EQ(Value("n300.enabled"), 0);
}

// Sizes

using HostileSizes = Testing::CModelLoadingFixture;

TEST_F(HostileSizes, ALoadStopsOnceItHasCreatedTooManyObjects)
{
    CExpansionBudget budget;
    // Leaves room for 10 objects. The sixth parameter, p5, still fits, while p20 would be the
    // 21st. What was created before the stop stays in the model.
    budget.Spend(CExpansionBudget::Resource::Objects, Limits::MaxObjects - 10);

    EXPECT_FALSE(Load("<REPEAT count='99'><PARAM id='p$index$'/></REPEAT>"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("too many objects")));
    EXPECT_TRUE(Has("p5"));
    EXPECT_FALSE(Has("p20"));
}

TEST_F(HostileSizes, ALoadStopsOnceItsLinksOrPatternsCostTooMuch)
{
    using Resource = CExpansionBudget::Resource;
    const struct
    {
        Resource resource;
        std::int64_t limit;
        std::string content;
        const char* error;
    } cases[] = {
        {Resource::LinkEnds, Limits::MaxLinkEnds, "<PARAM_MULTI_LINK from='p;p' to='q;q'/>", "too many ends"},
        {Resource::Patterns, Limits::MaxPatterns, "<PERSISTENT_OBJECTS object_ids='x*;y*;x*'/>",
         "too many name patterns"},
        {Resource::PatternTests, Limits::MaxPatternTests, "<PERSISTENT_OBJECTS object_ids='p*x;p*y'/>",
         "takes too long"},
        {Resource::PatternWork, Limits::MaxPatternWork, "<PERSISTENT_OBJECTS object_ids='p*x;p*y'/>",
         "matched against are too long"},
    };
    for (const auto& [resource, limit, content, error] : cases)
    {
        SCOPED_TRACE(error);
        model.ClearObjects();
        CExpansionBudget budget;
        // One unit is left, and each content needs more than that, so the named resource is the
        // one that runs out.
        budget.Spend(resource, limit - 1);

        EXPECT_FALSE(
            LoadUsed(content + "<PARAM id='p'/><PARAM id='q'/><REPEAT count='9'><PARAM id='r$index$'/></REPEAT>"));
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(error)));
    }

    // The budgets of the loop ended with their rounds, so the same kinds of patterns and links now
    // load without trouble.
    model.ClearObjects();
    EXPECT_TRUE(LoadUsed("<PERSISTENT_OBJECTS object_ids='p*x;p*y'/><PARAM_MULTI_LINK from='p;p' to='q;q'/>"
                         "<PARAM id='p'/><PARAM id='q'/>"));
}

TEST_F(HostileSizes, ALoadStopsBeforeALongNameIsMatchedAgainstALongPattern)
{
    // A star may have to be tried at every place of the name, so the try costs the product of the two lengths.
    const std::string letters(30'000, 'a');
    // The name lacks the final b, so no place for the star can succeed. Trying them all could take
    // about 30,000 * 30,000, or 900 million, comparisons for a single object.
    EXPECT_FALSE(LoadUsed("<PERSISTENT_OBJECTS object_ids='p*" + letters + "b'/><PARAM id='p" + letters + "'/>"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("matched against are too long")));
}

TEST_F(HostileSizes, AnyStoredCountsEndInAWorkingCollection)
{
    ASSERT_TRUE(Load("<COLLECTION id='c' count='2' persistent='true'><PARAM id='$item_id$'/></COLLECTION>"));
    const std::string saved = Testing::ToXml(model);
    // Works on a fresh copy of the saved text and replaces the one stored count with two for the
    // same name. The searched text must match the saved form exactly, or the state would be
    // restored unchanged.
    const auto restore = [&](int first, int second) {
        Core::CCharString state = saved;
        state.ReplaceFirst(
            R"(cCount="1"><c0 name="c.count" value="2" />)",
            Core::CCharString::Formatted(R"(cCount="2"><c0 name="c.count" value="%d"/><c1 name="c.count" value="%d"/>)",
                                         first, second));
        EXPECT_TRUE(Testing::FromXml(state, model));
        return Value("c.count");
    };

    // Reading succeeds each time, and the count is brought into range: negative becomes 0 and a
    // huge one the maximum. Of two entries for the same name the last one decides, hence 5.
    EXPECT_EQ(restore(-1, -1), 0);
    EXPECT_EQ(restore(3, 5), 5);
    EXPECT_EQ(restore(1, 2147483647), Limits::MaxCollectionCount);
    EXPECT_TRUE(Has(("c[" + std::to_string(Limits::MaxCollectionCount - 1) + "]").c_str()));
}
} // namespace
} // namespace Nuvrel::AppEngine
