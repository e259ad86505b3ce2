#include "foundation/containers/Buffer.h"

#include <gmock/gmock.h>

#include <vector>

namespace Nuvrel::Core
{
namespace
{
using testing::ElementsAre;

std::vector<int> Contents(const IConstBuffer& buffer)
{
    return {buffer.GetData(), buffer.GetData() + buffer.GetLength()};
}

TEST(Buffer, ResizeMovesBorrowedBytesToABlockOfItsOwn)
{
    unsigned char bytes[] = {1, 2, 3};
    CBuffer buffer(3, bytes, false);
    buffer.Resize(3);
    EXPECT_EQ(buffer.GetData(), bytes);

    buffer.Resize(2);
    bytes[0] = 9;
    buffer.Resize(4);
    EXPECT_THAT(Contents(buffer), ElementsAre(1, 2, 0, 0));

    buffer.Resize(0);
    EXPECT_EQ(buffer.GetData(), nullptr);
}

TEST(Buffer, AssignAllocatesOnlyToGrow)
{
    const unsigned char bytes[] = {1, 2, 3, 4};
    CBuffer buffer;
    buffer.Assign(bytes, 4);
    const unsigned char* block = buffer.GetData();

    buffer.Assign(block + 1, 3);
    buffer.Assign(nullptr, 2);
    EXPECT_EQ(buffer.GetData(), block);
    EXPECT_THAT(Contents(buffer), ElementsAre(2, 3));

    buffer.Assign(nullptr, 3);
    EXPECT_THAT(Contents(buffer), ElementsAre(0, 0, 0));
}

TEST(Buffer, AttachingItsOwnBlockKeepsIt)
{
    CBuffer buffer(2);
    buffer.GetData()[0] = 7;
    buffer.Attach(buffer.GetData(), 1, true);
    EXPECT_THAT(Contents(buffer), ElementsAre(7));
}

TEST(Buffer, CopiesOwnTheirBytesAndMovesLeaveNothing)
{
    unsigned char bytes[] = {1, 2};
    CBuffer borrower(2, bytes, false);
    const CBuffer copy = borrower;
    CBuffer assigned;
    assigned = borrower;
    const CBuffer moved = std::move(borrower);
    bytes[0] = 9;

    EXPECT_THAT(Contents(copy), ElementsAre(1, 2));
    EXPECT_THAT(Contents(assigned), ElementsAre(1, 2));
    EXPECT_THAT(Contents(moved), ElementsAre(9, 2));
    EXPECT_EQ(borrower.GetLength(), 0);
}
} // namespace
} // namespace Nuvrel::Core
