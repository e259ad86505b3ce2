/*
 * Checks the printing of numbers through a restricted printf format, and the converter built on
 * it, which adds SI letters, rounding to significant digits and a text template. The tests for
 * PrintNumber come first, since the converter's texts depend on it. The later ones cover reading
 * text back, which has to accept what the converter writes and refuse a number followed by
 * anything unexpected.
 */
#include "datamodel/text/ParamValueToText.h"
#include "datamodel/text/NumberFormat.h"
#include "support/foundation/EventCounter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <string>

namespace Nuvrel::DataModel::Objects
{
namespace
{
// One expectation: the text that the value gives under the format.
struct CPrinted
{
    const char* format;
    double value;
    const char* text;
};

// Halves round to the even digit, so 2.5 gives 2 and 3.5 gives 4. Exponents have two digits, and a
// width counts the sign, as in "+001.50".
TEST(NumberFormat, PrintsAlikeOnEveryPlatform)
{
    const CPrinted cases[] = {{"%.0f", 2.5, "2"},           {"%.0f", 3.5, "4"},        {"%+07.2f", 1.5, "+001.50"},
                              {"%.1e", 1500, "1.5e+03"},    {"%.2f", INFINITY, "inf"}, {"%.2f", NAN, "nan"},
                              {"a, %.0lf%%", 50, "a, 50%"}, {"%.f", 7.2, "7"}};
    for (const auto& [format, value, text] : cases)
    {
        EXPECT_TRUE(IsNumberFormat(format)) << format;
        EXPECT_EQ(PrintNumber(format, value), text);
    }
    // The requested width of 600 is more than the result can hold, so the text is cut to 511
    // characters.
    EXPECT_EQ(PrintNumber("<%600f>", 1).GetLength(), 511);
}

// A valid format has exactly one floating-point conversion. Anything else is refused by
// IsNumberFormat, yet still prints predictably: the first usable conversion is served and the rest
// stays as literal text, so "%.0f %f" gives "1 %f".
TEST(NumberFormat, NeverHandsPrintfAConversionThatItCannotServe)
{
    const CPrinted cases[] = {
        {"%s%n", 1, "%s%n"},     {"%.0f %f", 1, "1 %f"},    {"%*f", 1, "%*f"},  {"%Lf", 1, "%Lf"}, {"%1$f", 1, "%1$f"},
        {"%9999f", 1, "%9999f"}, {"%1.2.3f", 1, "%1.2.3f"}, {"%.0f%", 1, "1%"}, {"%%f", 1, "%f"},  {"", 1, ""}};
    for (const auto& [format, value, text] : cases)
    {
        EXPECT_FALSE(IsNumberFormat(format)) << format;
        EXPECT_EQ(PrintNumber(format, value), text);
    }
}

TEST(NumberFormat, KeepsThePointInAHostWithADecimalComma)
{
    // Locale names differ between platforms, so the Windows name is tried before the POSIX one.
    // setlocale returns null if a locale is not installed.
    if (!std::setlocale(LC_NUMERIC, "German") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
    {
        GTEST_SKIP() << "No locale with a decimal comma is installed";
    }
    const Core::CCharString text = PrintNumber("%.2f", 0.5);
    // The locale belongs to the whole process, so it is put back before anything else runs.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(text, "0.50");
}

// Large letters start at 1000 and small ones at 0.001 and below. Between them a value is printed
// as it is, which is why 0.002 gives "0.00" but 0.001 gives "1.00m". Values beyond the range of
// letters, such as 1e15 and 1e-12, get none, and neither do negative or infinite ones.
TEST(ParamValueToText, ScalesPositiveValuesToAnSILetter)
{
    const std::pair<double, const char*> cases[] = {
        {999, "999.00"},   {1e3, "1.00k"},      {1500, "1.50k"},   {1e6, "1.00M"},
        {1e9, "1.00G"},    {1e12, "1.00T"},     {0.002, "0.00"},   {1e-3, "1.00m"},
        {0.0005, "0.50m"}, {1e-6, "1.00\xB5"},  {1e-9, "1.00n"},   {1e-12, "0.00"},
        {0, "0.00"},       {-1500, "-1500.00"}, {INFINITY, "inf"}, {1e15, "1000000000000000.00"}};
    const CParamValueToText converter("%.2f", true);
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(converter.ValueToText(value), text) << value;
    }
}

// Rounded to three digits, 999.6 becomes 1000 and so earns its k. Choosing the letter first would
// print "1000.00". The value 12.34 gets no letter, but the space follows all the same.
TEST(ParamValueToText, RoundsBeforeChoosingTheLetterAndSpacesWithoutOneToo)
{
    CParamValueToText converter("%.2f", true);
    converter.SetSignificantDigits(3);
    converter.SetAddSpaceAfterValue(true);
    EXPECT_EQ(converter.ValueToText(999.6), "1.00 k");
    EXPECT_EQ(converter.ValueToText(12.34), "12.30 ");
}

// Zeros go only after a decimal point, so 100 stays whole. A text with an exponent is left alone.
TEST(ParamValueToText, DropsOnlyTheZerosOfAFraction)
{
    const CPrinted cases[] = {
        {"%.3f", 2.5, "2.5"}, {"%.3f", 20, "20"}, {"%.0f", 100, "100"}, {"%.0f", 0, "0"}, {"%.1e", 1e10, "1.0e+10"}};
    for (const auto& [format, value, text] : cases)
    {
        CParamValueToText converter(format);
        converter.SetDropTrailingZeros(true);
        EXPECT_EQ(converter.ValueToText(value), text);
    }
}

// "{{" stands for one opening brace, but "}}" has no special meaning, so "{{value}}" gives
// "{value}}". Unknown or unclosed tokens stay as text. In "{a{value}" the first brace opens a
// token that swallows the second, so nothing is expanded.
TEST(ParamValueToText, ExpandsOnlyTheValueTokenAndTheOpeningEscape)
{
    const std::pair<const char*, const char*> cases[] = {{"{value} Hz", "1 Hz"},
                                                         {"{value}/{value}", "1/1"},
                                                         {"{{value}}", "{value}}"},
                                                         {"a{{b{value}", "a{b1"},
                                                         {"a{value", "a{value"},
                                                         {"a{", "a{"},
                                                         {"{unit}{Value}", "{unit}{Value}"},
                                                         {"{a{value}", "{a{value}"},
                                                         {"", ""}};
    for (const auto& [textTemplate, text] : cases)
    {
        EXPECT_EQ(CParamValueToText("%.0f", false, textTemplate).ValueToText(1), text);
    }
}

TEST(ParamValueToText, ReadsItsOwnTextAndABareNumberButRefusesAnyOtherText)
{
    struct Case
    {
        const char* format;
        // Whether SI letters are written, and therefore understood when reading: "1.5k" is refused
        // without it.
        bool suffix;
        const char* textTemplate;
        const char* typed;
        // Empty where the text must be refused.
        std::optional<double> read;
    };
    // Spaces around the parts are ignored, and the text of the template may be left out, but a
    // wrong piece of text is not overlooked. With letters on, "1.5 k" gives 1500 even without its
    // Hz. The template "{{{value}}}" writes an opening brace, the value and two closing ones, so
    // "{3}}" reads as 3.
    const Case cases[] = {
        {"%.1f", false, "x{value}", "x2.0", 2},
        {"%.1f", false, "x{value}", " x 2.5 ", 2.5},
        {"%.1f", false, "x{value}", "2", 2},
        {"%.1f", false, "x{value}", "y2", std::nullopt},
        {"%.0f", false, "{value} ms", "0.5 ms", 0.5},
        {"%.0f", false, "{value} ms", "0.5ms", 0.5},
        {"%.0f", false, "{value} ms", "0.5 s", std::nullopt},
        {"%.0f", false, "{value} ms", "12abc", std::nullopt},
        {"%.0f", false, "{value} ms", "ms", std::nullopt},
        {"%.0f", false, "gain {value}", "1.5k", std::nullopt},
        {"%.2f", true, "{value}Hz", "1.50kHz", 1500},
        {"%.2f", true, "{value}Hz", "1.5 k", 1500},
        {"%.2f", true, "{value}Hz", "2 MHz", 2e6},
        {"%.2f", true, "{value}Hz", "0.50m", 0.0005},
        {"%.2f", true, "{value}Hz", "2 x", std::nullopt},
        {"%.0f", false, "{{{value}}}", "{3}}", 3},
        {"%.0f", false, "", "-4", -4},
        {"%.0f", false, "{value}", "", std::nullopt},
    };
    for (const auto& [format, suffix, textTemplate, typed, read] : cases)
    {
        double value = -99;
        EXPECT_EQ(CParamValueToText(format, suffix, textTemplate).TextToValue(typed, value), read.has_value())
            << textTemplate << " " << typed;
        EXPECT_DOUBLE_EQ(value, read.value_or(-99)) << textTemplate << " " << typed;
    }
    double value = 0;
    EXPECT_FALSE(CParamValueToText("%.0f").TextToValue(nullptr, value));
}

// The values are chosen to survive three decimals: 1234 is written as "1.234 k" and 0.002, which
// gets no letter, as "0.002". For 12 the added space and that of the template stand side by side,
// and reading must skip both.
TEST(ParamValueToText, ReadsBackWhatItWrites)
{
    CParamValueToText converter("%.3f", true, "[{value} s]");
    converter.SetAddSpaceAfterValue(true);
    for (const double value : {0.0, -2.5, 12.0, 1234.0, 2e6, 0.002, 1e-6, 3e-9})
    {
        double read = -99;
        EXPECT_TRUE(converter.TextToValue(converter.ValueToText(value).GetCString(), read)) << value;
        EXPECT_DOUBLE_EQ(read, value) << converter.ValueToText(value).GetCString();
    }
}

TEST(ParamValueToText, AnnouncesRealChangesAndHandsThemToAClone)
{
    CParamValueToText converter("%f");
    Testing::CEventCounter changes(converter.GetEventProvider());
    // The first round changes six settings and gives six events. The second repeats the same
    // settings and must give none.
    for (const int expected : {6, 0})
    {
        converter.SetTextTemplate("{value}Hz");
        converter.SetFormat("%.3f");
        converter.SetValueSuffix(true);
        converter.SetSignificantDigits(2);
        converter.SetDropTrailingZeros(true);
        converter.SetAddSpaceAfterValue(true);
        EXPECT_EQ(changes.TakeCount(), expected);
    }
    // All six settings show here: two digits make 1200 of 1234, the letter makes it 1.200 k, the
    // zeros go, and the space and the template complete it.
    EXPECT_EQ(converter.Clone()->ValueToText(1234), "1.2 kHz");
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
