/*
 * Loads small XML models made of links and checks which value reaches a link's target, first after
 * the load and then after a source has moved. The tables of options go through ExpectCases, which
 * has LoadLinks build a fresh model for each row, so that no row inherits values from the one
 * before. LoadLinks writes the parameters after the links that name them, so its tests also rely
 * on links finding objects declared further down. Tests that need strings, curves or certain
 * messages load models of their own.
 */
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/foundation/ManualClock.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace testing;

class LinkElements : public Testing::CModelLoadingFixture
{
protected:
    /// Starts over with the links, and after them parameters a and b (0 to 10, at 2 and 6) and c (0 to 100, at 50).
    AssertionResult LoadLinks(const std::string& links)
    {
        // The ids a, b and c are used again by each load, so the objects of the previous load have
        // to go first.
        model.ClearObjects();
        return Load(links + "<PARAM id='a' max='10' default='2'/><PARAM id='b' max='10' default='6'/>"
                            "<PARAM id='c' max='100' default='50'/>");
    }

    struct Case
    {
        std::string attributes;
        double loaded; ///< The value of c after the load.
        double moved;  ///< And once a has been set to 5.
    };

    // The tag in startOfTag must be left open, since the attributes and the closing are appended
    // here. A failed load leaves this helper at once and skips the remaining rows, while a wrong
    // value lets them run.
    void ExpectCases(const std::string& startOfTag, std::initializer_list<Case> cases)
    {
        for (const Case& expected : cases)
        {
            SCOPED_TRACE(expected.attributes);
            ASSERT_TRUE(LoadLinks(startOfTag + " " + expected.attributes + "/>"));
            EXPECT_NEAR(Value("c"), expected.loaded, 1e-9);
            Set("a", 5);
            EXPECT_NEAR(Value("c"), expected.moved, 1e-9);
        }
    }
};

TEST_F(LinkElements, ALinkToAnUnknownObjectFailsTheLoadButTheOthersWork)
{
    // The broken link comes first, which shows that the one after it is still bound. Both stand
    // before a and c.
    EXPECT_FALSE(LoadUsed("<PARAM_LINK from='a' to='nope'/><PARAM_LINK from='a' to='c' normalized='true'/>"
                          "<PARAM id='a' max='10'/><PARAM id='c' min='100' max='200'/>"
                          "<FORMULA_PARAM id='s' formula='a*2' exposed='true'/>"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("nope: Unknown identifier (object does not exist).", "Fatal error: model parsing failed"));
    EXPECT_TRUE(model.IsEnabled());

    // Normalized, 5 of 0 to 10 is 0.5, which lands halfway between 100 and 200.
    Set("a", 5);
    EXPECT_EQ(Value("c"), 150);
    EXPECT_EQ(Value("s"), 10);
}

TEST_F(LinkElements, AParameterLinkReadsItsOptions)
{
    // The value '0' does not disable a link, unlike 'false'. With 'modify' the load copies
    // nothing, and 'diff' adds the movement of the source: 50 + (5 - 2) = 53. Reversed, 2 of 10
    // becomes 0.8 and so 80; squared, 0.2 becomes 0.04 and so 4. A formula wins over a response
    // curve: 3 * 2 = 6.
    ExpectCases("<PARAM_LINK from='a' to='c'", {{"", 2, 5},
                                                {"enabled='false'", 50, 50},
                                                {"enabled='0'", 2, 5},
                                                {"trigger_condition='modify'", 50, 5},
                                                {"mode='diff'", 50, 53},
                                                {"normalized='true' reverse='true'", 80, 50},
                                                {"normalized='true' response_curve='square'", 4, 25},
                                                {"formula='3*x' response_curve='square'", 6, 15},
                                                {"formula='t+1' variable='t'", 3, 6}});
}

TEST_F(LinkElements, AMultipleParameterLinkReadsItsOptions)
{
    // Without a usable mux_function the mean is taken: (2 + 6) / 2 = 4, then (5 + 6) / 2 = 5.5.
    // The comparison yields 1, as both 2 and 5 are less than 6. A trigger_min of 5.5 does not let
    // the mean of 5.5 through, whereas a trigger_max of 4 does pass the 4.
    ExpectCases("<PARAM_MULTI_LINK from='a;b' to='c'", {{"", 4, 5.5},
                                                        {"mux_function='nonsense'", 4, 5.5},
                                                        {"mux_function='min'", 2, 5},
                                                        {"mux_function='&lt;'", 1, 1},
                                                        {"enabled='false'", 50, 50},
                                                        {"trigger_condition='modify'", 50, 5.5},
                                                        {"normalized='true' reverse='true'", 60, 45},
                                                        {"trigger_min='5.5'", 50, 50},
                                                        {"trigger_max='4'", 4, 4}});
}

TEST_F(LinkElements, AMultipleLinkHoldsEachObjectOnceAndReportsEveryUnknownOne)
{
    EXPECT_FALSE(LoadLinks("<PARAM_MULTI_LINK from='a;b;a;a;nope' to='c;c;gone' mux_function='mean'/>"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("nope: Unknown identifier (object does not exist).",
                            "gone: Unknown identifier (object does not exist).", "Fatal error: model parsing failed"));
    // Were a counted three times, the mean would be (3 * 2 + 6) / 4 = 3 here and 5.25 after the
    // move.
    EXPECT_EQ(Value("c"), 4);
    Set("a", 5);
    EXPECT_EQ(Value("c"), 5.5);
}

TEST_F(LinkElements, ALinkWithABadFormulaFailsButStillCopies)
{
    // The formula cannot be compiled, so the load reports failure, yet the link stays and passes 2
    // on unchanged.
    EXPECT_FALSE(LoadLinks("<PARAM_LINK from='a' to='c' formula='2*'/>"));
    EXPECT_THAT(TakeErrors(), Contains("Cannot create curve for link, invalid formula."));
    EXPECT_EQ(Value("c"), 2);
}

TEST_F(LinkElements, OptionsCanBeSwitchedThroughTheirParameters)
{
    ASSERT_TRUE(LoadLinks("<PARAM_LINK id='link' from='a' to='c'/><PARAM_CONNECTION id='tie' id1='a' id2='b'/>"));
    // Writing the option applies the link again without a move of a. The value is mirrored within
    // the range of c, 100 - 2 = 98, and not within that of a, which would give 8.
    Set("link.reverse", 1);
    EXPECT_EQ(Value("c"), 98);

    Set("link.enabled", 0);
    // The connection carries 9 back from b to a. The link is disabled by now, so c stays at 98,
    // and writing tie.mode must not reach the option of the same name that belongs to the link.
    Set("b", 9);
    Set("tie.mode", 1);
    EXPECT_EQ(Value("a"), 9);
    EXPECT_EQ(Value("c"), 98);
    EXPECT_EQ(Value("link.mode"), 0);
}

TEST_F(LinkElements, AConnectionWorksBothWaysAndIsConstrainedUnlessToldOtherwise)
{
    ExpectCases("<PARAM_CONNECTION id1='a' id2='c'",
                {{"", 2, 5}, {"mode='diff'", 50, 53}, {"normalized='true' response_curve='square'", 4, 25}});

    // The 70 is cut to 10 by the range of a. A constrained connection then sends that 10 back to
    // c, an unconstrained one leaves c at 70.
    for (const auto& [attributes, expected] : {std::pair{"", 10}, {"constraint='false'", 70}})
    {
        ASSERT_TRUE(LoadLinks(std::string("<PARAM_CONNECTION id1='a' id2='c' ") + attributes + "/>"));
        Set("c", 70);
        EXPECT_EQ(Value("a"), 10);
        EXPECT_EQ(Value("c"), expected);
    }
}

TEST_F(LinkElements, AnAnimatedLinkGlides)
{
    Testing::CManualClock clock;
    ASSERT_TRUE(LoadLinks("<PARAM_ANIMATED_LINK from='a' to='b' duration_ms='40' refresh_time_ms='10'/>"));
    // The clock moves before the timers fire, so that the tick finds 10 of the 40 ms gone. A
    // quarter of the way from 6 to 2 is 5.
    clock.Advance(10);
    timers.Advance(10);
    EXPECT_NEAR(Value("b"), 5, 1e-6);
}

TEST_F(LinkElements, StringsAreFormattedJoinedAndCopied)
{
    ASSERT_TRUE(LoadUsed("<PARAM id='p' max='10'/><STRING id='label' default='Level'/><STRING id='number'/>"
                         "<STRING id='line'/><STRING id='copy'/>"
                         "<PARAM_TO_STRING_LINK from='p' to='number' value_format='.2' content='{value}%'/>"
                         "<STRING_MULTI_LINK from='label;number' to='line' separator=': '/>"
                         "<STRING_LINK from='line' to='copy'/>"));
    // One change has to run through three links in turn: p is formatted into number, joined with
    // label into line, and copied.
    Set("p", 1.5);
    EXPECT_EQ(Text("copy"), "Level: 1.50%");
}

TEST_F(LinkElements, CurvesAreCombinedAndCopied)
{
    ASSERT_TRUE(LoadUsed("<PARAM id='p' max='10'/><FORMULA_CURVE id='f' formula='p*x'/><CURVE id='g' y_default='2'/>"
                         "<CURVE id='sum'/><CURVE id='quotient'/><CURVE id='copy'/>"
                         "<CURVE_MULTI_LINK from='f;g' to='sum'/>"
                         "<CURVE_MULTI_LINK from='f;g' to='quotient' mux_function='/'/>"
                         "<CURVE_LINK from='quotient' to='copy'/>"));
    // At x = 3, f is 4 * 3 = 12 and g is 2. Curves are added by default, unlike parameters, which
    // are averaged, and the division follows the order of the sources: 12 / 2 = 6.
    Set("p", 4);
    EXPECT_EQ(CurveAt("sum", 3), 14);
    EXPECT_EQ(CurveAt("copy", 3), 6);
}
} // namespace
} // namespace Nuvrel::AppEngine
