/*
 * Checks holders that own or borrow an object, a list that destroys unrelated holders, a base
 * class that holds a value, and a shared instance that lives as long as its users. The tests judge
 * lifetime by one static count of living objects. They compare it with absolute numbers, so each
 * test has to leave it at zero for the next.
 */
#include "foundation/ownership/Ownership.h"
#include "foundation/ownership/DestroyAdapter.h"
#include "foundation/ownership/Holder.h"
#include "foundation/ownership/SingletonInstance.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Nuvrel::Core
{
namespace
{

/// Counts the objects that are alive.
struct Counted
{
    Counted() { ++alive; }
    // Virtual because a Derived is deleted through a pointer to Counted.
    virtual ~Counted() { --alive; }

    // Atomic because two threads create and destroy objects in the last test.
    static inline std::atomic<int> alive{0};
};

struct Derived : Counted
{
    TOwnership<Counted> next;
};

static_assert(!std::is_constructible_v<TOwnership<const Counted>, Counted>, "A temporary cannot be borrowed");

TEST(Ownership, DeletesOnlyWhatItOwns)
{
    Counted borrowed;
    {
        TOwnership<Counted> holder = std::make_unique<Derived>();
        EXPECT_EQ(Counted::alive, 2);

        // Assigning a reference borrows the object. The owned Derived is deleted here, which
        // leaves only the borrowed one.
        holder = borrowed;
        EXPECT_EQ(Counted::alive, 1);
        EXPECT_EQ(holder.GetVoidPointer(), &borrowed);
    }
    EXPECT_EQ(Counted::alive, 1);
}

TEST(Ownership, GivenItsOwnObjectChangesOnlyTheOwnership)
{
    TOwnership<Counted> holder = std::make_unique<Counted>();
    Counted* const object = holder.Get();

    holder.Reset(object, true);
    // The new holder borrows the object that this one owns, so the assignment must give up
    // ownership without deleting it.
    holder = TOwnership<Counted>(*object);
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_FALSE(holder.IsOwned());

    holder.Reset(object, true);
    holder.Reset();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Ownership, CanBeReplacedByWhatItsObjectHolds)
{
    auto first = std::make_unique<Derived>();
    first->next = std::make_unique<Counted>();
    TOwnership<Counted>& next = first->next;
    TOwnership<Counted> head = std::move(first);

    // The source lives inside the object that head owns. Its pointer has to be taken before that
    // object is deleted, or it would be read from a destroyed holder.
    head = std::move(next);

    EXPECT_EQ(Counted::alive, 1);
    EXPECT_TRUE(head.IsOwned());
}

TEST(Ownership, OneListOwnsUnrelatedHolders)
{
    std::vector<std::unique_ptr<IDestroy>> owners;
    owners.push_back(CoreUtilities::MakeDestroyAdapter(std::make_unique<Counted>()));
    owners.push_back(std::make_unique<TOwnership<Counted[]>>(std::make_unique<Counted[]>(3)));
    owners.push_back(std::make_unique<TOwnership<const Counted>>(TOwnership<Derived>(std::make_unique<Derived>())));
    // One single object, three in the array and one Derived make 5.
    EXPECT_EQ(Counted::alive, 5);

    owners.clear();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(RefHolder, ItsObjectIsReadyForLaterBases)
{
    struct Reader
    {
        std::string seen;
    };
    // Bases are built in the order of declaration, so the string exists before Reader copies it.
    // Swapping the two would read a string not yet built.
    struct Widget : TRefHolder<std::string>, Reader
    {
        Widget() : TRefHolder(3, 'x'), Reader{GetHeld()} {}
    };

    EXPECT_EQ(Widget().seen, "xxx");
}

TEST(SingletonInstance, LivesFromTheFirstAcquisitionToTheLastUser)
{
    std::optional<TSingletonInstance<Counted>> first(std::in_place);
    std::optional<TSingletonInstance<Counted>> second(std::in_place);
    TSingletonInstance<Counted> idle;
    // Creating the handles creates no object; only Acquire does.
    EXPECT_EQ(Counted::alive, 0);

    first->Acquire();
    EXPECT_EQ(&first->Acquire(), &second->Acquire());
    first.reset();
    EXPECT_EQ(Counted::alive, 1);
    second.reset();
    EXPECT_EQ(Counted::alive, 0);

    // The earlier object died with its last user, so this makes a new one.
    idle.Acquire();
    EXPECT_EQ(Counted::alive, 1);
}

TEST(SingletonInstance, SimultaneousUsersGetTheSameObject)
{
    const auto use = [] {
        for (int round = 0; round < 500; ++round)
        {
            // Both handles end with the round, so the shared object may be destroyed in one thread
            // just as the other acquires it.
            TSingletonInstance<Counted> first;
            TSingletonInstance<Counted> second;
            ASSERT_EQ(&first.Acquire(), &second.Acquire());
        }
    };
    std::thread other(use);
    use();
    other.join();

    EXPECT_EQ(Counted::alive, 0);
}

} // namespace
} // namespace Nuvrel::Core
