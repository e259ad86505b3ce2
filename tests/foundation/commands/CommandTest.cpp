#include "foundation/commands/AnyCommand.h"
#include "foundation/commands/ArgCommandWrapper.h"
#include "foundation/commands/MemberCommand.h"

#include <gmock/gmock.h>

#include <string>

namespace Nuvrel::Core
{
namespace
{

struct Base
{
    virtual ~Base() = default;
    virtual void Reset() = 0;
};

struct Accumulator : virtual Base
{
    void Reset() override { sum = 0; }
    void Add(int amount) { sum += amount; }
    void AddLength(const char* text) { sum += static_cast<int>(std::string(text).size()); }
    void AddShared(std::shared_ptr<int>* amount) { sum += **amount; }
    void Report(int& result) const { result = sum; }
    int Take() { return std::exchange(sum, 0); }
    bool Exceeds(int limit) { return sum > limit; }

    int sum = 0;
};

TEST(MemberCommand, EveryShapeReachesItsObject)
{
    Accumulator target;
    int reported = 0;

    TArgCommand<Accumulator, int>(&target, &Accumulator::Add).Execute(5);
    TConstArgCommand<Accumulator, int&>(&target, &Accumulator::Report).Notify(reported);
    EXPECT_EQ(reported, 5);

    EXPECT_TRUE((TArgReturnCommand<Accumulator, bool, int>(&target, &Accumulator::Exceeds).Execute(4)));
    EXPECT_EQ((TReturnCommand<Accumulator, int>(&target, &Accumulator::Take).Execute()), 5);

    target.sum = 1;
    TCommand<Base>(&target, &Base::Reset).Execute();
    EXPECT_EQ(target.sum, 0);
}

TEST(AnyCommand, OwnsALambdaAndBorrowsACommand)
{
    int runs = 0;
    CCommand member([&] { ++runs; });
    const CAnyCommand borrowed = member;
    const CAnyCommand owned = [&runs, step = std::make_unique<int>(10)] { runs += *step; };

    borrowed->Execute();
    owned->Execute();

    EXPECT_EQ(runs, 11);
    EXPECT_EQ(borrowed.Get(), &member);
    EXPECT_FALSE(borrowed.IsOwned());
}

TEST(ArgCommandWrapper, DeletesItsArgumentOnlyWhenItOwnsIt)
{
    using Command = TArgCommand<Accumulator, std::shared_ptr<int>*>;
    Accumulator target;
    const Command add(&target, &Accumulator::AddShared);
    const auto amount = std::make_shared<int>(2);
    auto* const argument = new std::shared_ptr<int>(amount);

    TArgCommandWrapper<Command>(add, argument, false).Execute();
    EXPECT_EQ(amount.use_count(), 2);

    TArgCommandWrapper<Command>(add, argument, true).Execute();
    EXPECT_EQ(amount.use_count(), 1);
    EXPECT_EQ(target.sum, 4);
}

TEST(ArgCommandWrapper, KeepsValuesAndOwnedTexts)
{
    using AddNumber = TArgCommand<Accumulator, int>;
    using AddText = TArgCommand<Accumulator, const char*>;
    Accumulator target;
    TArgCommandWrapper<AddNumber> number(AddNumber(&target, &Accumulator::Add), 10);
    TArgCommandWrapper<AddText> text(AddText(&target, &Accumulator::AddLength), new char[]{'a', 'b', '\0'}, true);

    number.Execute();
    text.Execute();

    EXPECT_EQ(target.sum, 12);
}

} // namespace
} // namespace Nuvrel::Core
