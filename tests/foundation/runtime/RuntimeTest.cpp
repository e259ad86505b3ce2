/*
 * Checks the creation of objects from a pair of class and interface identifiers, an object that
 * gathers interfaces at run time, and the splitting of a text into pieces. A clock class with two
 * bases serves the first two, and its count of living instances shows what was deleted. The
 * registry of factories is shared by the tests, so one that changes it has to put it back.
 */
#include "foundation/commands/FunctionCommand.h"
#include "foundation/runtime/DynamicObject.h"
#include "foundation/runtime/ForEachPiece.h"
#include "foundation/runtime/StaticFactory.h"

#include <gmock/gmock.h>

namespace Nuvrel::Runtime
{
namespace
{
class INamed
{
public:
    virtual ~INamed() = default;
    virtual std::string GetName() const = 0;
};

/// Has two bases, so that a pointer to the wrong one would show.
class CClock final : public Core::IRefreshTime, public INamed
{
public:
    static constexpr const char* ClassId = "{ABCDEF00-0000-4a00-8000-000000000000}";

    CClock() { ++alive; }
    ~CClock() override { --alive; }

    void SetRefreshTime(int milliseconds) override { period = milliseconds; }
    int GetRefreshTime() const override { return period; }
    std::string GetName() const override { return "clock"; }

    static inline int alive = 0;

private:
    int period = 50;
};

const TStaticFactory<CClock, INamed> clockFactory;

TEST(ObjectsFactory, CreatesOnlyTheRegisteredPairOfExactIdentifiers)
{
    EXPECT_TRUE((TStaticFactory<CClock, INamed>::registered));
    const std::unique_ptr<INamed> clock = CreateObject<INamed>(CClock::ClassId);
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->GetName(), "clock");

    // The class does implement this interface, but only the pair with INamed is registered.
    EXPECT_FALSE(CreateObject<Core::IRefreshTime>(CClock::ClassId));
    // Identifiers are compared with regard to case, so the same digits in lower case find nothing.
    EXPECT_FALSE(CreateObject<INamed>("{abcdef00-0000-4a00-8000-000000000000}"));
    EXPECT_FALSE(CreateObject(CClock::ClassId));
}

TEST(ObjectsFactory, TheFirstFactoryOfAPairStaysUntilItIsUnregistered)
{
    const auto& wrong = TObjectFactory<CClock, Core::IRefreshTime>::GetInstance();
    const auto& right = TObjectFactory<CClock, INamed>::GetInstance();
    const char* const named = GetInterfaceId<INamed>();

    // The pair is taken, so the call is refused and the first factory goes on creating clocks.
    EXPECT_FALSE(Register(CClock::ClassId, named, wrong));
    EXPECT_TRUE(CreateObject<INamed>(CClock::ClassId));

    Unregister(CClock::ClassId, named);
    EXPECT_TRUE(Register(CClock::ClassId, named, wrong));
    // The registry now leads to a factory for another interface, which yields null rather than a
    // pointer to the wrong base.
    EXPECT_FALSE(CreateObject<INamed>(CClock::ClassId)) << "a factory checks the identifiers again";

    // Restores the factory for the tests that create a clock by this pair, whatever order they run
    // in.
    Unregister(CClock::ClassId, named);
    EXPECT_TRUE(Register(CClock::ClassId, named, right));
}

TEST(DynamicObject, OffersEachInterfaceOnceAndDeletesOnlyWhatItOwns)
{
    CClock borrowed;
    {
        CDynamicObject object;
        EXPECT_TRUE(AttachRefreshTime(object, borrowed));
        // A second object for the same interface is refused, and the clock handed over is deleted:
        // the count stays at 1.
        EXPECT_FALSE(AttachRefreshTime(object, std::make_unique<CClock>()));
        EXPECT_EQ(CClock::alive, 1);
        EXPECT_EQ(object.GetInterface<Core::IRefreshTime>(), &borrowed);
        // The borrowed clock is an INamed as well, but only interfaces that were added are found.
        EXPECT_EQ(object.GetInterface<INamed>(), nullptr);

        EXPECT_TRUE(object.AddInterface<INamed>(std::make_unique<CClock>()));
        object.RemoveInterface(GetInterfaceId<INamed>());
        EXPECT_EQ(CClock::alive, 1);

        // Left attached on purpose, so that the end of the scope has an owned clock to delete and
        // a borrowed one to spare.
        EXPECT_TRUE(object.AddInterface<INamed>(std::make_unique<CClock>()));
        EXPECT_EQ(std::as_const(object).GetInterface<INamed>()->GetName(), "clock");
    }
    EXPECT_EQ(CClock::alive, 1);
}

TEST(ForEachPiece, SkipsEmptyPieces)
{
    std::vector<std::string> pieces;
    const auto collect =
        Core::MakeCommand<Core::TIArgCommand<const char*>>([&](const char* piece) { pieces.push_back(piece); });
    // The leading separator and the doubled one enclose empty pieces, which are skipped, while the
    // space inside a piece is kept.
    ForEachPiece(";a;;b c;d", ';', *collect);
    ForEachPiece("", ';', *collect);
    EXPECT_THAT(pieces, testing::ElementsAre("a", "b c", "d"));
}
} // namespace
} // namespace Nuvrel::Runtime
