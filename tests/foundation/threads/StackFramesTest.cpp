/*
 * Checks HasLeftTheStack for a live frame, the heap, a frame that has returned and one that was
 * abandoned. Addresses of dead objects are kept as integers and turned into pointers only for the
 * question, so nothing reads through them.
 */
#include "foundation/threads/StackFrames.h"
#include "support/foundation/AbandonedFrames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace Nuvrel::Threads
{
namespace
{
/// Keeps the address of an object whose frame leaves the stack, as a number, so that nothing follows it.
[[gnu::noinline]] void NoteAnObjectThatGoes(std::uintptr_t& address)
{
    // Volatile keeps the object in memory, and without inlining it lies in a frame that ends with
    // this call.
    volatile int local = 0;
    address = reinterpret_cast<std::uintptr_t>(&local);
}

TEST(StackFramesTest, OnlyAnObjectOfAFrameThatHasGoneHasLeftTheStack)
{
    const int here = 0;
    EXPECT_FALSE(HasLeftTheStack(&here));
    const auto onTheHeap = std::make_unique<int>();
    EXPECT_FALSE(HasLeftTheStack(onTheHeap.get())) << "an object that is not on the stack never goes with a frame";

    std::uintptr_t returned = 0;
    NoteAnObjectThatGoes(returned);
    EXPECT_TRUE(HasLeftTheStack(reinterpret_cast<const void*>(returned)));

    std::uintptr_t abandoned = 0;
    EXPECT_TRUE(Testing::RunAbandonable([&] {
        const int inside = 0;
        abandoned = reinterpret_cast<std::uintptr_t>(&inside);
        // Seen from inside, the object is still there; the same address counts as gone once its
        // frame has been abandoned.
        EXPECT_FALSE(HasLeftTheStack(&inside));
        Testing::AbandonFrames();
    }));
    EXPECT_TRUE(HasLeftTheStack(reinterpret_cast<const void*>(abandoned)));
}
} // namespace
} // namespace Nuvrel::Threads
