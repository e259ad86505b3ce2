/*
 * Loads small documents through the factory and checks the resulting objects, the exposure filter
 * and the logged messages. Loading works in two passes: the first collects the names in use, the
 * second creates objects. Links and lists of names may mention objects that are declared further
 * on, so they take effect only near the end of a load. Several tests reuse one factory and model
 * for two loads, to show what is kept from the first and what is dropped.
 */
#include "SkinEngine/factory/ModelFile.h"
#include "datamodel/proxies/CaptureParamTimerProxy.h"
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/foundation/TempFolder.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace testing;
using Core::MessageLevel;
using Testing::ListNames;

using SkinModelFactory = Testing::CModelLoadingFixture;

TEST_F(SkinModelFactory, MacrosExpandEvenAfterAFileThatWasCutOffInATemplate)
{
    // P becomes another name for PARAM with a max of 10, and T wraps P in a template. N is
    // computed as 2+1=3.
    const std::string macros = "<DEFINE><P base_type='PARAM' max='10'/></DEFINE>"
                               "<TEMPLATE id='T'><P id='$n$' default='$d$'/></TEMPLATE>"
                               "<VARIABLE id='N' formula='2+1'/>";
    // T and MODEL are never closed, so parsing stops inside the template. The next load defines
    // the same macros again and must not be disturbed by what this one left open.
    EXPECT_FALSE(LoadDocument("<MODEL>" + macros + "<T n='cut' d='0'>", false));
    model.ClearObjects();

    // The count is $N$=3 and the index starts at 1, so the items are k1, k2 and k3 with defaults
    // 1, 2 and 3. The count is a number of rounds, not a last index, but from 1 both end at k3.
    ASSERT_TRUE(Load(macros + "<REPEAT count='$N$' start='1'><T n='k$index$' d='$index$'/></REPEAT>"));
    EXPECT_THAT((std::array{Value("k1"), Value("k2"), Value("k3"), Value("k3.max")}), ElementsAre(1, 2, 3, 10));
    EXPECT_FALSE(Has("k4"));
}

TEST_F(SkinModelFactory, WhatABrokenFileLeftWaitingNeverRuns)
{
    // The link and the list name objects that do not exist yet, so both have to wait. The unclosed
    // COLLECTION makes the load fail before their turn comes.
    EXPECT_FALSE(LoadDocument("<MODEL><PARAM_LINK from='a' to='b'/><EXPOSED_OBJECTS object_ids='a'/>"
                              "<COLLECTION id='c' count='1'>",
                              false));
    model.ClearObjects();

    // This "a" bears the name that the broken file wanted to expose. Had the old list survived,
    // "a" would show up among the exposed objects.
    EXPECT_TRUE(Load("<PARAM id='a'/>"));
    EXPECT_THAT(ListNames(model.GetExposedObjects()), IsEmpty());
}

TEST_F(SkinModelFactory, IncludesAreFoundFromTheRootFolderAndABrokenOneFailsTheLoad)
{
    const Testing::CTempFolder folder;
    folder.Write("b.xml", "<PARAM id='b'/>");
    folder.Write("sub/once.xml", "<PARAM id='once'/>");
    folder.Write("sub/a.xml", "<GROUP><INCLUDE file='b.xml'/>\n<BROKEN</GROUP>");
    // The two INCLUDE_ONCE elements differ only in the slash and must count as one file. Reading
    // it twice would enter "once" twice and add an error to the exact list below.
    const auto root = folder.Write("model.model", Wrap(R"(<INCLUDE file='sub/a.xml'/><INCLUDE_ONCE file='sub/once.xml'/>
                                                          <INCLUDE_ONCE file='sub\once.xml'/><PARAM id='after'/>)"));

    EXPECT_FALSE(factory.Parse(root, false));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("Fatal error line 2: "), EndsWith(R"((sub\a.xml))")),
                                          "Fatal error: model parsing failed"));
    // Parsing carries on behind the broken include, so "after" exists although the load as a whole
    // fails.
    EXPECT_THAT(ListNames(model.GetObjects()), IsSupersetOf({"b", "once", "after"}));
}

// Nobody mentions "unused", and only the min of "gain" is needed, by the link. The parameter
// "kept" counts as used because it is persistent.
constexpr const char* PartlyUsed =
    "<PARAM id='unused'/><PARAM id='gain' min='-3'/><PARAM id='floor' min='-9'/>"
    "<PARAM id='kept' persistent='true'/><PARAM_LINK id='l' from='gain.min' to='floor'/>";

TEST_F(SkinModelFactory, ItsOwnFirstPassCreatesOnlyWhatIsUsed)
{
    const Testing::CTempFolder folder;
    ASSERT_TRUE(ParseModelFile(folder.Write("shared.model", Wrap(PartlyUsed)), model, log));
    EXPECT_THAT(ListNames(model.GetObjects()), ElementsAre("floor", "gain.min", "kept"));
    // The link carries gain.min, which is -3, into "floor", whose own min of -9 leaves room for
    // it.
    EXPECT_EQ(Value("floor"), -3);
    // The list is compared in full and in order, so it also fixes the sequence of steps:
    // collections receive their counts before objects are linked.
    EXPECT_THAT(GetMessages(MessageLevel::Info),
                ElementsAre("Pre-Parsing the model...", "Skipping 'MODEL': unknown tag", "Parsing the model...",
                            "Pre-Linking objects (managing dynamic collections)...", "Setting up collections count...",
                            "Linking objects...", "Storing objects information...", "Cleaning..."));
}

TEST_F(SkinModelFactory, AfterAnExplicitFirstPassEverythingIsCreated)
{
    // This pass only fills the model's exposure with the names in use; the dictionary stays empty.
    ASSERT_TRUE(factory.PreParseMemory(Wrap(PartlyUsed)));
    EXPECT_THAT(ListNames(model.GetObjects()), IsEmpty());
    EXPECT_TRUE(model.GetExposure().IsUsed("gain.min"));
    EXPECT_FALSE(model.GetExposure().IsUsed("unused"));

    ASSERT_TRUE(LoadUsed(PartlyUsed));
    // Now "unused" and the whole of "gain" exist, not just gain.min. The link's id yields
    // l.reverse, and "alive" comes from no element of the document.
    EXPECT_THAT(ListNames(model.GetObjects()), IsSupersetOf({"unused", "gain", "l.reverse", "alive"}));
}

TEST_F(SkinModelFactory, AFailedFirstPassCreatesNothing)
{
    // The valid parameter stands before the bad formula and still is not created, because the
    // formula is already refused in the first pass.
    EXPECT_FALSE(LoadUsed("<PARAM id='p' exposed='true'/><FORMULA_PARAM id='f' formula='1+'/>"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Cannot create param, invalid formula.", "Fatal error: model parsing failed"));
    EXPECT_FALSE(Has("p"));
}

TEST_F(SkinModelFactory, DefinesAndTheFolderOfATextServeBothPasses)
{
    const Testing::CTempFolder folder;
    folder.Write("part.xml", "<PARAM id='$NAME$' exposed='true'/>");
    // A text from memory has no folder of its own, so the include needs this root, with its
    // closing separator. Both passes read part.xml, and both must see NAME as "level".
    parser.GetPublicState().rootFolder = folder.GetPath() + "\\";
    factory.defines.SetAttribute("NAME", "level");

    ASSERT_TRUE(LoadUsed("<INCLUDE file='part.xml'/>"));
    EXPECT_THAT(ListNames(model.GetExposedObjects()), ElementsAre("level"));
}

TEST_F(SkinModelFactory, TheRootNamesTheModelAndSetsTheRefreshPeriods)
{
    using DataModel::Objects::CCaptureParamTimerProxy;
    ICaptureParam& source = AddParam("source");
    const auto& fast = AddTo<ICaptureParam, CCaptureParamTimerProxy>(model, "dsp.fast", source, timers);
    const auto& slow = AddTo<ICaptureParam, CCaptureParamTimerProxy>(model, "dsp.slow", source, timers);

    // refresh_time_ms is the general period, and an attribute made of an object's name plus
    // _refresh_time overrides it for that object. So dsp.fast gets 20 and dsp.slow falls back to
    // 100.
    ASSERT_TRUE(LoadDocument("<MODEL id='mixer' refresh_time_ms='100' dsp.fast_refresh_time='20'/>", true));
    EXPECT_STREQ(model.GetName(), "mixer");
    // This load states no periods itself, so the values checked next come from the root element
    // read above.
    ASSERT_TRUE(LoadUsed(""));
    EXPECT_EQ(fast.GetRefreshTime(), 20);
    EXPECT_EQ(slow.GetRefreshTime(), 100);
}

TEST_F(SkinModelFactory, AliveTellsLinksWhetherTheModelIsEnabled)
{
    ASSERT_TRUE(LoadUsed("<PARAM id='seen' max='1'/><PARAM_LINK from='alive' to='seen'/>"));
    EXPECT_EQ(Value("seen"), 1);
    // The link has to run once more while the model is being disabled, or "seen" would stay at 1.
    model.SetEnabled(false);
    EXPECT_EQ(Value("seen"), 0);
}

TEST_F(SkinModelFactory, ListsMakeObjectsPersistentOrExposedAndOnlyWarnOfTheOthers)
{
    // The lists stand before the objects they name, so they must wait for them. Where param_ids is
    // present, even empty, object_ids is ignored, which is why "b" never becomes persistent. The
    // text a;;nope holds three names, and the empty one in the middle earns its own warning.
    ASSERT_TRUE(
        LoadUsed("<PERSISTENT_PARAMS param_ids='a;;nope' object_ids='b'/><PERSISTENT_OBJECTS object_ids='s'/>"
                 "<PERSISTENT_OBJECTS param_ids='' object_ids='b'/><EXPOSED_OBJECTS object_ids='b;s'/>"
                 "<PARAM id='a'/><PARAM id='b' exposed='true'/><STRING id='s'/><CURVE id='c' persistent='true'/>"));

    EXPECT_THAT(ListNames(model.GetPersistentObjects()), ElementsAre("a", "c", "s"));
    EXPECT_THAT(ListNames(model.GetExposedObjects()), ElementsAre("b", "s"));
    EXPECT_THAT(GetMessages(MessageLevel::Warning),
                ElementsAre(": cannot make object persistent (already persistent or unknown object).",
                            "nope: cannot make object persistent (already persistent or unknown object).",
                            "b: cannot expose object (already exposed or unknown object)."));
}

TEST_F(SkinModelFactory, UnderAnotherRootTheModelTagMerelyGroups)
{
    // The parser is driven directly here, with no first pass to collect names, so the pattern
    // marks every name as used.
    model.GetExposure().AddUsedName("*");
    parser.ResetHandlers();
    parser.SetRootElement("SKIN");
    // SKIN takes over the start and end work of a model element. The old handlers have to be reset
    // before these are registered.
    parser.RegisterStartHandler("SKIN", &factory, &CSkinModelFactory::StartModelElement);
    parser.RegisterEndHandler("SKIN", &factory, &CSkinModelFactory::EndModelElement);
    factory.RegisterHandlers();

    // The link inside MODEL names "later", which is declared only after MODEL has closed. Linking
    // therefore has to wait for the end of SKIN, and then carries 4 into "a".
    EXPECT_TRUE(parser.ParseMemory("<SKIN><MODEL><PARAM id='a' max='9'/><PARAM_LINK from='later' to='a'/></MODEL>"
                                   "<PARAM id='later' max='9' default='4'/></SKIN>"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(Value("a"), 4);
}
} // namespace
} // namespace Nuvrel::AppEngine
