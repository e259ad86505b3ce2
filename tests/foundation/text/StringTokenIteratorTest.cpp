/*
 * Checks that walking a text from its last token to its first gives the tokens that SplitTokens
 * gives, and that the iterator can turn around midway. An empty text has no token, while each
 * separator adds one, so "," holds two empty tokens.
 */
#include "foundation/text/StringTokenIterator.h"

#include <gtest/gtest.h>

namespace Nuvrel::Core
{
namespace
{
using Tokens = std::vector<CCharString>;

TEST(StringTokenIterator, WalksTheSameTokensInBothDirections)
{
    const std::pair<CCharString, Tokens> cases[] = {{"", {}},          {"abc", {"abc"}},  {"a,,bc", {"a", "", "bc"}},
                                                    {",a", {"", "a"}}, {"a,", {"a", ""}}, {",", {"", ""}}};
    for (const auto& [text, expected] : cases)
    {
        Tokens backward;
        CStringTokenIterator tokens(text, ',');
        for (tokens.Last(); !tokens.IsEnd(); tokens.Previous())
            backward.insert(backward.begin(), tokens.GetToken());

        EXPECT_EQ(SplitTokens(text, ','), expected) << text;
        EXPECT_EQ(backward, expected) << text;
    }
}

TEST(StringTokenIterator, TurnsAroundButStaysAtTheEndUntilRestarted)
{
    const CCharString text = "a,b,c";
    CStringTokenIterator tokens(text, ',');
    tokens.First();
    tokens.Next();
    tokens.Previous();
    EXPECT_EQ(tokens, "a");
    tokens.Next();
    EXPECT_EQ(tokens, "b");

    // At the end Next has no effect and the token reads as empty; First starts the walk anew.
    tokens.SetEnd();
    tokens.Next();
    EXPECT_TRUE(tokens.IsEnd());
    EXPECT_EQ(tokens, "");

    tokens.First();
    EXPECT_FALSE(tokens.IsEnd());
}
} // namespace
} // namespace Nuvrel::Core
