#include "datamodel/links/Propagation.h"
#include "datamodel/links/LinkLimits.h"
#include "support/foundation/AbandonedFrames.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel
{
namespace
{
TEST(PropagationTest, APropagationWhoseFramesWereAbandonedCountsAgainstNoLaterOne)
{
    // Spent to the last step, then left without ending, once by its outermost step and once by inner ones.
    EXPECT_TRUE(Testing::RunAbandonable([] {
        const CPropagationStep step;
        CPropagationStep::Charge(LinkLimits::MaxPropagationSteps);
        Testing::AbandonFrames();
    }));
    {
        const CPropagationStep outer;
        EXPECT_TRUE(outer.IsAllowed());
        EXPECT_TRUE(Testing::RunAbandonable([] {
            const CPropagationStep inner;
            CPropagationStep::Charge(LinkLimits::MaxPropagationSteps);
            Testing::AbandonFrames();
        }));
        const CPropagationStep exhausted;
        EXPECT_FALSE(exhausted.IsAllowed()) << "the steps taken inside a propagation still running count";
    }
    const CPropagationStep next;
    EXPECT_TRUE(next.IsAllowed());
}
} // namespace
} // namespace Nuvrel::DataModel
