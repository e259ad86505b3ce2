#include "foundation/containers/DynamicVector.h"
#include "foundation/containers/FixedArray.h"

#include <gmock/gmock.h>

#include <climits>
#include <stdexcept>
#include <vector>

namespace Nuvrel::Core
{
namespace
{
template <typename Vector>
std::vector<int> Contents(const Vector& vector)
{
    return {vector.begin(), vector.end()};
}

using testing::ElementsAre;

constexpr int numbers[] = {1, 2, 3, 4, 5};

TEST(GrowthStrategy, ChoosesCapacities)
{
    const struct
    {
        int capacity;
        int needed;
        int exponential;
        int byThree;
    } cases[] = {{0, 0, 0, 0},   {0, 9, 12, 9}, {12, 13, 20, 15}, {12, 9, 12, 12},
                 {12, 8, 12, 8}, {12, 7, 8, 7}, {12, 0, 0, 0},    {INT_MAX - 1, INT_MAX, INT_MAX, INT_MAX}};

    for (const auto& test : cases)
    {
        EXPECT_EQ(CExpGrowthStrategy::GetCapacity(test.capacity, test.needed), test.exponential);
        EXPECT_EQ(CStepGrowthStrategy(3).GetCapacity(test.capacity, test.needed), test.byThree);
    }
}

TEST(DynamicVector, KeepsItsElementsAndShrinksOnlyWhenAllowed)
{
    TDynamicVector<int, CStepGrowthStrategy, TMemoryCopier<int>> vector(5, numbers);
    vector.SetCount(6, true);
    EXPECT_THAT(Contents(vector), ElementsAre(1, 2, 3, 4, 5, 0));

    vector.SetCount(3, false);
    EXPECT_EQ(vector.GetCapacity(), 6);
    vector.SetCount(2, true);
    EXPECT_EQ(vector.GetCapacity(), 2);
    EXPECT_THAT(Contents(vector), ElementsAre(1, 2));

    vector.SetCount(-1, true);
    EXPECT_EQ(vector.GetCount(), 0);
    EXPECT_EQ(vector.GetData(), nullptr);
}

TEST(DynamicVector, DroppedElementComesBackOnGrowingButNotOnAppending)
{
    TDynamicVector<int> vector(5, numbers);
    vector.SetCount(4, true);
    vector.SetCount(5, true);
    EXPECT_EQ(vector[4], 5);

    vector.SetCount(4, true);
    vector.Append();
    vector.Append(vector[0]);
    EXPECT_THAT(Contents(vector), ElementsAre(1, 2, 3, 4, 0, 1));
}

TEST(DynamicVector, CopiesAreIndependentAndMovesLeaveNothing)
{
    TDynamicVector<int> original(2, numbers);
    const TDynamicVector<int> copy = original;
    TDynamicVector<int> assigned(5, numbers);
    assigned = original;
    original[0] = 9;
    const TDynamicVector<int> moved = std::move(original);

    EXPECT_THAT(Contents(copy), ElementsAre(1, 2));
    EXPECT_THAT(Contents(assigned), ElementsAre(1, 2));
    EXPECT_THAT(Contents(moved), ElementsAre(9, 2));
    EXPECT_EQ(original.GetCount(), 0);
}

TEST(DynamicVector, FailedResizeChangesNothing)
{
    struct FailingCopier
    {
        static void Copy(const int*, int*, int) { throw std::runtime_error("no copy"); }
    };
    TDynamicVector<int, CStepGrowthStrategy, FailingCopier> vector(1);
    vector[0] = 7;

    EXPECT_THROW(vector.SetCount(3, true), std::runtime_error);
    EXPECT_THAT(Contents(vector), ElementsAre(7));
    EXPECT_EQ(vector.GetCapacity(), 1);
}

TEST(NCDynamicVector, StartsAfreshWhenItReallocates)
{
    TNCDynamicVector<std::unique_ptr<int>> vector(2);
    vector[0] = std::make_unique<int>(1);
    vector.SetCount(1, true);
    EXPECT_NE(vector[0], nullptr);

    vector.SetCount(3, true);
    EXPECT_EQ(vector[0], nullptr);
}

TEST(FixedArray, StartsFilled)
{
    TFixedArray<int> array(3, -1);
    array[1] = 4;
    EXPECT_THAT(Contents(array), ElementsAre(-1, 4, -1));
}
} // namespace
} // namespace Nuvrel::Core
