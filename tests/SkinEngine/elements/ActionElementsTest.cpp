/*
 * Loads small documents with action elements, fetches the actions by id and executes them. Their
 * effect shows in the addresses recorded by the fake environment or in the value of a parameter.
 * Custom action types are registered with the factory before the load, because the elements look
 * their type up while being read.
 */
#include "support/SkinEngine/IncrementAction.h"
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/foundation/FakeEnvironment.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace testing;
using Testing::CIncrementActionFactory;

using ActionElements = Testing::CModelLoadingFixture;

TEST_F(ActionElements, OpenUrlOpensALiteralOrThePresentTextOfAString)
{
    const Testing::CFakeEnvironment environment;
    // Single quotes inside arg_url mark a literal, and without them the text is the id of a
    // string, which may be declared later. The unused action lacks its function, but is not
    // exposed and so does not fail the load.
    ASSERT_TRUE(LoadUsed("<FUNCTION_INVOKE_ACTION id='fixed' function='OpenUrl' arg_url=\"'http://a.example'\"/>"
                         "<FUNCTION_INVOKE_ACTION id='named' function='OpenUrl' arg_url='address'/>"
                         "<FUNCTION_INVOKE_ACTION id='unused'/>"
                         "<STRING id='address'/><EXPOSED_OBJECTS object_ids='fixed;named'/>"));
    EXPECT_THAT(environment.opened, IsEmpty());

    Get<ICaptureString>("address").SetValue("http://b.example");
    Get<IConstAction>("fixed").Execute();
    Get<IConstAction>("named").Execute();
    // After this the named action no longer opens anything, so the list ends with two entries.
    model.DisconnectObjects();
    Get<IConstAction>("named").Execute();
    EXPECT_THAT(environment.opened, ElementsAre("http://a.example", "http://b.example"));
}

TEST_F(ActionElements, ARegisteredTypeFindsItsObjectsAndKeepsItsFirstFactory)
{
    struct CRefusingFactory : CBaseCustomActionFactory
    {
        // Creates no action at all, so "step" could not exist if this factory replaced the first.
        std::unique_ptr<ICustomAction> Create(const Containers::IConstNamedAttributes&) const override { return {}; }
    };
    EXPECT_TRUE(factory.RegisterCustomActionFactory("Increment", std::make_unique<CIncrementActionFactory>()));
    EXPECT_FALSE(factory.RegisterCustomActionFactory("Increment", std::make_unique<CRefusingFactory>()));

    ASSERT_TRUE(LoadUsed("<ACTION type='Increment' id='step' param_id='n'/><PARAM id='n' max='9'/>"
                         "<EXPOSED_OBJECTS object_ids='step'/>"));
    // The parameter n is declared after the action and still found, and one run takes it from 0 to
    // 1.
    Get<IConstAction>("step").Execute();
    EXPECT_EQ(Value("n"), 1);
}

TEST_F(ActionElements, AFaultyActionOrATakenNameIsLoggedWithoutFailingTheLoad)
{
    factory.RegisterCustomActionFactory("Increment", std::make_unique<CIncrementActionFactory>());
    // The first element takes the name n. The action without an id, the collection and the last
    // action then log one error each, in document order, and the load still succeeds.
    EXPECT_TRUE(Load("<PARAM id='n'/><ACTION type='Increment' param_id='n'/><COLLECTION id='n'/>"
                     "<FUNCTION_INVOKE_ACTION id='n' function='OpenUrl' arg_url=\"''\"/>"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot create action of type Increment: id field is empty.",
                                          HasSubstr("already exists"), HasSubstr("already exists")));
}
} // namespace
} // namespace Nuvrel::AppEngine
