/*
 * Drives a handler for action elements through its two passes: PreParse marks the names an element
 * needs as used, and Parse builds the action and queues link commands. Ids in attributes are
 * looked up only when context.linkCommands runs, so that call comes after the parsing and after
 * the objects it refers to are added. Messages gather in the fixture until TakeErrors fetches
 * them.
 */
#include "SkinEngine/actions/CustomActionHandler.h"

#include "support/SkinEngine/IncrementAction.h"
#include "support/SkinEngine/SkinModelFixture.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace DataModel::Objects;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class CustomAction : public CSkinModelFixture
{
protected:
    CustomAction()
    {
        attributes.SetAttribute("id", "step");
        attributes.SetAttribute("param_id", "counter");
        // The pattern covers both "step" and "step.enabled", which are looked up below.
        model.GetExposure().AddUsedName("step*");
    }

    Containers::CNamedAttributes attributes;
    CCustomActionHandler handler{context, "Increment", std::make_unique<CIncrementActionFactory>()};
};

TEST_F(CustomAction, TheFirstPassOnlyNotesWhatTheActionNeeds)
{
    EXPECT_TRUE(handler.PreParse(attributes));

    EXPECT_TRUE(model.GetExposure().IsUsed("counter"));
    EXPECT_FALSE(model.GetObjects().Find("step"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(CustomAction, RunsWhileItIsEnabledAndConnected)
{
    attributes.SetAttribute("name", "Step");
    attributes.SetAttribute("enabled", "false");
    EXPECT_TRUE(handler.Parse(attributes));
    // Added after Parse on purpose: the id in param_id is resolved only by the Run that follows.
    const CCaptureParam& counter = AddParam("counter");
    EXPECT_TRUE(context.linkCommands.Run());
    IConstAction& action = *model.GetObjects().FindAction("step", true);
    EXPECT_STREQ(action.GetInfo().GetName(), "Step");

    action.Execute();
    EXPECT_EQ(counter.GetValue(), 0);

    // Writing the option overrides the attribute "false". The counter then goes from 0 to 1, and
    // stays at 1 once the objects are disconnected.
    model.GetObjects().FindParam("step.enabled", true)->SetValue(1);
    action.Execute();
    EXPECT_EQ(counter.GetValue(), 1);

    model.DisconnectObjects();
    action.Execute();
    EXPECT_EQ(counter.GetValue(), 1);
}

TEST_F(CustomAction, ReportsItsObjectsInTheLinkPhaseEvenIfItsNameWasRefused)
{
    // A string takes the name "counter", so the lookup finds an object of the wrong type instead
    // of none.
    AddTo<ICaptureString, CCaptureString>(model, "counter");
    EXPECT_TRUE(handler.Parse(attributes));
    attributes.SetAttribute("param_id", "nope");
    // The second action is refused the name "step", yet its command stays queued, which is why Run
    // reports both ids.
    EXPECT_TRUE(handler.Parse(attributes));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::StartsWith("'step' : this object identifier")));

    EXPECT_FALSE(context.linkCommands.Run());
    EXPECT_THAT(TakeErrors(), ElementsAre("counter: Unknown writable parameter identifier (wrong object type).",
                                          "nope: Unknown identifier (object does not exist)."));
}

TEST_F(CustomAction, NothingIsCreatedForAnUnusedOrFaultyElement)
{
    attributes.SetAttribute("id", "unused");
    EXPECT_TRUE(handler.Parse(attributes));
    attributes.SetAttribute("id", "");
    EXPECT_FALSE(handler.Parse(attributes));
    // The id is still empty here, but only "no parameter" is logged, so the missing parameter is
    // noticed first.
    attributes.RemoveAttribute("param_id");
    EXPECT_FALSE(handler.PreParse(attributes));
    EXPECT_FALSE(handler.Parse(attributes));

    // No "counter" exists, so a command left behind by a skipped element would make this fail.
    EXPECT_TRUE(context.linkCommands.Run());
    EXPECT_FALSE(model.GetObjects().Find("unused"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot create action of type Increment: id field is empty.", "no parameter",
                                          "no parameter"));
}
} // namespace
} // namespace Nuvrel::AppEngine
