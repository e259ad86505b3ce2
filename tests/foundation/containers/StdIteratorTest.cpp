#include "foundation/containers/StdIterator.h"
#include "foundation/ownership/Ownership.h"
#include "foundation/text/CharString.h"

#include <gtest/gtest.h>

#include <list>
#include <map>

namespace Nuvrel::Containers
{
namespace
{
std::string Join(IConstValueIterator<const char*>&& texts)
{
    std::string joined;
    for (texts.First(); !texts.IsEnd(); texts.Next())
        joined += texts.GetCurrent();
    return joined;
}

TEST(StdIterator, WalksKeysOrValuesOfAMapAsCStrings)
{
    using Map = std::map<std::string, Core::CCharString>;
    const Map map{{"a", "1"}, {"b", "2"}};

    EXPECT_EQ(Join(TStdConstValueIterator<const char*, Map, SelectKey>(map)), "ab");
    EXPECT_EQ(Join(TStdConstValueIterator<const char*, Map>(map)), "12");
}

TEST(StdIterator, StartsAtTheEndAndStaysThereUntilFirst)
{
    const std::list<int> numbers{7};
    TStdConstIterator<int, std::list<int>> iterator(numbers);
    iterator.Next();
    EXPECT_EQ(iterator.GetCurrent(), nullptr);

    iterator.First();
    EXPECT_EQ(iterator.GetCurrent(), &numbers.front());
    iterator.SetEnd();
    EXPECT_TRUE(iterator.IsEnd());
}

TEST(StdIterator, WalksHeldObjectsBackward)
{
    using List = std::list<Core::TOwnership<int>>;
    List list;
    TStd2WaysIterator<int, List> concrete(list);
    I2WaysIterator<int>& iterator = concrete;
    iterator.Last();
    EXPECT_TRUE(iterator.IsEnd());

    int borrowed = 1;
    list.emplace_back(borrowed);
    list.emplace_back(std::make_unique<int>(2));
    iterator.Last();
    EXPECT_EQ(*iterator.GetCurrent(), 2);
    iterator.Previous();
    EXPECT_EQ(iterator.GetCurrent(), &borrowed);
    iterator.Previous();
    iterator.Previous();
    EXPECT_TRUE(iterator.IsEnd());
}
} // namespace
} // namespace Nuvrel::Containers
