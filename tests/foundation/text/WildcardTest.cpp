/*
 * Compares WildcardMatch with a plain recursive matcher over all pairs of short texts, then checks
 * the terminator, the case flag and HasWildcard by hand.
 */
#include "foundation/text/Wildcard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Nuvrel::Core
{
namespace
{
bool MatchByBruteForce(std::string_view text, std::string_view pattern)
{
    if (pattern.empty())
        return text.empty();
    // A star either stands for nothing and is dropped, or takes one character and stays. So "ab"
    // against "*b" fails as "ab" against "b", then succeeds as "b" against "*b".
    if (pattern.front() == '*')
    {
        return MatchByBruteForce(text, pattern.substr(1)) ||
               (!text.empty() && MatchByBruteForce(text.substr(1), pattern));
    }
    return text.starts_with(pattern.front()) && MatchByBruteForce(text.substr(1), pattern.substr(1));
}

TEST(Wildcard, AgreesWithBruteForceOnAllShortTexts)
{
    std::vector<std::string> texts{""};
    // The list is its own queue: each text shorter than 5 adds three longer ones, which makes 364
    // texts in all.
    for (std::size_t index = 0; texts[index].size() < 5; ++index)
    {
        for (const char character : {'a', 'b', '*'})
            texts.push_back(texts[index] + character);
    }

    for (const std::string& text : texts)
    {
        for (const std::string& pattern : texts)
            ASSERT_EQ(WildcardMatch(text, pattern), MatchByBruteForce(text, pattern)) << text << " ~ " << pattern;
    }
}

TEST(Wildcard, HonoursTerminatorAndCase)
{
    // The terminator ends the text in this case and the pattern in the next.
    EXPECT_TRUE(WildcardMatch("abc.def", "a*c", true, '.'));
    EXPECT_TRUE(WildcardMatch("abc", "abc.x", true, '.'));
    EXPECT_TRUE(WildcardMatch("ABc", "a*C", false));
    EXPECT_FALSE(WildcardMatch("ABC", "a*", true));
}

TEST(Wildcard, TellsPatternsFromNames)
{
    EXPECT_TRUE(HasWildcard("dsp.*"));
    EXPECT_FALSE(HasWildcard("dsp.input?"));
    EXPECT_FALSE(HasWildcard(nullptr));
}
} // namespace
} // namespace Nuvrel::Core
