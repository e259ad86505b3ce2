/*
 * Checks commands that look up an object by id and pass it to an operation of a target. Record
 * queues them, the objects may be declared afterwards, and Run resolves the ids and makes the
 * calls in the order of recording. A failed lookup is logged and makes Run return false, but does
 * not stop the rest. The final tests execute single commands to check how long objects live when a
 * model and its items refer to each other.
 */
#include "SkinEngine/connections/ConnectCommand.h"

#include "datamodel/links/CaptureParamLink.h"
#include "support/SkinEngine/FakeCollection.h"
#include "support/SkinEngine/SkinModelFixture.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace DataModel::Objects;
using namespace Testing;
using testing::ElementsAre;

/// Has an operation of each shape, and writes down what they are given.
struct CTarget
{
    void ByPointer(const IConstCaptureParam* param)
    {
        calls.push_back(Core::CCharString::Formatted("%g", param->GetValue()));
    }
    void ByReference(ICaptureParam& param) { ByPointer(&param); }
    void WithId(const char* id, const IConstCaptureParam& /*param*/) { calls.emplace_back(id); }
    void Describe(const IConstParamInfo& info) { calls.emplace_back(info.GetUnit()); }

    std::vector<Core::CCharString> calls;
};

class ConnectCommand : public CSkinModelFixture
{
protected:
    template <class Source, class Operation>
    void Record(Operation operation, const char* id)
    {
        // Source is the interface that the lookup demands: an object published as
        // IConstCaptureParam is refused where ICaptureParam is asked for.
        context.linkCommands.Add(MakeConnectCommand<Source>(context, target, operation, id));
    }

    CTarget target;
};

TEST_F(ConnectCommand, FindsObjectsThatWereDeclaredAfterIt)
{
    // The temporary string ends with this statement, so the command needs its own copy of the id.
    Record<IConstCaptureParam>(&CTarget::ByPointer, std::string("b").c_str());
    Record<ICaptureParam>(&CTarget::ByReference, "a");
    Record<IConstCaptureParam>(&CTarget::WithId, "a");
    Record<const IConstParamInfo>(&CTarget::Describe, "c.info");
    AddParam("a", 1);
    AddParam("b", 2);
    // Usage::Info publishes "c.info" along with the parameter, which the fourth command looks up.
    model.AddParam("c", std::make_unique<CCaptureParam>(CParamInfo(EParamType::Real, 0, 1, 0, "", "dB")), Usage::Info);

    EXPECT_TRUE(context.linkCommands.Run());
    // The first run uses up the commands, so this one succeeds without adding to the four calls.
    EXPECT_TRUE(context.linkCommands.Run());
    EXPECT_THAT(target.calls, ElementsAre("2", "1", "a", "dB"));
}

TEST_F(ConnectCommand, AFailureIsLoggedAndTheOtherConnectionsAreStillMade)
{
    // Published for reading only, so the writable lookup below fails while the one for reading
    // works.
    AddTo<IConstCaptureParam, CCaptureParam>(model, "fixed");
    Record<ICaptureParam>(&CTarget::ByReference, "nope");
    // A null id is reported like an unknown one, with nothing before the colon.
    Record<ICaptureParam>(&CTarget::ByReference, nullptr);
    Record<ICaptureParam>(&CTarget::ByReference, "fixed");
    Record<IConstCaptureParam>(&CTarget::WithId, "fixed");

    EXPECT_FALSE(context.linkCommands.Run());
    EXPECT_THAT(target.calls, ElementsAre("fixed"));
    EXPECT_THAT(TakeErrors(), ElementsAre("nope: Unknown identifier (object does not exist).",
                                          ": Unknown identifier (object does not exist).",
                                          "fixed: Unknown parameter identifier (wrong object type)."));
}

TEST_F(ConnectCommand, ClearedCommandsNeverRun)
{
    CFakeCollection collection;
    CCommandList commands;
    commands.Add(MakeCountCommand(collection, 3));
    EXPECT_TRUE(commands.Run());

    commands.Add(MakeCountCommand(collection, 5));
    commands.Clear();
    // The count stays at 3 because the command for 5 was dropped before it could run.
    commands.Run();
    EXPECT_EQ(collection.GetCount(), 3);
}

TEST_F(ConnectCommand, ALinkSurvivesTheItemThatItWritesTo)
{
    CCaptureParam& source = AddParam("source");
    auto item = std::make_unique<CSkinModel>(timers, invoker);
    const auto& gain = AddTo<ICaptureParam, CCaptureParam>(*item, "gain", RealInfo(0, 10));
    // The host lists the item's parameter under a second name, which the link then uses as its
    // destination.
    model.GetObjects().Add("bands[1].gain", *item->GetObjects().Find("gain"));

    auto& link = model.AddOwnedObject(std::make_unique<CCaptureParamLink>());
    link.SetSource(&source);
    link.SetEnabled(true);
    MakeConnectCommand<ICaptureParam>(context, link, &CCaptureParamLink::SetDestination, "bands[1].gain")->Execute();

    // Both the name and the item's model go away, so from here on only the link can keep the
    // destination alive. The write below and the reference gain depend on that.
    model.RemoveObject("bands[1].gain");
    item.reset();
    source.SetValue(3);

    EXPECT_EQ(gain.GetValue(), 3);
}

TEST_F(ConnectCommand, AnItemFindsTheObjectsOfItsHostWithoutOwningThem)
{
    // Shows when the model lets go of its objects: the copy it owns raises the use count to 2, and
    // clearing the model must bring it back to 1.
    const auto witness = std::make_shared<int>();
    model.AddOwnedObject(std::make_unique<std::shared_ptr<int>>(witness));
    AddParam("outer", 4);
    CSkinModel item(timers, invoker);
    // The third argument is the host, which is searched for "outer" because the item has no such
    // object.
    const CBuildContext itemContext(nullptr, item, &model);

    EXPECT_TRUE(MakeConnectCommand<ICaptureParam>(itemContext, target, &CTarget::ByReference, "outer")->Execute());
    item.DisconnectObjects();
    // The item still exists at this point, so anything it kept alive from the host would show in
    // the use count.
    model.ClearObjects();

    EXPECT_THAT(target.calls, ElementsAre("4"));
    EXPECT_EQ(witness.use_count(), 1);
}
} // namespace
} // namespace Nuvrel::AppEngine
