#include "Colors.h"
#include "KanaFont.h"
#include "graphics/drawers/TextDrawer.h"
#include "graphics/images/DIBBitmap.h"
#include "graphics/text/LineInk.h"
#include "graphics/text/SharedFont.h"
#include "graphics/text/TextMeasure.h"
#include "support/foundation/EventCounter.h"
#include "support/graphics/Canvas.h"
#include "support/graphics/GdiObjectCounter.h"
#include "support/graphics/PeakMemory.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace Nuvrel::Graphics
{

void PrintTo(const CInkSpan& span, std::ostream* out)
{
    *out << "[" << span.left << ", " << span.right << ")";
}

namespace
{

using namespace Testing;

constexpr const char* sample = "Hello, many words";
constexpr CTextFormat centered{true, false, ETextAlignment::Center, ETextAlignment::Center};

class Text : public testing::Test
{
protected:
    Text()
    {
        font.SetHeight(-16);
        font.SetQuality(EFontQuality::AntiAliased);
    }

    void Prepare(IDrawSurface& surface, bool transparent = true) const
    {
        surface.SetFont(font);
        surface.SetColor(ToColor(white));
        surface.SetBackgroundColor(ToColor(blue));
        surface.SetTransparent(transparent);
    }

    /// The colours that a painter leaves on black. At 24 bits they come from plain GDI, which 32 bits must match.
    template <class Painter>
    CPicture Paint(int bitDepth, Painter paint) const
    {
        CDIBBitmap bitmap({300, 300}, bitDepth);
        const auto surface = bitmap.CreateDrawSurface();
        Prepare(*surface);
        paint(*surface);
        return CPicture::Of(surface->GetHDC(), {0, 0, 300, 300});
    }

    CFont font{GetDefaultGUIFont()};
};

TEST_F(Text, KeepsAClearBitmapPremultipliedAndAnOpaqueOneOpaque)
{
    for (const ARGB background : {ARGB{0}, green})
    {
        CCanvas canvas({150, 30}, background);
        Prepare(*canvas);
        canvas->SetColor({200, 0, 0});
        canvas->DrawText(sample, C2DPoint(2, 2));

        const CPicture picture = canvas.GetPicture();
        const CPicture wrong(picture.GetSize(), [&](int x, int y) -> ARGB {
            const ARGB alpha = picture.At(x, y) >> 24;
            return alpha < ToColor(picture.At(x, y)).red || alpha < background >> 24;
        });
        EXPECT_FALSE(picture.FindOtherThan(background).IsEmpty());
        EXPECT_EQ(wrong.CountColor(1), 0);
        EXPECT_EQ(picture.At(149, 29), background);
    }
}

TEST_F(Text, OpaqueTextSitsInABoxOfTheBackgroundColour)
{
    CCanvas canvas({60, 30});
    Prepare(*canvas, false);
    canvas->DrawText("   ", C2DPoint(3, 2));
    EXPECT_EQ(canvas.GetPicture().FindColor(blue), C2DRectangle(C2DPoint(3, 2), canvas->MeasureText("   ")));
    EXPECT_EQ(canvas.GetPicture().At(3, 2), blue);
}

TEST_F(Text, StaysInPlaceWhenItOverhangsTheBitmapOrTheClip)
{
    constexpr CTextFormat wrappedRight{.wordBreak = true, .horizontalAlignment = ETextAlignment::End};
    const auto paint = [&](IDrawSurface& surface) {
        surface.OffsetOrigin({7, -3});
        surface.DrawText(sample, {200, 275, 200, 50}, centered);
        surface.DrawText(sample, C2DPoint(-30, -2));
        ExcludeClipRect(surface.GetHDC(), 270, 0, 280, 100);
        surface.DrawText(sample, {220, 12, 100, 90}, wrappedRight);
    };
    const CPicture expected = Paint(24, paint);
    EXPECT_FALSE(expected.FindOtherThan(black).IsEmpty());
    EXPECT_EQ(Paint(32, paint), expected);
}

TEST_F(Text, AlignsToEitherEndOfItsRectangle)
{
    const auto place = [&](ETextAlignment vertical, ETextAlignment horizontal) {
        CCanvas canvas({100, 60});
        Prepare(*canvas, false);
        canvas->DrawText("  ", {0, 0, 100, 60}, {true, false, vertical, horizontal});
        return canvas.GetPicture().FindColor(blue);
    };
    const C2DRectangle topRight = place(ETextAlignment::Start, ETextAlignment::End);
    const C2DRectangle bottomLeft = place(ETextAlignment::End, ETextAlignment::Start);
    const C2DRectangle middle = place(ETextAlignment::Center, ETextAlignment::Center);
    EXPECT_EQ(C2DPoint(topRight.GetRight(), topRight.y), C2DPoint(100, 0));
    EXPECT_EQ(C2DPoint(bottomLeft.x, bottomLeft.GetBottom()), C2DPoint(0, 60));
    EXPECT_NEAR(middle.x, 100 - middle.GetRight(), 1);
    EXPECT_NEAR(middle.y, 60 - middle.GetBottom(), 1);
}

TEST_F(Text, RotatedTextFillsItsMeasuredBoxAtEveryAngle)
{
    for (const float degrees : {30.0f, 90.0f, 135.0f, 180.0f, 225.0f, 270.0f, -45.0f})
    {
        SCOPED_TRACE(degrees);
        font.SetEscapement(degrees);
        const C2DRectangle box(C2DPoint(100, 100), MeasureTextWithTemporarySurface("HHHHHH", &font));
        const auto inBox = [&](IDrawSurface& surface) { surface.DrawText("HHHHHH", box, centered); };
        const C2DRectangle ink = Paint(24, inBox).FindOtherThan(black);
        EXPECT_EQ(C2DRectangle::Intersection(ink, box), ink);
        EXPECT_GT(2 * ink.width, box.width);
        EXPECT_GT(2 * ink.height, box.height);

        // GDI's rounding of rotated glyphs depends on where they are drawn.
        const auto atPoint = [](IDrawSurface& surface) { surface.DrawText("HHHHHH", C2DPoint(150, 150)); };
        const C2DRectangle plain = Paint(24, atPoint).FindOtherThan(black);
        const C2DRectangle withAlpha = Paint(32, atPoint).FindOtherThan(black);
        EXPECT_NEAR(withAlpha.x, plain.x, 1);
        EXPECT_NEAR(withAlpha.y, plain.y, 1);
        EXPECT_NEAR(withAlpha.GetRight(), plain.GetRight(), 1);
        EXPECT_NEAR(withAlpha.GetBottom(), plain.GetBottom(), 1);
    }
}

TEST_F(Text, NullIsNothingAndDrawingLeaksNothing)
{
    CCanvas canvas({40, 20});
    Prepare(*canvas, false);
    canvas->DrawText(nullptr, C2DPoint());
    canvas->DrawText(nullptr, {0, 0, 40, 20}, centered);
    EXPECT_EQ(canvas.GetPicture(), CPicture({40, 20}));
    EXPECT_EQ(canvas->MeasureText(nullptr, {}, 40), C2DSize());

    const CGdiObjectCounter objects;
    canvas->DrawText(sample, C2DPoint());
    canvas->DrawText(sample, C2DPoint(500, 0));
    MeasureTextWithTemporarySurface(sample, &font);
    EXPECT_EQ(objects.GetCount(), 0);
}

// Measures without a surface share one, which must answer as a new one would, whatever was measured on it before.
TEST_F(Text, AMeasureWithoutASurfaceIsThatOfANewOneWhateverCameBefore)
{
    const auto measureOnANewSurface = [](const char* text, const IFont* font, const CTextFormat& format, int width) {
        CDIBBitmap bitmap({2, 2});
        const auto surface = bitmap.CreateDrawSurface();
        return MeasureTextWithTemporarySurface(text, font, format, width, surface.get());
    };
    CFont turned(font);
    turned.SetEscapement(90);
    const CTextFormat wrapped{.wordBreak = true};
    const std::pair<const IFont*, CTextFormat> cases[] = {{&turned, {}},      {nullptr, {}},     {&font, wrapped},
                                                          {nullptr, wrapped}, {&font, centered}, {nullptr, centered}};
    for (const auto& [measured, format] : cases)
    {
        EXPECT_EQ(MeasureTextWithTemporarySurface(sample, measured, format, 40),
                  measureOnANewSurface(sample, measured, format, 40));
    }
}

/// What a line leaves when the system draws it at a point on a plain bitmap, unclipped.
C2DRectangle FindFullInk(const IFont& font, const char* text)
{
    constexpr C2DPoint pen(100, 20);
    CDIBBitmap bitmap({600, 80}, 24);
    const auto surface = bitmap.CreateDrawSurface();
    SelectObject(surface->GetHDC(), font.GetHandle());
    SetTextColor(surface->GetHDC(), RGB(255, 255, 255));
    SetBkMode(surface->GetHDC(), TRANSPARENT);
    TextOutA(surface->GetHDC(), pen.x, pen.y, text, static_cast<int>(std::strlen(text)));
    C2DRectangle ink = CPicture::Of(surface->GetHDC(), {0, 0, 600, 80}).FindOtherThan(black);
    ink.Offset({-pen.x, -pen.y});
    return ink;
}

TEST_F(Text, ALineIsMeasuredAsWideAsItsInkAndAllOfItFitsAtEveryAlignment)
{
    constexpr C2DPoint corner(40, 10);
    constexpr ETextAlignment alignments[] = {ETextAlignment::Start, ETextAlignment::Center, ETextAlignment::End};
    for (const char* face : {"Tahoma", "Arial", "Courier New"})
    {
        for (const EFontQuality quality :
             {EFontQuality::Default, EFontQuality::AntiAliased, EFontQuality::ClearType, EFontQuality::NonAntiAliased})
        {
            for (const int size : {9, 10, 12, 13, 14, 16, 18})
            {
                for (const char* line : {"wwwwwwwwwwwt", "0.00 ms", "300.00 ms", "rate, widget", "jW"})
                {
                    SCOPED_TRACE(testing::Message()
                                 << face << " " << static_cast<int>(quality) << " " << size << " " << line);
                    font.SetFaceName(face);
                    font.SetQuality(quality);
                    font.SetHeight(size);
                    const C2DRectangle full = FindFullInk(font, line);
                    const C2DSize measured = MeasureTextWithTemporarySurface(line, &font);
                    EXPECT_LE(measured.width, full.width + 1);

                    // As a widget draws it, into a buffer like a window's, in a box of exactly the measured size.
                    for (const ETextAlignment alignment : alignments)
                    {
                        CCanvas canvas({600, 80});
                        Prepare(*canvas);
                        const C2DRectangle box(corner, measured);
                        canvas->DrawText(line, box, {true, false, ETextAlignment::Center, alignment});
                        const C2DRectangle ink = canvas.GetPicture().FindOtherThan(0);
                        EXPECT_EQ(C2DRectangle::Intersection(ink, box), ink);
                        EXPECT_EQ(ink.width, full.width);
                        EXPECT_EQ(ink.height, full.height);
                    }
                }
            }
        }
    }
}

TEST_F(Text, ALineKeepsTheSpacesAfterItsInkAndALineOfSpacesIsAsWideAsItsAdvances)
{
    SIZE spaces{};
    CCanvas canvas({10, 10});
    Prepare(*canvas);
    GetTextExtentPoint32A(canvas->GetHDC(), "   ", 3, &spaces);
    EXPECT_EQ(canvas->MeasureText("   ").width, spaces.cx);
    EXPECT_EQ(canvas->MeasureText("ab   ").width, canvas->MeasureText("ab").width + spaces.cx);
}

/// A line of the given length, of words as a skin shows them, that begins and ends as given.
std::string MakeLine(std::size_t length, std::string_view start, std::string_view end)
{
    constexpr std::string_view words = "Time 10.00 ms, Gain x1.7 (Delay) 300 Hz; wWfj AVAV - ";
    std::string line(start);
    while (line.size() + end.size() < length)
    {
        line += words[line.size() % words.size()];
    }
    return line + std::string(end);
}

/// A line of about the given length in bytes for the font of two bytes a glyph, of its glyphs of one byte and of two,
/// that begins and ends as given; no glyph of two bytes is cut.
std::string MakeKanaLine(std::size_t length, std::string_view start, std::string_view end)
{
    constexpr std::string_view glyphs[] = {"\x82\xa0", "\x83\x41", "a",        "\x83\x5c", " ",
                                           "\xb1",     "\x88\xea", "W",        "\x8e\x9a", "\x81\x40",
                                           "\x8a\xbf", "\x82\xbe", "\x83\x7e", "f"};
    std::string line(start);
    for (std::size_t index = 0; line.size() + end.size() < length; ++index)
    {
        line += glyphs[index % std::size(glyphs)];
    }
    return line + std::string(end);
}

/// Expects the ink of a line, found by its ends, to be what drawing all of it finds, and the line to be measured so:
/// by its ink, and the spaces after it, as a text without a width is sized.
void ExpectMeasuredAsDrawnWhole(IDrawSurface& surface, const std::string& line)
{
    const std::string_view inked(line.data(), line.find_last_not_of(' ') + 1);
    const std::optional<CInkSpan> whole = DrawWholeLineToFindInk(surface.GetHDC(), inked);
    ASSERT_TRUE(whole);
    EXPECT_EQ(FindLineInk(surface.GetHDC(), inked), whole);

    const SIZE advances = GetTextAdvances(surface.GetHDC(), line);
    const int spacesAfter = advances.cx - GetTextAdvances(surface.GetHDC(), inked).cx;
    EXPECT_EQ(surface.MeasureText(line.c_str()),
              C2DSize(whole->right - std::min(whole->left, 0) + spacesAfter, advances.cy));
}

// The ink of a long line is found from its ends and the advances that its glyphs are drawn with. It must come out as
// drawing all of it finds, whatever the face, size, slant and quality, and so must the size of a text measured by it;
// under Wine, the advances that GDI reports are not those it draws with at some sizes.
TEST_F(Text, ALongLineIsMeasuredAsDrawingAllOfItMeasures)
{
    for (const char* face : {"Tahoma", "Courier New"})
    {
        for (const bool italic : {false, true})
        {
            for (const EFontQuality quality : {EFontQuality::AntiAliased, EFontQuality::NonAntiAliased})
            {
                for (const int size : {9, 12, 13, 16, 18, -30})
                {
                    font.SetFaceName(face);
                    font.SetItalic(italic);
                    font.SetQuality(quality);
                    font.SetHeight(size);
                    CDIBBitmap bitmap({2, 2});
                    const auto surface = bitmap.CreateDrawSurface();
                    surface->SetFont(font);
                    for (const std::size_t length : {std::size_t{12}, std::size_t{300}, std::size_t{2000}})
                    {
                        for (const auto& [start, end] : {std::pair("jW", "ff"), std::pair("  f", "fj."),
                                                         std::pair("AV", "\x01\x01"), std::pair("\x01", "AV ")})
                        {
                            SCOPED_TRACE(testing::Message() << face << " " << italic << " " << static_cast<int>(quality)
                                                            << " " << size << " " << length << " '" << start << "'");
                            ExpectMeasuredAsDrawnWhole(*surface, MakeLine(length, start, end));
                        }
                    }

                    // A turned line is measured by its advances, as it always was, however long.
                    CFont turned(font);
                    turned.SetEscapement(90);
                    surface->SetFont(turned);
                    const std::string line = MakeLine(2000, "jW", "ff");
                    const SIZE advances = GetTextAdvances(surface->GetHDC(), line);
                    EXPECT_EQ(surface->MeasureText(line.c_str()), C2DSize(advances.cy, advances.cx));
                }
            }
        }
    }
}

// A long line drawn in its measured box, as a skin's text with no width is: every pixel of it is in the box, at both
// ends, and its last glyphs are where the whole line puts them.
TEST_F(Text, ALongLineDrawnInItsMeasuredBoxLosesNothingAtEitherEnd)
{
    for (const bool italic : {false, true})
    {
        for (const int size : {12, 16, -30})
        {
            SCOPED_TRACE(testing::Message() << italic << " " << size);
            font.SetItalic(italic);
            font.SetHeight(size);
            const std::string line = MakeLine(1500, "jW", "ff");
            const C2DSize measured = MeasureTextWithTemporarySurface(line.c_str(), &font);
            for (const ETextAlignment alignment : {ETextAlignment::Start, ETextAlignment::End})
            {
                CCanvas canvas({measured.width + 60, measured.height + 20});
                Prepare(*canvas);
                const C2DRectangle box(C2DPoint(30, 10), measured);
                canvas->DrawText(line.c_str(), box, {true, false, ETextAlignment::Center, alignment});
                const C2DRectangle ink = canvas.GetPicture().FindOtherThan(0);
                EXPECT_EQ(C2DRectangle::Intersection(ink, box), ink);
                EXPECT_EQ(ink.width, measured.width);
            }
        }
    }
}

// The cost of measuring a line lies in its ends, and what is kept of it does not grow with it, whether a glyph takes a
// byte or two. Drawing a line whole to measure it took a picture twice its size (74 MB and 58 ms for 100 000 letters,
// 745 MB and 521 ms for a million), and every text measured was kept whole; lines of two bytes a glyph were drawn so
// until they too were measured by their ends (306 MB and 1.1 s a line for a million bytes).
TEST_F(Text, MeasuringLongLinesCostsLittleMemoryAndKeepsNone)
{
    const CKanaFont kana;
    const CFont kanaFont(kana.Create(-16));
    for (const bool twoBytes : {false, true})
    {
        const IFont& measured = twoBytes ? static_cast<const IFont&>(kanaFont) : font;
        MeasureTextWithTemporarySurface("The system's fonts are loaded once, at the first measure.", &measured);
        for (const std::size_t length : {std::size_t{100'000}, std::size_t{1'000'000}})
        {
            SCOPED_TRACE(testing::Message() << twoBytes << " " << length);
            std::string line = twoBytes ? MakeKanaLine(length, "j", "f") : MakeLine(length, "jW", "ff");
            const std::int64_t peakBefore = GetPeakWorkingSet();
            const auto start = std::chrono::steady_clock::now();
            constexpr int lines = 16;
            for (int index = 0; index < lines; ++index)
            {
                line.front() = static_cast<char>('A' + index);
                EXPECT_GT(MeasureTextWithTemporarySurface(line.c_str(), &measured).width,
                          static_cast<int>(length) / (twoBytes ? 2 : 1));
            }
            const auto took = std::chrono::steady_clock::now() - start;
            const std::int64_t grown = GetPeakWorkingSet() - peakBefore;
            EXPECT_LT(grown, std::int64_t{8} << 20);
            const std::string name = (twoBytes ? "two_bytes_" : "") + std::to_string(length);
            RecordProperty("peak_mb_for_" + name, std::to_string(grown >> 20));
            RecordProperty("ms_a_line_for_" + name,
                           std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count() / lines));
        }
    }
}

// Where a glyph takes one byte or two, as in the code pages of East Asia, a long line is measured by its ends as one of
// a byte a glyph is, and comes out as drawing all of it finds. A glyph of two bytes is never taken for two, though
// its second byte may be a letter of ASCII. A line whose bytes are no characters of the code page, as one that ends
// in a first byte or that holds a pair that none reads, is drawn whole, since the system reads it in its own way.
TEST_F(Text, ALongLineOfGlyphsOfTwoBytesIsMeasuredAsDrawingAllOfItMeasures)
{
    const CKanaFont kana;
    for (const bool italic : {false, true})
    {
        for (const int size : {12, 13, 16, -30})
        {
            const CFont kanaFont(kana.Create(size, italic));
            CDIBBitmap bitmap({2, 2});
            const auto surface = bitmap.CreateDrawSurface();
            surface->SetFont(kanaFont);
            ASSERT_EQ(GetTextCharset(surface->GetHDC()), SHIFTJIS_CHARSET);
            for (const std::size_t length : {std::size_t{300}, std::size_t{2000}})
            {
                // 0x8341 and 0x835C end in the bytes of "A" and of a backslash; 0x8140 is a space as wide as a kana.
                for (const auto& [start, end] :
                     {std::pair("\x83\x41W", "\x83\x5c\x83\x41"), std::pair("\x81@f", "\x82\xa0\x81\x40  "),
                      std::pair("\xb1j", "\x8a\xbf"), std::pair("A", "f\x83"), std::pair("\x82\x20", "\x88\xea")})
                {
                    SCOPED_TRACE(testing::Message() << italic << " " << size << " " << length << " '" << start << "'");
                    ExpectMeasuredAsDrawnWhole(*surface, MakeKanaLine(length, start, end));
                }
            }
        }
    }
}

// A process that has measured many texts in many fonts has its caches full, and forgets some of what they hold at
// each new text. A page of long lines must cost it as little as ever: about what one of short lines costs. Lines of
// two bytes a glyph, which were kept whole, never fitted the cache beside the rest and were drawn again each time.
TEST_F(Text, LongLinesCostAsLittleWhenTheCachesAreFull)
{
    const CKanaFont kana;
    const CFont kanaFont(kana.Create(-16));
    // Far more lines than the cache of inks holds, and more fonts than that of advances.
    for (int index = 0; index < 12'000; ++index)
    {
        font.SetHeight(-10 - index % 4);
        MeasureTextWithTemporarySurface(("Time " + std::to_string(index) + " ms").c_str(), &font);
    }
    const std::string longLine = MakeLine(300, "jW", "ff");
    for (int index = 0; index < 300; ++index)
    {
        font.SetHeight(-8 - index % 30);
        font.SetWeight(100 + index / 30 * 80);
        MeasureTextWithTemporarySurface(longLine.c_str(), &font);
    }
    font.SetHeight(-16);
    font.SetWeight(400);

    // As a page of eight texts measures them: nine times each, while it is built and laid out.
    const auto measurePage = [&](const IFont& measured, bool twoBytes, std::size_t length, int page) {
        std::vector<std::string> lines;
        for (int text = 0; text < 8; ++text)
        {
            const std::string start = std::to_string(page * 8 + text) + " ";
            lines.push_back(twoBytes ? MakeKanaLine(length, start, "") : MakeLine(length, start, ""));
        }
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& line : lines)
        {
            for (int measure = 0; measure < 9; ++measure)
            {
                MeasureTextWithTemporarySurface(line.c_str(), &measured);
            }
        }
        return std::chrono::steady_clock::now() - start;
    };
    for (const bool twoBytes : {false, true})
    {
        SCOPED_TRACE(twoBytes);
        const IFont& measured = twoBytes ? static_cast<const IFont&>(kanaFont) : font;
        std::chrono::steady_clock::duration quickest[2] = {std::chrono::hours(1), std::chrono::hours(1)};
        for (int page = 0; page < 6; ++page)
        {
            const bool longLines = page % 2 == 1;
            quickest[longLines] =
                std::min(quickest[longLines], measurePage(measured, twoBytes, longLines ? 120'000 : 20, page));
        }
        EXPECT_LT(quickest[true] - quickest[false], std::chrono::milliseconds(200));
        for (const bool longLines : {false, true})
        {
            RecordProperty(
                std::string(twoBytes ? "two_bytes_" : "") + (longLines ? "long_ms" : "short_ms"),
                std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(quickest[longLines]).count()));
        }
    }
}

// No text that a surface draws answers a key, and texts hold the names that users give: "&" is shown as it stands,
// in a single line and in a wrapped text alike, and measured so.
TEST_F(Text, AnAmpersandIsShownAsItStandsWhetherTheTextWrapsOrNot)
{
    constexpr const char* ampersands = "&&&&&&&&&&&&";
    constexpr const char* bars = "||||||||||||";
    font.SetQuality(EFontQuality::NonAntiAliased);
    const auto inkOf = [&](const char* text, const CTextFormat& format) {
        CCanvas canvas({400, 60});
        Prepare(*canvas);
        canvas->DrawText(text, {10, 10, 380, 40}, format);
        return canvas.GetPicture().FindOtherThan(0);
    };
    const CTextFormat wrapped{.wordBreak = true};
    const CTextFormat single{.singleLine = true};
    for (const CTextFormat& format : {single, wrapped})
    {
        SCOPED_TRACE(format.singleLine);
        const C2DRectangle shown = inkOf(ampersands, format);
        EXPECT_EQ(shown.width, inkOf(ampersands, single).width);
        // Twelve glyphs, not the six that a key's mark would leave: the ink of twelve is wider than of eleven.
        const std::string eleven(ampersands + 1);
        EXPECT_GT(shown.width, inkOf(eleven.c_str(), single).width);
        EXPECT_EQ(inkOf(bars, format).height, inkOf(bars, single).height) << "no underline";

        CCanvas measuring({2, 2});
        measuring->SetFont(font);
        SIZE advances{};
        GetTextExtentPoint32A(measuring->GetHDC(), ampersands, 12, &advances);
        EXPECT_GE(measuring->MeasureText(ampersands, format, 380).width, advances.cx - 2);
    }
}

class TextDrawer : public Text
{
protected:
    Core::TValue<const char*> text{"one"};
    CTextDrawer drawer{text};
    CEventCounter redraws{drawer.GetRedrawEvents()};
};

TEST_F(TextDrawer, FollowsItsTextAndFontOnTheAutomaticSides)
{
    const C2DSize first = drawer.GetSize();
    EXPECT_EQ(first, MeasureTextWithTemporarySurface("one", &GetDefaultGUIFont()));

    drawer.SetAutoSize(false, true);
    drawer.SetTextFormat({.wordBreak = true});
    text.SetValue("one one one");
    EXPECT_EQ(drawer.GetSize(), C2DSize(first.width, 3 * first.height));

    drawer.SetAutoSize(false);
    drawer.SetTextFormat(centered);
    drawer.SetFont(font);
    EXPECT_EQ(drawer.GetSize(), C2DSize(first.width, 3 * first.height));
    drawer.SetAutoSize(true, false);
    EXPECT_EQ(drawer.GetSize(), C2DSize(MeasureTextWithTemporarySurface("one one one", &font).width, 3 * first.height));
}

TEST_F(TextDrawer, RepaintsOnceForEachChange)
{
    for (int round = 0; round < 2; ++round)
    {
        drawer.SetTextColor(ToColor(red));
        drawer.SetBackgroundColor(ToColor(blue));
        drawer.SetTransparent(true);
        text.SetValue("two");
    }
    EXPECT_EQ(redraws.TakeCount(), 4);

    drawer.SetFont(drawer.GetFont());
    drawer.SetTextFormat(drawer.GetTextFormat());
    EXPECT_EQ(redraws.TakeCount(), 2);
}

TEST_F(TextDrawer, FillsAllOfItsBackgroundUnlessTransparent)
{
    font.SetQuality(EFontQuality::NonAntiAliased);
    drawer.SetFont(font);
    drawer.SetSize({80, 40});
    drawer.SetTextColor(ToColor(red));
    drawer.SetBackgroundColor(ToColor(blue));

    const CSimple2DRegion corner({0, 0, 1, 1});
    const CPicture filled = Render(drawer, green, &corner);
    EXPECT_GT(filled.CountColor(red), 0);
    EXPECT_EQ(filled.CountColor(red) + filled.CountColor(blue), 80 * 40);

    drawer.SetTransparent(true);
    EXPECT_EQ(Render(drawer, green).CountColor(green), filled.CountColor(blue));
}

} // namespace

} // namespace Nuvrel::Graphics
