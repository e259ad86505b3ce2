#include "datamodel/actions/ActionWrapper.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/ManualInvoker.h"

#include <gtest/gtest.h>

#include <memory>

/// The real class lies in a layer that this program does not link. A descriptor only ever deletes one.
class Nuvrel::Graphics::I2DGraphics
{
public:
    std::shared_ptr<int> lifetime = std::make_shared<int>();
};

namespace Nuvrel::DataModel::Objects
{
namespace
{
using Testing::CEventCounter;

struct CDocument : Core::CEnable
{
    bool Save() { return ++saveCount > 0; }

    int saveCount = 0;
};

TEST(Action, RunsItsCommandOnlyWhileEnabled)
{
    int runs = 0;
    CAction action([&runs] { ++runs; });
    const CEventCounter changes(action.GetEnableChangedEventProvider());
    for (const bool enabled : {true, false, false, true})
    {
        action.SetEnabled(enabled);
        action.Execute();
    }
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(changes.GetCount(), 2);
}

TEST(Action, DeletesAReplacedCommandAndIsIdleWithoutOne)
{
    const auto runs = std::make_shared<int>();
    CAction action([runs] { ++*runs; });
    action.SetCommand(nullptr);
    action.Execute();
    EXPECT_EQ(*runs, 0);
    EXPECT_EQ(runs.use_count(), 1);
}

TEST(ActionInfo, DeletesOnlyAPictureThatItOwnsAndNoLongerHolds)
{
    const Graphics::I2DGraphics borrowed;
    auto picture = std::make_unique<Graphics::I2DGraphics>();
    const std::weak_ptr<int> pictureLifetime = picture->lifetime;
    CActionInfo info("Save", "", picture.release(), true);
    const CEventCounter changes(info.GetInfoChangedEventProvider());

    info.SetGraphics(info.GetGraphics(), true);
    EXPECT_FALSE(pictureLifetime.expired());

    info.SetGraphics(&borrowed, false);
    EXPECT_TRUE(pictureLifetime.expired());
    EXPECT_EQ(info.GetGraphics(), &borrowed);
    EXPECT_EQ(changes.GetCount(), 0);
}

TEST(ActionWrapper, KeepsItsOwnEnabledFlag)
{
    CDocument document;
    TActionWrapper<CDocument> save(document, &CDocument::Save);
    const CEventCounter changes(save.GetEnableChangedEventProvider());
    for (const bool enabled : {true, false, false})
    {
        save.SetEnabled(enabled);
        save.Execute();
    }
    EXPECT_EQ(document.saveCount, 1);
    EXPECT_EQ(changes.GetCount(), 1);
}

TEST(ActionWrapper, SharesTheEnabledStateOfItsOwnerWithOneEventPerChange)
{
    CDocument document;
    TActionWrapper<CDocument> save(document, &CDocument::Save, &CDocument::IsEnabled, &CDocument::SetEnabled,
                                   &CDocument::GetEnableChangedEventProvider);
    CEventCounter changes(save.GetEnableChangedEventProvider());

    document.SetEnabled(false);
    EXPECT_FALSE(save.IsEnabled());
    EXPECT_EQ(changes.TakeCount(), 1);

    save.SetEnabled(true);
    EXPECT_TRUE(document.IsEnabled());
    EXPECT_EQ(changes.TakeCount(), 1);
}

TEST(AsyncActionWrapper, PostsItsCallWhileItsOwnerAllowsIt)
{
    CDocument document;
    Testing::CManualInvoker invoker;
    TConstAsyncActionWrapper<CDocument> save(invoker, document, &CDocument::Save, &CDocument::IsEnabled,
                                             &CDocument::GetEnableChangedEventProvider);
    const CEventCounter changes(save.GetEnableChangedEventProvider());

    save.Execute();
    document.SetEnabled(false);
    save.Execute();
    EXPECT_EQ(changes.GetCount(), 1);
    EXPECT_EQ(document.saveCount, 0);

    invoker.RunPending();
    EXPECT_EQ(document.saveCount, 1);
}

TEST(AsyncActionWrapper, DropsACallThatIsStillQueuedWhenItDies)
{
    CDocument document;
    Testing::CManualInvoker invoker;
    TConstAsyncActionWrapper<CDocument>(invoker, document, &CDocument::Save).Execute();
    EXPECT_EQ(invoker.RunPending(), 1);
    EXPECT_EQ(document.saveCount, 0);
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
