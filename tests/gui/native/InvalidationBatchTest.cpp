/*
 * Checks that areas invalidated while a batch is open are held back and reach the system together.
 * GetUpdate reads the system's own update region, so an area still waiting in a batch does not
 * appear there. Batches nest, belong to the thread that opened them, and hand over early when a
 * message is sent to the window or it is updated at once.
 */
#include "gui/native/InvalidationBatch.h"
#include "foundation/commands/FunctionCommand.h"
#include "graphics/surfaces/Region.h"
#include "support/gui/MessagePump.h"
#include "support/gui/Probes.h"
#include "support/gui/TestWindow.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <memory>
#include <new>
#include <thread>

namespace Nuvrel::GUI
{

namespace
{

using namespace Testing;
using Graphics::CSimple2DRegion;
using testing::ElementsAre;
using testing::IsEmpty;

// The two lie apart, so the system keeps them as two rectangles. A single one spanning both would
// be (0, 0, 25, 5).
constexpr C2DRectangle left{0, 0, 5, 5};
constexpr C2DRectangle right{20, 0, 5, 5};

/// What the system has been told is out of date in a window.
std::vector<C2DRectangle> GetUpdateRectangles(HWND window)
{
    CSimple2DRegion region;
    GetUpdateRgn(window, region.GetHandle(), FALSE);
    return region.GetRectangles();
}

class InvalidationBatch : public testing::Test
{
protected:
    InvalidationBatch()
    {
        // The first paint after creation is done and forgotten here, so the tests start with an
        // empty update region and no recorded draws.
        PumpMessages();
        panel.graphics.TakeDraws();
    }

    std::vector<C2DRectangle> GetUpdate() const { return GetUpdateRectangles(panel.GetHandle()); }

    CTestWindow window;
    CNativeProbe panel{window.GetWidget(), {0, 0, 200, 100}, 0xFF0000};
};

TEST_F(InvalidationBatch, TheSystemHearsOfTheAreasTogetherWhenTheOutermostBatchEnds)
{
    {
        const CInvalidationBatch outer;
        {
            const CInvalidationBatch inner;
            panel.InvalidateRect(left);
            panel.InvalidateRect(right);
            panel.InvalidateRect(left);
        }
        // The inner batch has ended, but the outer one still holds the areas. The left area was
        // given twice and is reported once.
        EXPECT_THAT(GetUpdate(), IsEmpty());
    }
    EXPECT_THAT(GetUpdate(), ElementsAre(left, right));

    UpdateWindow(panel.GetHandle());
    // One paint covers both areas, and the probe is asked for their common bounds.
    EXPECT_THAT(panel.graphics.TakeDraws(), ElementsAre(C2DRectangle(0, 0, 25, 5)));
}

/// Opens a batch in a frame that leaves the stack without ending it, as a window's callback does that the system
/// abandons after a fault in what it called.
__attribute__((noinline)) void AbandonBatch(CNativeProbe& panel)
{
    // The batch is built in raw bytes so that its destructor does not run on return. Were the
    // function inlined, the bytes could belong to the caller's frame and would not be abandoned.
    alignas(CInvalidationBatch) std::byte frame[sizeof(CInvalidationBatch)];
    new (frame) CInvalidationBatch;
    panel.InvalidateRect(right);
}

TEST_F(InvalidationBatch, ABatchWhoseFrameWasAbandonedIsDroppedAndTheWindowsArePaintedAgain)
{
    AbandonBatch(panel);
    {
        const CInvalidationBatch batch;
        panel.InvalidateRect(left);
    }
    // The right area went with the abandoned batch. What counts is that the new batch is taken as
    // an outermost one: if it counted as nested, the left area would wait for an end that does not
    // come.
    EXPECT_THAT(GetUpdate(), ElementsAre(left));
    PumpMessages();
    EXPECT_THAT(panel.graphics.TakeDraws(), ElementsAre(left));
}

TEST_F(InvalidationBatch, TimersAndInvokedCommandsRunInABatch)
{
    std::vector<C2DRectangle> seenInside;
    Core::CCommand invalidate{[&] {
        panel.InvalidateRect(left);
        panel.InvalidateRect(right);
        seenInside = GetUpdate();
    }};
    panel.GetTimerProvider().AddTimer(1000, invalidate);
    // The timer is identified by the address of its command. Sending the message by hand runs it
    // without waiting for the interval.
    SendMessageA(panel.GetHandle(), WM_TIMER, reinterpret_cast<WPARAM>(&invalidate), 0);
    panel.GetTimerProvider().RemoveTimer(invalidate);
    EXPECT_THAT(seenInside, IsEmpty());
    EXPECT_THAT(GetUpdate(), ElementsAre(left, right));

    // The areas of the first run are cleared, so that the second check sees what the invoked
    // command left and nothing older.
    ValidateRect(panel.GetHandle(), nullptr);
    ASSERT_TRUE(panel.GetThreadInvoker().Invoke([&] { invalidate.Execute(); }));
    EXPECT_THAT(seenInside, IsEmpty());
    EXPECT_THAT(GetUpdate(), ElementsAre(left, right));
}

TEST_F(InvalidationBatch, AMessageOrAnUpdateInsideTheBatchFindsWhatCameBefore)
{
    const CInvalidationBatch batch;
    panel.InvalidateRect(left);
    // The message does nothing by itself, but its handler must find the region up to date, so the
    // areas are handed over first. The batch stays open and holds back what comes next.
    SendMessageA(panel.GetHandle(), WM_NULL, 0, 0);
    EXPECT_THAT(GetUpdate(), ElementsAre(left));

    panel.InvalidateRect(right);
    EXPECT_THAT(GetUpdate(), ElementsAre(left));
    panel.UpdateNow();
    // The left area was already with the system and the right one still in the batch, yet one
    // paint covers both.
    EXPECT_THAT(panel.graphics.TakeDraws(), ElementsAre(C2DRectangle(0, 0, 25, 5)));
}

TEST_F(InvalidationBatch, ABatchOfAnotherThreadLeavesTheWindowsOfThisOneAlone)
{
    std::vector<C2DRectangle> seenInside;
    std::thread([&] {
        const CInvalidationBatch batch;
        panel.InvalidateRect(left);
        // The batch is still open here, yet the area is already with the system, because the
        // panel's window belongs to the thread of the test.
        seenInside = GetUpdate();
    }).join();
    EXPECT_THAT(seenInside, ElementsAre(left));
}

TEST_F(InvalidationBatch, TransparentChildrenGetTheirPartOfEveryArea)
{
    CNativeProbe clear(panel, {2, 2, 20, 20}, std::nullopt);
    PumpMessages();
    {
        const CInvalidationBatch batch;
        panel.InvalidateRect(left);
        panel.InvalidateRect(right);
    }
    // The child covers 2 to 21 both ways. Of the left area it gets 2 to 4, which is 3 pixels from
    // its own 0; of the right one it gets columns 20 and 21, which are its own 18 and 19.
    EXPECT_THAT(GetUpdateRectangles(clear.GetHandle()),
                ElementsAre(C2DRectangle(0, 0, 3, 3), C2DRectangle(18, 0, 2, 3)));
}

TEST_F(InvalidationBatch, AWidgetThatGoesMeanwhileIsForgotten)
{
    auto child = std::make_unique<CNativeProbe>(panel, C2DRectangle{10, 10, 20, 20});
    PumpMessages();
    {
        const CInvalidationBatch batch;
        child->Invalidate();
        panel.InvalidateRect(left);
        // The widget goes while the batch still has an area for it. Ending the batch must skip it
        // and still deliver the area of the panel.
        child.reset();
    }
    // The place the child gave up may be out of date as well, so other rectangles are allowed
    // beside this one.
    EXPECT_THAT(GetUpdate(), testing::Contains(left));
}

} // namespace

} // namespace Nuvrel::GUI
