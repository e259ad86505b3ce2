/*
 * Checks two ways of offering a model's exposed objects to another model: entering the very same
 * objects in the destination's dictionary, or creating proxies that may reach across threads. Each
 * test shares from a loaded source into an empty destination and then inspects the destination's
 * dictionary. An optional filter narrows the choice, and the source's name becomes the prefix of
 * the shared names.
 */
#include "SkinEngine/factory/ModelSharing.h"

#include "foundation/threads/MessageLoopThread.h"
#include "support/SkinEngine/ModelLoadingFixture.h"

#include <optional>

namespace Nuvrel::AppEngine
{
namespace
{
using namespace testing;
using Testing::GetModelObject;
using Testing::ListNames;

// The parameter "hidden" has no exposed attribute, so it must be missing from the lists below. The
// collection's item parameter is exposed by name instead, as c[0].v.
constexpr const char* Source =
    "<MODEL id='midi'><PARAM id='cc1' max='127' exposed='true'/><PARAM id='hidden'/><STRING id='s' exposed='true'/>"
    "<FORMULA_CURVE id='curve' formula='x*cc1' exposed='true'/><FORMULA_SURFACE id='plane' formula='x' exposed='true'/>"
    "<COLLECTION id='c' count='1' exposed='true'><PARAM id='$item_id$.v' max='9'/></COLLECTION>"
    "<EXPOSED_OBJECTS object_ids='c[0].v'/></MODEL>";

/// The fixture's model is the source.
class ModelSharing : public Testing::CModelLoadingFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(LoadDocument(Source, false)); }

    CSkinModel destination{timers, invoker, &log};
};

TEST_F(ModelSharing, ACopyHoldsTheExposedObjectsThemselvesForAsLongAsTheSourceDoes)
{
    EXPECT_TRUE(CopySharedModelObjects(destination, model, nullptr));
    EXPECT_THAT(ListNames(destination.GetObjects()),
                ElementsAre("midi.c", "midi.c[0].v", "midi.cc1", "midi.curve", "midi.plane", "midi.s"));
    // Equal addresses prove that the object itself is shared and not a copy of it.
    EXPECT_EQ(&GetModelObject<ICaptureParam>(destination, "midi.cc1"), &Get<ICaptureParam>("cc1"));

    // Emptying the collection deletes its item, whose entry must then leave the destination as
    // well. The second copy fails because names such as midi.cc1 are still taken there.
    Set("c.count", 0);
    EXPECT_EQ(destination.GetObjects().Find("midi.c[0].v"), nullptr);
    EXPECT_FALSE(CopySharedModelObjects(destination, model, nullptr));
}

TEST_F(ModelSharing, AFilterChoosesAndANamelessModelAddsNoPrefix)
{
    model.SetName("");
    CSkinModelExposure filter;
    // Both names mean companions, not the objects. Copying answers curve.x_info with the curve but
    // leaves cc1 out, while proxies are made for both, with their usual companions and without
    // cc1.max.
    filter.AddUsedName("curve.x_info");
    filter.AddUsedName("cc1.max");

    EXPECT_TRUE(CopySharedModelObjects(destination, model, &filter));
    EXPECT_THAT(ListNames(destination.GetObjects()), ElementsAre("curve"));

    destination.ClearObjects();
    EXPECT_TRUE(CreateModelProxies(destination, model, &filter));
    EXPECT_THAT(ListNames(destination.GetObjects()),
                ElementsAre("cc1", "cc1.default", "cc1.info", "curve", "curve.x_info", "curve.y_info"));
}

TEST_F(ModelSharing, ProxiesReachAModelOnAnotherThread)
{
    System::CMessageLoopThread thread;
    std::optional<CSkinModel> remote;
    // The remote model is built, changed and destroyed on its own thread. The lines after an
    // Invoke count on its work being done.
    thread.Invoke([&] {
        remote.emplace(timers, thread);
        EXPECT_TRUE(CSkinModelFactory(log, parser, *remote).ParseMemory(Source, true));
    });

    EXPECT_TRUE(CreateModelProxies(destination, *remote, nullptr));
    const ISkinDynamicObjectsDictionary& proxies = destination.GetObjects();
    EXPECT_NE(proxies.FindString("midi.s", false), nullptr);
    EXPECT_NE(proxies.FindConstSurface("midi.plane", false), nullptr);
    EXPECT_EQ(proxies.FindCurve("midi.curve", false), nullptr);
    EXPECT_EQ(proxies.Find("midi.c"), nullptr);

    GetModelObject<ICaptureParam>(destination, "midi.cc1").SetValue(3);
    invoker.RunPending();
    // The curve is x*cc1, so x=2 and cc1=3 give 6. RunPending comes first because news from the
    // other thread waits in this side's invoker.
    EXPECT_EQ(GetModelObject<IConstCaptureCurve>(destination, "midi.curve").GetValue().GetValue(2), 6);

    // The proxy of an item's parameter outlives the item, which the thread deletes before the write that follows.
    thread.Invoke([&] { GetModelObject<ICollection>(*remote, "c").SetCount(0); });
    auto& ofRemovedItem = GetModelObject<ICaptureParam>(destination, "midi.c[0].v");
    ofRemovedItem.SetValue(20);
    invoker.RunPending();
    // The item is gone, yet 20 reads back as 9, the max that Source gives the parameter.
    EXPECT_EQ(ofRemovedItem.GetValue(), 9);

    // The proxies refer to objects of the remote model, so they go first.
    destination.ClearObjects();
    thread.Invoke([&] { remote.reset(); });
}
} // namespace
} // namespace Nuvrel::AppEngine
