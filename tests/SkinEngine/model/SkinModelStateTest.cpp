/*
 * Saves and restores the persistent objects of a model, as XML and as state structures. The
 * fixture holds one persistent object of every kind; tests usually set them all to one number,
 * save, set another number and restore, so that the surviving number tells where a value came
 * from. Collection counts have to be applied before the other values, because a growing collection
 * may create the objects that those values belong to. A complete state resets what it leaves out,
 * and a partial one leaves it alone.
 */
#include "SkinEngine/model/SkinModelState.h"

#include "datamodel/proxies/MTProxy.h"
#include "foundation/runtime/StaticFactory.h"
#include "foundation/serialization/SerializerFunction.h"
#include "math/formula/Formula.h"
#include "support/SkinEngine/FakeCollection.h"
#include "support/SkinEngine/SkinModelFixture.h"
#include "support/datamodel/NumberPropertyValue.h"
#include "support/math/Storage.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace DataModel::Objects;
using namespace Testing;

class CCaptureProperty final : public DataModel::TBaseCaptureObject<DataModel::CustomPropertyValue>
{
public:
    const IDynamicPropertyValue& GetValue() const override { return *value; }
    // The clone is needed because callers pass temporaries, as SetAll does below.
    void SetValue(const IDynamicPropertyValue& newValue) override { value = newValue.Clone(); }

private:
    // Starting with an empty value keeps the dereference in GetValue valid before the first
    // SetValue.
    std::unique_ptr<IDynamicPropertyValue> value = std::make_unique<CEmptyDynamicPropertyValue>();
};

const Runtime::TStaticFactory<CNumberPropertyValue, IDynamicPropertyValue> numberFactory;

/// A model with a persistent object of every kind.
class SkinModelState : public CSkinModelFixture
{
protected:
    template <class Interface, class Object, class... Args>
    Object& AddPersistent(const char* id, Args&&... args)
    {
        // The model owns the object; the reference stays usable after the name is removed, because
        // removal does not delete.
        Object& object = AddTo<Interface, Object>(model, id, std::forward<Args>(args)...);
        model.MakePersistent(id, true);
        return object;
    }

    // One number sets every kind. For n the curve is x*n and the surface x*y*n, so n=4 gives 8 at
    // x=2 and 24 at (2, 3). The range of "gain" ends at 10, so n should stay within 0 to 10.
    void SetAll(int number)
    {
        const std::string text = std::to_string(number);
        gain.SetValue(number);
        curve.SetValue(*Math::CreateFunctionFromFormula("x*" + text, "x"));
        surface.SetValue(*Math::CreateBinaryFunctionFromFormula("x*y*" + text, "x", "y"));
        string.SetValue(text.c_str());
        property.SetValue(CNumberPropertyValue(number));
        bands.SetCount(number);
    }

    /// What the model writes now.
    auto Freeze() const
    {
        // The state is filled here and now, so later changes of the model do not reach it. The
        // returned function shares ownership, which keeps the state alive after this method ends.
        auto state = std::make_shared<CSkinModel::CState>();
        model.GetState(*state);
        return Serialization::TSerializerFunction(
            [state](Serialization::IWriteDataStream& stream) { return stream.WriteObject("state", *state); });
    }

    /// The present state as a document in which one text has been replaced.
    std::string Edited(const char* text, const char* replacement) const
    {
        return Replaced(ToXml(model), text, replacement);
    }

    // The numbers are min, max and default, so a reset takes "gain" to 1.
    CCaptureParam& gain = AddPersistent<ICaptureParam, CCaptureParam>("gain", RealInfo(0, 10, 1));
    CCaptureCurve& curve = AddPersistent<ICaptureCurve, CCaptureCurve>("curve");
    CCaptureSurface& surface = AddPersistent<ICaptureSurface, CCaptureSurface>("surface");
    CCaptureString& string = AddPersistent<ICaptureString, CCaptureString>("string");
    CCaptureProperty& property = AddPersistent<ICaptureCustomProperty, CCaptureProperty>("property");
    CFakeCollection& bands = AddPersistent<ICollection, CFakeCollection>("bands");
};

TEST_F(SkinModelState, KeepsItsStoredFormat)
{
    // Kinds without any object still write their element, with a count of 0.
    for (const char* id : {"curve", "surface", "property"})
        model.RemoveObject(id);
    // Added after "gain" but written before it, since the entries are sorted by name. It also
    // shows that an untouched default of 0.5 is stored.
    AddPersistent<ICaptureParam, CCaptureParam>("delay", RealInfo(0, 1, 0.5));
    // A persistent parameter entered as read-only is left out of the saved state, and so is
    // "transient", which is not persistent.
    AddPersistent<IConstCaptureParam, CCaptureParam>("readOnly");
    AddParam("transient");
    SetAll(4);

    EXPECT_EQ(ToXml(model), R"(<R><state version="3">)"
                            R"(<params pCount="2"><p0 name="delay" value="0.5" /><p1 name="gain" value="4" /></params>)"
                            R"(<curves cCount="0" /><surfaces sCount="0" />)"
                            R"(<strings sCount="1"><s0 name="string" value="4" /></strings>)"
                            R"(<collectionCounts cCount="1"><c0 name="bands.count" value="4" /></collectionCounts>)"
                            R"(<properties pCount="0" /></state></R>)");
}

TEST_F(SkinModelState, RestoresEveryKindWhileDisabledAndEndsEnabled)
{
    SetAll(4);
    const std::string saved = ToXml(model);
    SetAll(7);
    model.SetEnabled(true);
    // Restoring changes "gain" from 7 to 4, which calls this while the values are being applied;
    // the model has to be disabled at that moment. Subscribing after SetAll(7) keeps the watch
    // away from the setup.
    const auto watch = gain.GetValueChangedEventProvider().Subscribe([this] { EXPECT_FALSE(model.IsEnabled()); });

    EXPECT_TRUE(FromXml(saved, model));

    EXPECT_EQ(gain.GetValue(), 4);
    EXPECT_EQ(curve.GetValue().GetValue(2), 8);
    EXPECT_EQ(surface.GetValue().GetValue(2, 3), 24);
    EXPECT_STREQ(string.GetValue(), "4");
    EXPECT_TRUE(property.GetValue().IsEqual(CNumberPropertyValue(4)));
    EXPECT_EQ(bands.GetCount(), 4);
    EXPECT_TRUE(model.IsEnabled());
}

TEST_F(SkinModelState, ADamagedStateResetsEverythingButTheCollections)
{
    // These defaults differ from anything that SetAll produces, so a reset cannot be mistaken for
    // an old or a half-restored value.
    curve.GetInfo().GetYInfo().SetDefault(-1);
    surface.GetInfo().GetZInfo().SetDefault(-2);
    string.GetInfo().SetDefault("default");
    SetAll(4);

    // All the texts are built once, while the values are 4. They cover a missing state, counts too
    // large, one too many or negative, and an unknown property type.
    for (const std::string& damaged :
         {std::string("<R/>"), Edited(R"(pCount="1")", R"(pCount="2000000000")"),
          Edited(R"(sCount="1")", R"(sCount="2")"), Edited(R"(cCount="1")", R"(cCount="-1")"),
          Edited(R"(type="{)", R"(type="{unknown)")})
    {
        SCOPED_TRACE(damaged);
        SetAll(7);
        EXPECT_FALSE(FromXml(damaged, model));

        // Neither the 4 from the text nor the 7 from the model may survive: one fault discards
        // even the parts that could be read. Only the collection keeps its present count of 7.
        EXPECT_EQ(gain.GetValue(), 1);
        EXPECT_EQ(curve.GetValue().GetValue(2), -1);
        EXPECT_EQ(surface.GetValue().GetValue(2, 3), -2);
        EXPECT_STREQ(string.GetValue(), "default");
        EXPECT_TRUE(property.GetValue().IsEqual(CEmptyDynamicPropertyValue()));
        EXPECT_EQ(bands.GetCount(), 7);
    }
}

TEST_F(SkinModelState, OlderVersionsHaveNoCountsOrProperties)
{
    // The text still holds counts and properties; the version alone decides whether they are read.
    // Without a version or with 1 the count stays at 7, and with 2 it is restored to 4. The
    // property ends up empty in all three cases.
    for (const auto& [version, count] : {std::pair{"", 7}, {R"(version="1")", 7}, {R"(version="2")", 4}})
    {
        SCOPED_TRACE(version);
        SetAll(4);
        const std::string old = Edited(R"(version="3")", version);
        SetAll(7);

        EXPECT_TRUE(FromXml(old, model));
        EXPECT_EQ(gain.GetValue(), 4);
        EXPECT_EQ(bands.GetCount(), count);
        EXPECT_TRUE(property.GetValue().IsEqual(CEmptyDynamicPropertyValue()));
    }
}

TEST_F(SkinModelState, OnlyACompleteSnapshotResetsWhatItDoesNotMention)
{
    CCaptureParam& transient = AddParam("transient");
    CSkinModel::CState state;
    // The state names a curve without a value, a parameter that is not persistent and a string
    // listed as a parameter. None of them may be applied or reported as an error.
    state.curves.emplace_back("curve", nullptr);
    state.params.emplace_back("transient", 5);
    state.params.emplace_back("string", 5);
    SetAll(4);

    model.SetState(state, true);
    EXPECT_EQ(gain.GetValue(), 4);

    // False makes the state complete, so "gain", which it does not mention, returns to its default
    // of 1. The curve is mentioned, though without a value, and therefore keeps 2*4=8.
    model.SetState(state, false);
    EXPECT_EQ(gain.GetValue(), 1);
    EXPECT_EQ(curve.GetValue().GetValue(2), 8);
    EXPECT_EQ(transient.GetValue(), 0);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SkinModelState, UndoTakesBackOnlyWhatChanged)
{
    SetAll(4);
    const auto before = Freeze();
    gain.SetValue(9);
    bands.SetCount(2);
    const auto after = Freeze();
    string.SetValue("since");

    // Only entries that differ between the two snapshots are written back: "gain" from 9 to 4 and
    // the count from 2 to 4. The string is equal in both, so the text set after them survives.
    EXPECT_TRUE(ApplyDifference(after, before, model));

    EXPECT_EQ(gain.GetValue(), 4);
    EXPECT_EQ(bands.GetCount(), 4);
    EXPECT_EQ(curve.GetValue().GetValue(2), 8);
    EXPECT_STREQ(string.GetValue(), "since");
}

TEST_F(SkinModelState, ReachesWhatAGrowingCollectionBrings)
{
    CFakeCollection* inner = nullptr;
    CCaptureParam* item = nullptr;
    // Stands in for a real collection whose items appear once its count changes: here another
    // collection and a parameter.
    const auto grow = bands.GetCountChangedEventProvider().Subscribe([&] {
        inner = &AddPersistent<ICollection, CFakeCollection>("a");
        item = &AddPersistent<ICaptureParam, CCaptureParam>("bands[0].gain", RealInfo());
    });
    CSkinModel::CState state;
    // a.count is listed before bands.count, although "a" exists only after "bands" has grown. One
    // pass through the list is not enough, so skipped entries have to be tried again. The empty
    // name must be ignored.
    state.collectionCounts = {{"", 9}, {"a.count", 3}, {"bands.count", 1}};
    state.params.emplace_back("bands[0].gain", 0.5);

    model.SetState(state, false);

    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->GetCount(), 3);
    EXPECT_EQ(item->GetValue(), 0.5);
}

TEST_F(SkinModelState, ACollectionListedTwiceTakesItsLastCount)
{
    CSkinModel::CState state;
    // Going through the list repeatedly must not bring back 0 or 5; the last entry decides.
    state.collectionCounts = {{"bands.count", 0}, {"bands.count", 5}, {"bands.count", 2}};

    model.SetState(state, false);

    EXPECT_EQ(bands.GetCount(), 2);
}

TEST_F(SkinModelState, AResetMayRemoveObjects)
{
    SetAll(4);
    // Resetting "gain" from 4 to 1 removes five objects while the reset is still under way, so it
    // must not rely on entries it looked up earlier. Reading "gain" afterwards works because the
    // model still owns it.
    const auto shrink = gain.GetValueChangedEventProvider().Subscribe([this] {
        for (const char* id : {"gain", "curve", "surface", "string", "property"})
            model.RemoveObject(id);
    });

    model.SetState({}, false);

    EXPECT_EQ(gain.GetValue(), 1);
}

TEST_F(SkinModelState, ProxiesCatchUpBeforeTheValuesAreApplied)
{
    CCaptureParam& remote = AddParam("remote");
    auto& proxy =
        AddTo<ICaptureParam, DataModel::TCaptureValueMTProxy<double>>(model, "proxy", remote, invoker, invoker);
    remote.SetValue(6);
    // The change to 6 is waiting in the invoker, so the proxy still shows its old value.
    ASSERT_EQ(proxy.GetValue(), 0);

    // An empty partial state applies no value, so the 6 can only come from the pending update
    // being delivered first.
    model.SetState({}, true);

    EXPECT_EQ(proxy.GetValue(), 6);
}
} // namespace
} // namespace Nuvrel::AppEngine
