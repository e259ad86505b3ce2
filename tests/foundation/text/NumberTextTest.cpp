/*
 * Tests reading numbers from the front of a text and writing them back. The parsers return how
 * many characters they used and store the value through a reference, so each table checks both.
 * Overflow, malformed input and null have fixed results, and the process locale must not influence
 * them.
 */
#include "foundation/text/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>

namespace Nuvrel::Core
{
namespace
{
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(NumberText, ReadsTheLeadingInteger)
{
    const struct
    {
        const char* text;
        int base;
        int value;
        int consumed;
    } cases[] = {{"12abc", 10, 12, 2},
                 {" \t+7", 10, 7, 4},
                 {"-2147483648", 10, INT_MIN, 11},
                 {"2147483648", 10, INT_MAX, 10},
                 {"-99999999999999999999", 10, INT_MIN, 21},
                 {"0XfF", 16, 255, 4},
                 {"0xg", 16, 0, 1},
                 {"0x10", 0, 16, 4},
                 {"010", 0, 8, 3},
                 {"0x10", 10, 0, 1},
                 {"+-1", 10, 0, 0},
                 {" ", 10, 0, 0},
                 {"1", 99, 0, 0}};

    for (const auto& test : cases)
    {
        // Starts at a value that no row expects, so a row with 0 shows that the parser really
        // stored it.
        int value = -5;
        // The count includes leading blanks and the sign: " \t+7" uses 4. Out-of-range digits are
        // all consumed while the value stops at the limit, and "0xg" reads only its zero because
        // no hex digit follows the x.
        EXPECT_EQ(ParseInteger(test.text, value, test.base), test.consumed) << test.text;
        EXPECT_EQ(value, test.value) << test.text;
    }
}

TEST(NumberText, ReadsTheLeadingReal)
{
    const struct
    {
        const char* text;
        double value;
        int consumed;
    } cases[] = {{" +.5e1x", 5, 6},      {"1,5", 1, 1},
                 {"2.e", 2, 2},          {"-0x1.8p1", -3, 8},
                 {"-inf", -infinity, 4}, {"-1e999", -infinity, 6},
                 {"1e-999", 0, 6},       {"0.01e+400", infinity, 9},
                 {"5e-324", 5e-324, 6},  {"--1", 0, 0},
                 {"e5", 0, 0},           {"", 0, 0}};

    for (const auto& test : cases)
    {
        double value = -5;
        // An exponent without digits is left unread, so "2.e" uses 2 characters. Hex reals count
        // too: -0x1.8p1 is -1.5 times 2, or -3.
        EXPECT_EQ(ParseReal(test.text, value), test.consumed) << test.text;
        EXPECT_EQ(value, test.value) << test.text;
    }
    EXPECT_EQ(ReadReal(std::string(400, '9')), infinity);
    // The value is 1e-396, below the smallest double, and becomes 0. The exponent alone would
    // suggest a large number.
    EXPECT_EQ(ReadReal("0." + std::string(400, '0') + "1e5"), 0.0);
    EXPECT_EQ(ReadFloat("0.10000000149"), 0.1f);
    // Fits a double but exceeds the largest float, about 3.4e38.
    EXPECT_EQ(ReadFloat("1e39"), infinity);
    EXPECT_EQ(ReadReal("x"), std::nullopt);
}

TEST(NumberText, NullTextLeavesTheValueButAnEmptyStringZeroesIt)
{
    int integer = 3;
    double real = 3;
    EXPECT_EQ(ParseInteger(nullptr, integer) + ParseReal(nullptr, real), 0);
    EXPECT_EQ(integer + real, 6);

    // An empty string object is read as "" and not as null, so the failed call still stores 0.
    EXPECT_FALSE(CCharString().ToInteger(integer));
    EXPECT_FALSE(CCharString().ToDouble(real));
    EXPECT_EQ(integer + real, 0);
}

TEST(NumberText, ReadsParameterValuesByType)
{
    // Marks the rows that must fail: the parser has to return false and leave the value alone. No
    // successful row expects it.
    constexpr double untouched = -9;
    const struct
    {
        const char* text;
        int type;
        double value;
    } cases[] = {{"12.5abc", 1, 12}, {"yes", 1, untouched},  {"1.5", 2, 1.5},      {"1.5", 7, 1.5},
                 {"1.5", 0, 1},      {"true", 0, 1},         {"yes", 3, 1},        {"false", 0, 0},
                 {"no", 3, 0},       {"True", 0, untouched}, {"no", 2, untouched}, {nullptr, 0, untouched}};

    for (const auto& test : cases)
    {
        double value = untouched;
        // The text is wrapped for output because one row is null. By the rows, type 1 takes digits
        // only, 0 and 3 also take words in lower case, and 2 and 7 keep the fraction.
        EXPECT_EQ(ParseNumber(test.text, value, test.type), test.value != untouched) << CTextView(test.text);
        EXPECT_EQ(value, test.value) << CTextView(test.text);
    }
}

TEST(NumberText, WritesNumbers)
{
    // INT_MIN has no positive counterpart in an int, so writing it by negating first would
    // overflow.
    EXPECT_EQ(IntToString(INT_MIN), "-2147483648");
    EXPECT_EQ(RealToString(0.1), "0.1");
    EXPECT_EQ(RealToString(-infinity), "-inf");
    EXPECT_EQ(RealToString(-std::nan("")), "nan");
    EXPECT_EQ(RealToString(0.1, std::chars_format::general, 17), "0.10000000000000001");
    EXPECT_EQ(RealToString(1500, std::chars_format::scientific, 1), "1.5e+03");
    // A sign, 309 digits before the point, the point and 100 after it make 411 characters, so the
    // room must suit the number.
    EXPECT_EQ(RealToString(-1e308, std::chars_format::fixed, 100).GetLength(), 1 + 309 + 1 + 100);
}

TEST(NumberText, RealsReadBackExactly)
{
    // The fixed seed repeats the same values in each run. Raw bit patterns also reach subnormals,
    // infinities and NaN.
    std::mt19937_64 bits(1);
    for (int round = 0; round < 2000; ++round)
    {
        const auto value = std::bit_cast<double>(bits());
        const double readBack = ReadReal(RealToString(value)).value();
        // NaN never equals itself, so it is compared by kind.
        ASSERT_TRUE(std::isnan(value) ? std::isnan(readBack) : readBack == value) << RealToString(value);
    }
}

TEST(NumberText, IgnoresTheDecimalCommaOfTheHost)
{
    // The locale has one name on Windows and another on POSIX systems; the second is tried only if
    // the first fails.
    if (!std::setlocale(LC_NUMERIC, "German") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "No locale with a decimal comma is installed";

    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(ReadReal("1.5"), 1.5);
    EXPECT_EQ(RealToString(1.5, std::chars_format::fixed, 2), "1.50");
    // The locale belongs to the whole process and would affect later tests. The checks above are
    // EXPECT, which continue after a failure, so this line is still reached.
    std::setlocale(LC_NUMERIC, "C");
}
} // namespace
} // namespace Nuvrel::Core
