/*
 * Covers the life of objects in a model: adding them under the names a usage mask asks for,
 * looking them up by kind, listening to the persistent ones, and disconnecting and deleting them.
 * Spies record what the model does to them, so that tests can compare whole sequences.
 * Disconnecting and deleting are separate steps, which lets objects of several models refer to
 * each other until all links are cut. Names and ownership are separate too: an object may lose its
 * name, or never get one, and still belong to the model.
 */
#include "SkinEngine/model/SkinModel.h"

#include "SkinEngine/model/EventConnector.h"
#include "SkinEngine/model/ForEachObject.h"
#include "datamodel/proxies/CaptureParamTimerProxy.h"
#include "support/SkinEngine/FakeCollection.h"
#include "support/SkinEngine/SkinModelFixture.h"
#include "support/foundation/EventCounter.h"

#include <atomic>
#include <limits>
#include <thread>

namespace Nuvrel::AppEngine
{
namespace
{
using namespace DataModel::Objects;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using CHistory = std::vector<std::string>;

/// A parameter and a link in one, which writes down what the model does to it.
class CSpy final : public CCaptureParam, public virtual DataModel::IDisconnectAndPause
{
public:
    // The history is held by reference and must outlive the spy, whose destructor still writes to
    // it.
    CSpy(CHistory& history, std::string label) : history(history), label(std::move(label)) {}
    ~CSpy() override { history.push_back("delete " + label); }

    void Pause(bool pause) override { history.push_back((pause ? "pause " : "resume ") + label); }
    void Disconnect() override { history.push_back("disconnect " + label); }

private:
    CHistory& history;
    std::string label;
};

class SkinModel : public CSkinModelFixture
{
protected:
    // The history belongs to this class and is destroyed before the base fixture's model. Clearing
    // the model here lets the remaining spies record their deletion while the history still
    // exists.
    ~SkinModel() override { model.ClearObjects(); }

    std::unique_ptr<CSpy> MakeSpy(const char* label) { return std::make_unique<CSpy>(history, label); }

    static std::unique_ptr<CCaptureParam> MakeGain()
    {
        // The range runs from -1 to 2 with a default of 0.5, which is also the starting value; the
        // tests below count on these numbers.
        return std::make_unique<CCaptureParam>(CParamInfo(EParamType::Real, -1, 2, 0.5, "Gain"));
    }

    static std::vector<std::string> GetNames(const ISkinDynamicObjectsDictionary& dictionary)
    {
        std::vector<std::string> names;
        ForEachObject(dictionary, [&](const char* name, Runtime::IDynamicObject&) { names.emplace_back(name); });
        return names;
    }

    CHistory history;
    ISkinDynamicObjectsDictionary& objects = model.GetObjects();
};

TEST_F(SkinModel, EntersOnlyTheNamesThatTheUsageAsksFor)
{
    // "a" itself is not asked for, so only its companions get names. The parameter still has to
    // stay alive, because a.info refers to it.
    EXPECT_TRUE(model.AddParam("a", MakeGain(), Usage::Info | Usage::Min));
    EXPECT_TRUE(model.AddParam("b", MakeGain(), Usage::Object | Usage::Default | Usage::Max));
    EXPECT_TRUE(model.AddCurve("c", std::make_unique<CCaptureCurve>(), Usage::Unfiltered));
    EXPECT_TRUE(model.AddConstSurface("s", std::make_unique<CCaptureSurface>(), Usage::Info));
    EXPECT_TRUE(model.AddString("t", std::make_unique<CCaptureString>(), Usage::Unfiltered));
    // With nothing asked for, the add succeeds and the object is deleted at once, as the history
    // shows.
    EXPECT_TRUE(model.AddParam("unused", MakeSpy("unused"), Usage::None));

    EXPECT_THAT(GetNames(objects), UnorderedElementsAre("a.info", "a.min", "b", "b.default", "b.max", "c", "c.x_info",
                                                        "c.y_info", "s.x_info", "s.y_info", "s.z_info", "t"));
    EXPECT_STREQ(objects.FindParamInfo("a.info", true)->GetName(), "Gain");
    // The companion name leads to the curve's own descriptor and not to a copy.
    EXPECT_EQ(objects.FindParamInfo("c.y_info", true), &objects.FindConstCurve("c", true)->GetInfo().GetYInfo());
    EXPECT_THAT(history, ElementsAre("delete unused"));
}

TEST_F(SkinModel, ATakenNameFailsTheAddAndKeepsWhatCameBefore)
{
    AddParam("c.x_info");
    AddParam("p.default");
    AddParam("taken");

    EXPECT_FALSE(model.AddCurve("c", std::make_unique<CCaptureCurve>(), Usage::Unfiltered));
    EXPECT_FALSE(model.AddParam("p", MakeGain(), Usage::Default | Usage::Max));
    EXPECT_FALSE(model.AddParam("taken", MakeGain(), Usage::Unfiltered));

    // What was entered before the clash stays, such as "c", but c.y_info is missing. For "p" the
    // refused default does not prevent p.max. The newcomer refused as "taken" gets no companions
    // either, and each add logs exactly one error.
    EXPECT_THAT(GetNames(objects), UnorderedElementsAre("c.x_info", "p.default", "taken", "c", "p.max"));
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(SkinModel, LookupsTellAMissingObjectFromOneOfAnotherKind)
{
    AddParam("writable");
    // With Usage::Object alone there is no fixed.info, and FindParamInfo later reports "fixed"
    // itself as the wrong kind.
    model.AddConstParam("fixed", MakeGain(), Usage::Object);
    model.AddAction("go", std::make_unique<CAction>());
    model.AddCollection("bands", std::make_unique<CFakeCollection>());
    model.AddConstCollection("each", std::make_unique<CFakeCollection>());

    // A writable object also answers to its read-only interface; the lookups below show that the
    // reverse fails.
    EXPECT_TRUE(objects.FindConstParam("writable", true));
    EXPECT_TRUE(objects.FindAction("go", true));
    EXPECT_TRUE(objects.FindConstCollection("bands", true));
    // The second argument decides whether a failed lookup is logged, so this one leaves no error.
    EXPECT_FALSE(objects.FindParam("nope", false));
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Null is looked up like an unknown name and is logged with nothing before the colon.
    EXPECT_FALSE(objects.FindParam(nullptr, true));
    EXPECT_FALSE(objects.FindParam("fixed", true));
    EXPECT_FALSE(objects.FindCollection("each", true));
    EXPECT_FALSE(objects.FindConstString("go", true));
    EXPECT_FALSE(objects.FindParamInfo("fixed", true));
    EXPECT_THAT(TakeErrors(), ElementsAre(": Unknown identifier (object does not exist).",
                                          "fixed: Unknown parameter identifier (wrong object type).",
                                          "each: Unknown collection identifier (wrong object type).",
                                          "go: Unknown read only string identifier (wrong object type).",
                                          "fixed: Unknown parameter info identifier (wrong object type)."));
}

TEST_F(SkinModel, TheRangeOfAReadOnlyParameterCanBeWatchedButNotWritten)
{
    const auto gain = MakeGain();
    model.AddConstParam("gain", *gain, Usage::Min);
    const IConstCaptureParam& minimum = *objects.FindConstParam("gain.min", true);
    const CEventCounter changes(minimum.GetValueChangedEventProvider());

    // The parameter was added as read-only, so its min is offered only through the read-only
    // interface.
    EXPECT_FALSE(objects.FindParam("gain.min", false));
    EXPECT_STREQ(minimum.GetInfo().GetName(), "Gain Min");
    // The companion's min, default and max are all the value it had when added, -1, so its range
    // leaves no room to move.
    EXPECT_THAT((std::vector{minimum.GetInfo().GetMin(), minimum.GetInfo().GetDefault(), minimum.GetInfo().GetMax()}),
                testing::Each(-1));

    // The companion follows the descriptor: one change of the range gives the new value and
    // exactly one event.
    gain->GetInfo().SetMin(-3);
    EXPECT_EQ(minimum.GetValue(), -3);
    EXPECT_EQ(changes.GetCount(), 1);
}

TEST_F(SkinModel, TheRangeOfAPlainParameterCanBeWidened)
{
    model.AddParam("gain", MakeGain(), Usage::Object | Usage::Max);
    ICaptureParam& maximum = *objects.FindParam("gain.max", true);

    // Writing the companion changes the max in the descriptor of "gain" from 2 to 2.5. The
    // companion's own default stays at the original 2, and its range spans all finite doubles so
    // that any limit can be entered.
    maximum.SetValue(2.5);

    EXPECT_EQ(objects.FindParam("gain", true)->GetInfo().GetMax(), 2.5);
    EXPECT_EQ(maximum.GetInfo().GetDefault(), 2);
    EXPECT_EQ(maximum.GetInfo().GetMin(), std::numeric_limits<double>::lowest());
    EXPECT_EQ(maximum.GetInfo().GetMax(), std::numeric_limits<double>::max());
}

TEST_F(SkinModel, ATimerProxyOffersItsPeriodAndKeepsItsRangeToItself)
{
    CCaptureParam& source = AddParam("source");
    model.AddParam("proxy", std::make_unique<CCaptureParamTimerProxy>(source, timers), Usage::Unfiltered);

    // The proxy in the dictionary gives access to its timer period, which arrives at the timers as
    // 20. The plain source parameter has no such interface.
    objects.Find("proxy")->GetInterface<Core::IRefreshTime>()->SetRefreshTime(20);

    EXPECT_THAT(timers.GetPeriods(), ElementsAre(20));
    EXPECT_FALSE(objects.Find("source")->GetInterface<Core::IRefreshTime>());
    // The default of a timer proxy can be read but not written, unlike that of a plain parameter.
    EXPECT_FALSE(objects.FindParam("proxy.default", false));
    EXPECT_TRUE(objects.FindConstParam("proxy.default", false));
}

TEST_F(SkinModel, LinksRunWhileAChangeOfTheEnabledStateIsAnnounced)
{
    model.AddPausable(MakeSpy("a"));
    model.AddPausable(MakeSpy("b"));
    const auto watch = model.GetEnableChangedEventProvider().Subscribe(
        [this] { history.emplace_back(model.IsEnabled() ? "enabled" : "disabled"); });

    // The model starts disabled, so the first false changes nothing, and neither does the second
    // true. Enabling resumes the links before the announcement, and disabling announces before it
    // pauses them, so listeners find the links running both times.
    for (const bool enable : {false, true, true, false})
        model.SetEnabled(enable);

    EXPECT_THAT(history, ElementsAre("resume a", "resume b", "enabled", "disabled", "pause a", "pause b"));
}

TEST_F(SkinModel, DisconnectsEverythingItOwnsBeforeItDeletesTheNewestFirst)
{
    model.AddPausable(MakeSpy("link"));
    model.AddParam("p", MakeSpy("named"), Usage::Object);
    // The name is taken and the add fails, yet the model keeps the object and disconnects and
    // deletes it with the others.
    model.AddParam("p", MakeSpy("refused"), Usage::Object);
    model.AddOwnedObject(MakeSpy("nameless"));

    model.ClearObjects();

    // Every disconnect comes before the first deletion, so no object is called by one that is
    // still connected after it has died. Links are disconnected last, although this one was added
    // first. Deletion runs from the newest to the oldest.
    EXPECT_THAT(history, ElementsAre("disconnect named", "disconnect refused", "disconnect nameless", "disconnect link",
                                     "delete nameless", "delete refused", "delete named", "delete link"));
    EXPECT_THAT(GetNames(objects), IsEmpty());
}

TEST_F(SkinModel, OnceDisconnectedItNoLongerTouchesOutsideObjects)
{
    auto outside = MakeGain();
    int calls = 0;
    model.AddParam("gain", *outside, Usage::Object | Usage::Max);
    model.MakePersistent("gain", true);
    // The connector listens to an object that the model does not own, so it has to let go before
    // that object dies.
    model.AddDisconnectable(
        std::make_unique<CEventConnector>(outside->GetValueChangedEventProvider(), [&] { ++calls; }));
    const CEventCounter changes(model.GetPersistentChangedEventProvider());
    outside->SetValue(1);

    // From here on neither the connector nor the persistent tracking may react, and the companions
    // must not read the outside parameter again.
    model.DisconnectObjects();
    outside->SetValue(2);
    outside.reset();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(changes.GetCount(), 1);
    // The companion still answers with the last known max although the parameter behind it is
    // gone.
    EXPECT_EQ(objects.FindParam("gain.max", true)->GetValue(), 2);
}

TEST_F(SkinModel, AnnouncesTheChangesOfPersistentObjectsOnce)
{
    CCaptureParam& tracked = AddParam("tracked");
    auto& bands = AddTo<ICollection, CFakeCollection>(model, "bands");
    model.AddAction("go", std::make_unique<CAction>());
    CEventCounter persistentChanges(model.GetPersistentChangedEventProvider());
    CEventCounter trackedChanges(model.GetTrackedChangedEventProvider());

    // The second argument says whether changes also count as tracked. "bands" passes false, so two
    // changes reach the persistent event but only one the tracked event.
    EXPECT_TRUE(model.MakePersistent("tracked", true));
    // A repeated request is refused without an error, and it must not subscribe again, or one
    // change would be announced twice.
    EXPECT_FALSE(model.MakePersistent("tracked", true));
    EXPECT_TRUE(model.MakePersistent("bands", false));
    // An action has no value to watch, yet it may be persistent.
    EXPECT_TRUE(model.MakePersistent("go", true));
    EXPECT_FALSE(model.MakePersistent("nope", true));
    tracked.SetValue(1);
    bands.SetCount(2);

    EXPECT_EQ(persistentChanges.GetCount(), 2);
    EXPECT_EQ(trackedChanges.GetCount(), 1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SkinModel, AnotherThreadMayChangeAPersistentObjectWhileListenersComeAndGo)
{
    // A parameter of the plug-in's, which its own threads change, among the persistent ones of a skin whose window
    // takes its listeners off and puts them back at every state that it is given.
    auto& shared = AddTo<ICaptureParam, CMTCaptureParam>(model, "shared", RealInfo(0, 1000, 0));
    ASSERT_TRUE(model.MakePersistent("shared", true));

    constexpr int changes = 2000;
    // Listeners run on the thread that changes the parameter, so the counter is shared between
    // threads.
    std::atomic<int> heard{0};
    std::atomic<bool> changing{true};
    std::thread plugin([&] {
        for (int value = 1; value <= changes; ++value)
            shared.SetValue(value);
        changing = false;
    });
    int rounds = 0;
    // At least ten rounds run even if the other thread finishes early. How many changes are heard
    // depends on timing, so that number is not checked.
    while (changing || rounds < 10)
    {
        const Core::CCallbackHelper persistent =
            model.GetPersistentChangedEventProvider().Subscribe([&heard] { ++heard; });
        const Core::CCallbackHelper tracked = model.GetTrackedChangedEventProvider().Subscribe([] {});
        ++rounds;
    }
    plugin.join();

    // After the join only this listener is left. Exactly one more call shows that it was connected
    // and that no earlier listener remained behind; 0 is a real change from the last value of
    // 2000.
    const Core::CCallbackHelper last = model.GetPersistentChangedEventProvider().Subscribe([&heard] { ++heard; });
    const int before = heard;
    shared.SetValue(0);
    EXPECT_EQ(heard, before + 1);
}

TEST_F(SkinModel, ARemovedObjectLosesItsNameEverywhereButLivesOn)
{
    model.AddParam("gain", MakeGain(), Usage::Object | Usage::Info);
    // This reference is used after the removal, which works because the model goes on owning the
    // object.
    ICaptureParam& gain = *objects.FindParam("gain", true);
    model.MakePersistent("gain", true);
    EXPECT_TRUE(model.Expose("gain"));
    EXPECT_FALSE(model.Expose("gain"));
    EXPECT_FALSE(model.Expose("nope"));
    EXPECT_EQ(model.GetExposedObjects().FindParam("gain", false), &gain);
    const CEventCounter changes(model.GetPersistentChangedEventProvider());

    model.RemoveObject("gain");
    // The parameter still changes, but the model no longer listens to it as a persistent object.
    // Only its companion name, gain.info, remains in the dictionary.
    gain.SetValue(1);

    EXPECT_THAT(GetNames(objects), ElementsAre("gain.info"));
    EXPECT_THAT(GetNames(model.GetPersistentObjects()), IsEmpty());
    EXPECT_THAT(GetNames(model.GetExposedObjects()), IsEmpty());
    EXPECT_EQ(changes.GetCount(), 0);
}

TEST_F(SkinModel, ObjectsOutliveTheirModelOnlyWhileAnotherIsBoundToThem)
{
    for (const char* label : {"bound", "free", "let go"})
    {
        CSkinModel item(timers, invoker);
        CSkinModel sibling(timers, invoker);
        item.AddParam("p", MakeSpy(label), Usage::Object);
        // Comparing with a std::string compares the text; two plain pointers would compare
        // addresses.
        if (label == std::string("bound"))
            model.KeepAlive(*item.GetObjects().Find("p"));
        if (label == std::string("let go"))
            sibling.KeepAlive(*item.GetObjects().Find("p"));
        // The sibling gives up its hold while the item still owns the object, so "let go" is
        // deleted with the item just like "free".
        sibling.DisconnectObjects();
        item.ClearObjects();
        history.emplace_back("cleared");
    }
    // Disconnecting ends the bond of "bound" without deleting it on the spot; its deletion follows
    // only when the model is cleared, after "disconnected" has been noted.
    model.DisconnectObjects();
    history.emplace_back("disconnected");
    model.ClearObjects();

    EXPECT_THAT(history, ElementsAre("disconnect bound", "cleared", "disconnect free", "delete free", "cleared",
                                     "disconnect let go", "delete let go", "cleared", "disconnected", "delete bound"));
}

TEST_F(SkinModel, PlaceholdersSayWhatIsMissing)
{
    // The table keeps only addresses of descriptors, so the placeholders must live on after
    // GetNotFound returns.
    const std::pair<const DataModel::IConstObjectInfo*, const char*> placeholders[] = {
        {&model.GetNotFound<IConstCaptureParam>().GetInfo(), "Parameter not found"},
        {&model.GetNotFound<const IConstParamInfo>(), "Parameter not found"},
        {&model.GetNotFound<IConstCaptureCurve>().GetInfo(), "Curve not found"},
        {&model.GetNotFound<IConstCaptureSurface>().GetInfo(), "Surface not found"},
        {&model.GetNotFound<ICaptureString>().GetInfo(), "String not found"},
        {&model.GetNotFound<IConstAction>().GetInfo(), "Action not found"}};

    for (const auto& [info, comment] : placeholders)
    {
        EXPECT_STREQ(info->GetName(), "?");
        EXPECT_STREQ(info->GetComment(), comment);
    }
    EXPECT_STREQ(model.GetStringNotFound().GetValue(), "?");
    EXPECT_STREQ(model.GetSurfaceNotFound().GetInfo().GetZInfo().GetUnit(), "?");
}
} // namespace
} // namespace Nuvrel::AppEngine
