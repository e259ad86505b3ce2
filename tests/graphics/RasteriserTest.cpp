#include "graphics/raster/Rasteriser.h"
#include "Colors.h"
#include "graphics/images/DIBBitmap.h"
#include "graphics/raster/PixelFormats.h"
#include "graphics/surfaces/DIBSurface.h"
#include "graphics/surfaces/Offscreen.h"
#include "graphics/surfaces/SurfaceFactory.h"
#include "support/foundation/AllocationCounter.h"
#include "support/graphics/Canvas.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace Nuvrel::Graphics
{

namespace
{

using namespace Testing;

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

using Weights = std::vector<std::vector<ARGB>>;

/// A line of a table of cases, by the name that a failure gives.
template <class Point>
struct TNamedLine
{
    const char* name;
    Point from;
    Point to;
};

/// On a cleared bitmap, the alpha of a pixel is the weight that it was drawn with.
CPicture GetWeights(const CCanvas& canvas)
{
    const CPicture picture = canvas.GetPicture();
    return CPicture(picture.GetSize(), [&](int x, int y) { return picture.At(x, y) >> 24; });
}

TEST(Rasteriser, IntegerLinesIncludeBothEndsWhicheverWayTheyRun)
{
    const CPicture expected = CPicture::FromRows({{red, red, 0, 0, 0}, {0, 0, red, red, 0}, {0, 0, 0, 0, red}});
    for (const auto& ends : {std::array<C2DPoint, 2>{{{0, 0}, {4, 2}}}, std::array<C2DPoint, 2>{{{4, 2}, {0, 0}}}})
    {
        CCanvas shallow({5, 3});
        shallow->SetColor(ToColor(red));
        shallow->DrawLine(ends[0], ends[1]);
        EXPECT_EQ(shallow.GetPicture(), expected);

        CCanvas steep({3, 5});
        steep->SetColor(ToColor(red));
        steep->DrawLine(C2DPoint(2 - ends[0].y, ends[0].x), C2DPoint(2 - ends[1].y, ends[1].x));
        EXPECT_EQ(steep.GetPicture(), CPicture({3, 5}, [&](int x, int y) { return expected.At(y, 2 - x); }));
    }
}

TEST(Rasteriser, IntegerLinesFollowThePensDashesAcrossTheSegmentsOfAPolyline)
{
    const struct
    {
        EPenStyle style;
        const char* pattern; // One period, from the left edge: x for ink.
    } cases[] = {
        {EPenStyle::Solid, "x"},
        {EPenStyle::Dash, "xxxxxxxxxxxxxxxxxx      "},
        {EPenStyle::Dot, "xxx   "},
        {EPenStyle::DashDot, "xxxxxxxxx      xxx      "},
        {EPenStyle::DashDotDot, "xxxxxxxxx   xxx   xxx   "},
    };
    constexpr int length = 60;
    for (const auto& test : cases)
    {
        const std::string pattern = test.pattern;
        const CPicture expected({length, 1}, [&](int x, int) { return pattern[x % pattern.size()] == 'x' ? red : 0; });

        // As a waveform draws a flat line: a segment for each pixel, here from right to left.
        std::vector<C2DPoint> steps;
        for (int x = length - 1; x >= 0; --x)
            steps.emplace_back(x, 0);
        CCanvas polyline({length, 1});
        polyline->SetColor(ToColor(red));
        polyline->SetPenStyle(test.style);
        polyline->DrawPolyline(std::span<const C2DPoint>(steps));
        EXPECT_EQ(polyline.GetPicture(), expected) << test.pattern;

        // A steep line counts its pixels along the rows, and a solid line after the dashed one is solid again.
        CCanvas steep({2, length});
        steep->SetColor(ToColor(red));
        steep->SetPenStyle(test.style);
        steep->DrawLine(C2DPoint(0, 0), C2DPoint(1, length - 1));
        steep->SetPenStyle(EPenStyle::Solid);
        steep->DrawLine(C2DPoint(1, 0), C2DPoint(1, 0));
        const CPicture drawn = steep.GetPicture();
        for (int y = 1; y < length; ++y)
            EXPECT_EQ(drawn.At(y < length / 2 ? 0 : 1, y), expected.At(y, 0)) << test.pattern << " at row " << y;
        EXPECT_EQ(drawn.At(1, 0), red);
    }
}

TEST(Rasteriser, FloatLinesShareTheirWeightBetweenNeighbours)
{
    const struct
    {
        const char* name;
        C2DFloatPoint from;
        C2DFloatPoint to;
        Weights weights;
    } cases[] = {
        {"on a row", {0, 1}, {3, 1}, {{0, 0, 0, 0}, {127, 255, 255, 127}, {0, 0, 0, 0}}},
        {"between rows", {0, 0.5f}, {3, 0.5f}, {{63, 128, 128, 63}, {63, 127, 127, 63}}},
        {"sloping", {0, 0}, {4, 1}, {{127, 192, 128, 64, 0}, {0, 63, 127, 191, 127}}},
        {"steep, upwards", {0, 4}, {1, 0}, {{0, 127}, {64, 191}, {128, 127}, {192, 63}, {127, 0}}},
        {"of no length", {0.5f, 0.5f}, {0.5f, 0.5f}, {{0, 127}, {0, 127}}},
        {"ending just above row 0", {0.4f, 0}, {2.4f, 1}, {{30, 179, 45, 0}, {0, 76, 183, 0}}},
    };
    for (const auto& test : cases)
    {
        const CPicture expected = CPicture::FromRows(test.weights);
        CCanvas canvas(expected.GetSize());
        canvas->DrawLine(test.from, test.to);
        EXPECT_EQ(GetWeights(canvas), expected) << test.name;
    }
}

TEST(Rasteriser, AWeightAboveTheLimitDoesNotWrapAround)
{
    // The first end is extended from column 0.5 to (1, -0.1875), which gives row 0 a coverage above 1.
    CCanvas canvas({8, 8});
    canvas->SetColor(ToColor(white));
    canvas->DrawLine(C2DFloatPoint(0.5f, 0.0625f), C2DFloatPoint(0.625f, 0));
    EXPECT_EQ(canvas.GetPicture().ColorAt(1, 0), 0xFEFEFEu);
}

TEST(Rasteriser, FloatPointsUseMirroredWeightsAndAvoidTheBorder)
{
    CCanvas canvas({7, 4});
    const C2DFloatPoint points[] = {{0, 0}, {2.25f, 1.5f}, {5, 1}, {3, 2}, {notANumber, 1}, {1, -infinity}};
    canvas->DrawPoints(points);
    EXPECT_EQ(GetWeights(canvas),
              CPicture::FromRows(
                  {{0, 0, 0, 0, 0, 0, 0}, {0, 255, 31, 95, 0, 0, 0}, {0, 0, 31, 95, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}}));
}

TEST(Rasteriser, EachDepthStoresAndBlendsInItsOwnFormat)
{
    const struct
    {
        int bitDepth;
        std::uint32_t solid;
        std::uint32_t blended;
    } cases[] = {{32, 0xFFFF8000, 0x807F4000}, {24, 0xFF8000, 0x7F4000}, {16, 0x7E00, 0x3D00}, {8, 127, 63}};
    for (const auto& test : cases)
    {
        CDIBBitmap bitmap({5, 3}, test.bitDepth);
        const auto surface = bitmap.CreateDrawSurface();
        surface->SetColor({255, 128, 0});
        surface->DrawPoint(C2DPoint(4, 0));
        surface->DrawLine(C2DFloatPoint(0, 1.5f), C2DFloatPoint(4, 1.5f));

        const auto read = [&](int x, int memoryRow) {
            const int bytes = test.bitDepth / 8;
            const std::size_t offset = memoryRow * GetDIBRowLength(5, test.bitDepth) + x * bytes;
            std::uint32_t value = 0;
            std::memcpy(&value, static_cast<const char*>(bitmap.GetBits()) + offset, bytes);
            return value;
        };
        EXPECT_EQ(read(4, 2), test.solid) << test.bitDepth;
        EXPECT_EQ(read(2, 1), test.blended) << test.bitDepth;
    }
}

TEST(Rasteriser, ASplitBlendsBothPixelsAsTwoBlendsWould)
{
    using Format = CDIB32BGRIterator;
    using Pixel = Format::Pixel;
    const Pixel targets[][2] = {{{0, 0, 0, 0}, {0, 0, 0, 0}},
                                {{255, 255, 255, 255}, {255, 255, 255, 255}},
                                {{12, 200, 99, 7}, {250, 3, 128, 0}}};
    const Pixel sources[] = {{0, 0, 0, 255}, {255, 255, 255, 255}, {80, 200, 255, 255}};
    for (const auto& target : targets)
    {
        for (const Pixel& source : sources)
        {
            for (int share = 1; share < maxLevel; ++share)
            {
                Pixel split[] = {target[0], target[1]};
                Format::BlendSplit(split, source, share);
                EXPECT_EQ(split[0], Format::Blend(target[0], source, maxLevel - share)) << share;
                EXPECT_EQ(split[1], Format::Blend(target[1], source, share)) << share;

                // Four at once, each pair with a share of its own, the pairs scattered over a row.
                const int shares[] = {share, maxLevel - share, share % 7 + 1, (share * 37) % (maxLevel - 1) + 1};
                const int lefts[] = {6, 0, 9, 3};
                Pixel row[12] = {};
                for (int index = 0; index < 4; ++index)
                    std::copy(std::begin(target), std::end(target), row + lefts[index]);
                Format::CSplits(source).Blend({row + lefts[0], row + lefts[1], row + lefts[2], row + lefts[3]},
                                              _mm_setr_epi32(shares[0], shares[1], shares[2], shares[3]));
                for (int index = 0; index < 4; ++index)
                {
                    EXPECT_EQ(row[lefts[index]], Format::Blend(target[0], source, maxLevel - shares[index]))
                        << shares[index];
                    EXPECT_EQ(row[lefts[index] + 1], Format::Blend(target[1], source, shares[index])) << shares[index];
                    EXPECT_EQ(row[lefts[index] + 2], Pixel{}) << "beyond pair " << index;
                }
            }
        }
    }
}

TEST(Rasteriser, FourSplitsBlendEveryChannelAsTwoBlendsWould)
{
    // Every target value of every channel against every share and sources across the whole range, so that every
    // difference between the two occurs, with the alphas of the targets varied: four pairs side by side, whose pixels
    // hold eight targets of each channel.
    using Format = CDIB32BGRIterator;
    using Pixel = Format::Pixel;
    int mismatches = 0;
    std::string first;
    for (int value = 0; value <= maxLevel; value += 5)
    {
        const Pixel source{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(maxLevel - value),
                           static_cast<std::uint8_t>(value ^ 0xA5), static_cast<std::uint8_t>(value * 7)};
        const Format::CSplits splits(source);
        for (int share = 1; share < maxLevel; ++share)
        {
            for (int base = 0; base <= maxLevel; base += 8)
            {
                Pixel row[8];
                for (int index = 0; index < 8; ++index)
                {
                    const int target = base + index;
                    row[index] = {static_cast<std::uint8_t>(target), static_cast<std::uint8_t>(target ^ 0x3C),
                                  static_cast<std::uint8_t>(maxLevel - target),
                                  static_cast<std::uint8_t>(target * 37 + share)};
                }
                const std::array<Pixel, 8> before = std::to_array(row);
                splits.Blend({row, row + 2, row + 4, row + 6}, _mm_set1_epi32(share));
                for (int index = 0; index < 8; ++index)
                {
                    const int weight = index % 2 == 0 ? maxLevel - share : share;
                    if (row[index] != Format::Blend(before[index], source, weight) && mismatches++ == 0)
                    {
                        first = "source " + std::to_string(value) + ", share " + std::to_string(share) + ", target " +
                                std::to_string(base + index);
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << first;
}

TEST(Rasteriser, FollowsTheOriginTheClipAndARestoredColour)
{
    CCanvas canvas({5, 2});
    canvas->SetColor(ToColor(red));
    {
        const CScopedSurfaceState state(*canvas);
        canvas->SetColor(ToColor(blue));
        canvas->OffsetOrigin({1, 1});
        canvas->IntersectClip({0, 0, 3, 1});
        canvas->DrawLine(C2DPoint(-9, 0), C2DPoint(9, 0));
        canvas->DrawPoint(C2DPoint(0, -1));
    }
    canvas->DrawPoint(C2DPoint(0, 0));
    EXPECT_EQ(canvas.GetPicture(), CPicture::FromRows({{red, 0, 0, 0, 0}, {0, blue, blue, blue, 0}}));
}

TEST(Rasteriser, HugeEndsKeepTheirDirectionAndOthersAreSkipped)
{
    const CPicture diagonal({6, 6}, [](int x, int y) { return x == y ? white : 0; });
    CCanvas whole({6, 6});
    whole->SetColor(ToColor(white));
    whole->DrawLine(C2DPoint(INT_MIN, INT_MIN), C2DPoint(INT_MAX, INT_MAX));
    EXPECT_EQ(whole.GetPicture(), diagonal);

    CCanvas smooth({6, 6});
    smooth->SetColor(ToColor(white));
    const C2DFloatPoint points[] = {{2e30f, 1e30f}, {0, 0}, {notANumber, 5}, {0, 5}, {5, infinity}, {5, 5}};
    smooth->DrawPolyline(points);
    EXPECT_EQ(GetWeights(smooth).At(4, 2), 255u);
    EXPECT_EQ(smooth.GetPicture().FindOtherThan(0), C2DRectangle(0, 0, 6, 4));
}

TEST(Rasteriser, NoCoordinateReachesOutsideTheClip)
{
    std::mt19937 random(1);
    const float extremes[] = {notANumber, infinity, -infinity, 3e38f, -3e38f, 3e9f, -3e9f, 1e-40f, 0, 15, 16};
    const auto pick = [&] {
        return random() % 4 == 0 ? extremes[random() % std::size(extremes)]
                                 : std::uniform_real_distribution<float>(-12, 28)(random);
    };
    std::vector<C2DFloatPoint> smooth;
    std::vector<C2DPoint> whole;
    while (smooth.size() < 20000)
    {
        smooth.emplace_back(pick(), pick());
        whole.emplace_back(Core::SaturateToInt(pick()), Core::SaturateToInt(pick()));
    }

    for (const C2DRectangle& clip : {C2DRectangle(5, 7, 16, 9), C2DRectangle(0, 0, 24, 24), C2DRectangle()})
    {
        CCanvas canvas({24, 24});
        canvas->SetColor(ToColor(white));
        canvas->IntersectClip(clip);
        canvas->OffsetOrigin({5, 7});

        const CAllocationCounter allocations;
        canvas->DrawPolyline(smooth);
        canvas->DrawPoints(smooth);
        canvas->DrawPolyline(whole);
        canvas->DrawPoints(whole);
        EXPECT_EQ(allocations.GetCount(), 0);
        EXPECT_EQ(canvas.GetPicture().FindOtherThan(0), clip);
    }
}

/// A target that offers only single pixels, so that the rasteriser takes its plain steps. It records the weight of the
/// last write of each pixel, as the alpha of a cleared 32-bit bitmap does.
struct CWeightTarget
{
    std::vector<ARGB>* weights;
    int width;

    void Set(int x, int y) const { (*weights)[y * width + x] = maxLevel; }
    void Blend(int x, int y, int weight) const { (*weights)[y * width + x] = weight; }
};

template <class Point>
CPicture DrawPlainly(const C2DSize& size, const C2DRectangle& clip, const C2DVector& origin,
                     std::span<const Point> ends, EPenStyle style = EPenStyle::Solid, bool polyline = false)
{
    std::vector<ARGB> weights(size.width * size.height);
    const TRasteriser<CWeightTarget> rasteriser({&weights, size.width}, clip, origin, CDashPattern(style));
    if (polyline)
        rasteriser.DrawPolyline(ends);
    else
        rasteriser.DrawLines(ends);
    return CPicture(size, [&](int x, int y) { return weights[y * size.width + x]; });
}

template <class Point>
void ExpectTheMemoryToDrawPlainly(const std::string& name, const Point& from, const Point& to)
{
    const C2DSize size(20, 20);
    const C2DRectangle clip(2, 3, 12, 14);
    const C2DVector origin(1, -1);
    // Each line also with its axes swapped, which makes it a flat one.
    const Point lines[][2] = {{from, to}, {Point(from.y, from.x), Point(to.y, to.x)}};
    for (const auto& ends : lines)
    {
        CCanvas canvas(size);
        canvas->IntersectClip(clip);
        canvas->OffsetOrigin(origin);
        canvas->SetColor(ToColor(red));
        canvas->DrawLines(std::span<const Point>(ends));
        const bool swapped = &ends != &lines[0];
        EXPECT_EQ(GetWeights(canvas), DrawPlainly(size, clip, origin, std::span<const Point>(ends)))
            << name << (swapped ? ", swapped" : "");
    }
}

TEST(Rasteriser, RunsInMemoryGiveThePixelsOfThePlainSteps)
{
    // The clip takes columns 2 to 13 and rows 3 to 16, and the origin moves every point by (1, -1).
    const TNamedLine<C2DPoint> whole[] = {
        {"down", {4, 5}, {4, 15}},
        {"up", {4, 15}, {4, 5}},
        {"of one pixel", {6, 9}, {6, 9}},
        {"of two pixels", {6, 9}, {6, 10}},
        {"one column across, down", {3, 5}, {4, 16}},
        {"one column across, up", {8, 16}, {7, 4}},
        {"two columns across", {5, 17}, {3, 4}},
        {"three columns across", {3, 4}, {6, 17}},
        {"four columns across", {3, 4}, {7, 17}},
        {"one column across, of two pixels", {3, 7}, {4, 8}},
        {"past the top", {5, -6}, {5, 8}},
        {"past the bottom", {5, 8}, {5, 40}},
        {"past both", {9, 50}, {9, -10}},
        {"on the left edge", {1, 0}, {1, 30}},
        {"on the right edge", {12, 30}, {12, 0}},
        {"left of the clip", {0, 0}, {0, 30}},
        {"right of the clip", {13, 0}, {13, 30}},
        {"across the left edge", {-1, 4}, {2, 18}},
        {"across the right edge", {14, 2}, {11, 17}},
        {"across a corner", {-1, 0}, {3, 20}},
        {"as long as can be", {6, INT_MIN}, {6, INT_MAX}},
        {"as long as can be, across", {INT_MAX / 8, INT_MAX}, {INT_MIN / 8, INT_MIN}},
    };
    for (const auto& test : whole)
        ExpectTheMemoryToDrawPlainly(test.name, test.from, test.to);

    const TNamedLine<C2DFloatPoint> smooth[] = {
        {"smooth, down", {4, 5.3f}, {4, 15.7f}},
        {"smooth, up", {7, 16.5f}, {7, 2}},
        {"smooth, past both", {9, -100}, {9, 100}},
        {"smooth, on the edges", {1, 30}, {1, 0}},
        {"smooth, to an infinite end", {5, 6}, {5, infinity}},
        {"smooth, from an infinite end", {5, -infinity}, {5, 6}},
        {"smooth, to no number", {5, 6}, {5, notANumber}},
        {"smooth, from no number", {notANumber, 6}, {5, 9}},
    };
    for (const auto& test : smooth)
        ExpectTheMemoryToDrawPlainly(test.name, test.from, test.to);
}

/// A target of single pixels of the 32-bit format, so that the rasteriser takes its plain steps, which blends them as
/// the format does.
struct CPixelTarget
{
    using Pixel = CDIB32BGRIterator::Pixel;

    std::vector<Pixel>* pixels;
    int width;
    Pixel color;

    void Set(int x, int y) const { (*pixels)[y * width + x] = color; }
    void Blend(int x, int y, int weight) const
    {
        Pixel& pixel = (*pixels)[y * width + x];
        pixel = CDIB32BGRIterator::Blend(pixel, color, weight);
    }
};

/// A picture of one background colour, with the clip, the origin and the colour that lines are drawn into it with.
struct CLineScene
{
    C2DSize size;
    C2DRectangle clip;
    C2DVector origin;
    ARGB background;
    CRGBColor color;
};

/// What the plain steps of the 32-bit format draw of lines, or of a polyline, once it has been checked that a canvas
/// draws the same straight into its memory, and so does a rasteriser on such memory with each encoding of the vector
/// instructions that the processor runs.
CPicture ExpectTheMemoryToBlendPlainly(const CLineScene& scene, std::span<const C2DFloatPoint> ends, bool polyline,
                                       const std::string& name)
{
    const int width = scene.size.width;
    std::vector<CPixelTarget::Pixel> pixels(width * scene.size.height,
                                            std::bit_cast<CPixelTarget::Pixel>(scene.background));
    const TRasteriser<CPixelTarget> plain({&pixels, width, CDIB32BGRIterator::Encode(scene.color)}, scene.clip,
                                          scene.origin);
    polyline ? plain.DrawPolyline(ends) : plain.DrawLines(ends);
    const CPicture expected(scene.size, [&](int x, int y) { return std::bit_cast<ARGB>(pixels[y * width + x]); });

    CCanvas canvas(scene.size, scene.background);
    canvas->IntersectClip(scene.clip);
    canvas->OffsetOrigin(scene.origin);
    canvas->SetColor(scene.color);
    polyline ? canvas->DrawPolyline(ends) : canvas->DrawLines(ends);
    EXPECT_EQ(canvas.GetPicture(), expected) << name << ", on a canvas";

    std::vector<EVectorEncoding> encodings = {EVectorEncoding::TwoOperand};
    if (GetProcessorVectorEncoding() == EVectorEncoding::ThreeOperand)
        encodings.push_back(EVectorEncoding::ThreeOperand);
    for (const EVectorEncoding encoding : encodings)
    {
        using CMemoryTarget = TDIBSurface<CDIB32BGRIterator>::CMemoryTarget;
        const auto bitmap = CPicture(scene.size, scene.background).CreateBitmap();
        const CMemoryTarget memory{TDIBView<CDIB32BGRIterator>(bitmap->GetHandle()),
                                   CDIB32BGRIterator::Encode(scene.color)};
        const TRasteriser<CMemoryTarget> rasteriser(memory, scene.clip, scene.origin, CDashPattern(), encoding);
        polyline ? rasteriser.DrawPolyline(ends) : rasteriser.DrawLines(ends);
        EXPECT_EQ(CPicture::Of(*bitmap), expected)
            << name << (encoding == EVectorEncoding::ThreeOperand ? ", with three operands" : ", with two operands");
    }
    return expected;
}

TEST(Rasteriser, SteepRunsInMemoryBlendThePixelsOfThePlainSteps)
{
    // Steep lines, whose columns move by little at each row, over a plot whose columns cross 8, 16 and 32. The clip
    // takes columns 2 to 41 and rows 3 to 92, and the origin moves every point by (1, -1).
    const CLineScene scene{{48, 96}, {2, 3, 40, 90}, {1, -1}, 0x20304050, {80, 200, 255}};

    struct CLine
    {
        std::string name;
        C2DFloatPoint from;
        C2DFloatPoint to;
    };
    std::vector<CLine> lines;
    // Runs of every length up to 40 rows, and so of every remainder of four, downwards and upwards.
    for (int rows = 1; rows <= 40; ++rows)
    {
        const float length = static_cast<float>(rows);
        lines.push_back({"down, " + std::to_string(rows), {10.3f, 5.2f}, {11.1f + length / 50, 5.2f + length}});
        lines.push_back({"up, " + std::to_string(rows), {25.6f, 9.6f + length}, {24.9f, 9.6f}});
    }
    const float tie = 4001.0f / 16384; // Which makes each step half a spacing of the floats from 16 to 32 beyond one.
    const CLine others[] = {
        {"at the left edge", {1.2f, 10}, {1.9f, 70}},
        {"across the left edge", {0.5f, 10}, {2.5f, 70}},
        {"at the right edge", {39.2f, 10}, {39.9f, 70}},
        {"across the right edge", {39.5f, 10}, {41.5f, 70}},
        {"to the right edge", {39.7f, 10}, {40, 70}},
        {"on whole columns every four rows", {11, 4}, {21, 44}},
        {"on a whole column after 64 rows", {11, 4}, {12, 68}},
        {"across 8", {6.5f, 4}, {7.5f, 80}},
        {"across 16", {14.7f, 4}, {15.3f, 80}},
        {"across 32", {30.2f, 4}, {31.9f, 85}},
        {"up to 16", {13, 4}, {15, 68}},
        {"down to 8", {9, 4}, {7, 36}},
        {"with ties", {19 + 1.0f / 524288, 8.25f}, {19 + 1.0f / 524288 + tie, 72.25f}},
        {"past the top and the bottom", {20.1f, -50}, {22.7f, 150}},
    };
    lines.insert(lines.end(), std::begin(others), std::end(others));

    for (const CLine& line : lines)
    {
        const C2DFloatPoint ends[] = {line.from, line.to};
        const CPicture expected = ExpectTheMemoryToBlendPlainly(scene, ends, false, line.name);
        EXPECT_NE(expected.FindOtherThan(scene.background), C2DRectangle()) << line.name;
    }
}

/// The lines through a trace's points as a curve hands them over: for each column of more than one point a line from
/// its least to its greatest row, and a join from the last point of each column to the first of the next.
std::vector<C2DPoint> FoldTrace(std::span<const C2DPoint> points)
{
    std::vector<C2DPoint> ends;
    for (std::size_t begin = 0, end = 0; begin < points.size(); begin = end)
    {
        while (end < points.size() && points[end].x == points[begin].x)
            ++end;
        const auto [least, greatest] =
            std::minmax_element(points.begin() + begin, points.begin() + end,
                                [](const C2DPoint& a, const C2DPoint& b) { return a.y < b.y; });
        if (end - begin > 1)
            ends.insert(ends.end(), {{points[begin].x, least->y}, {points[begin].x, greatest->y}});
        if (end < points.size())
            ends.insert(ends.end(), {points[end - 1], points[end]});
    }
    return ends;
}

/// Traces of whole pixels, each point of which lies at most `reach` pixels off a plot of 190 x 50.
std::vector<C2DPoint> CreateTrace(const std::string& kind)
{
    std::mt19937 random(11);
    const auto row = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
    std::vector<C2DPoint> points;
    if (kind == "dense noise" || kind == "dense noise, backwards")
    {
        for (int column = -3; column < 195; ++column)
            for (int sample = 0; sample < 40; ++sample)
                points.emplace_back(column, row(-8, 58));
        if (kind == "dense noise, backwards")
            std::reverse(points.begin(), points.end());
    }
    else if (kind == "dense noise within the plot")
    {
        for (int column = 0; column < 190; ++column)
            for (int sample = 0; sample < 12; ++sample)
                points.emplace_back(column, row(0, 49));
    }
    else if (kind == "pieces of columns")
    {
        // Pairs of lines in one column that overlap, touch, or stand a row or more apart.
        for (int column = -1; column < 191; ++column)
        {
            const int top = row(-3, 30);
            const int bottom = top + row(0, 12);
            const int next = bottom + row(-4, 3);
            points.insert(points.end(), {{column, top}, {column, bottom}, {column, next}, {column, next + row(0, 9)}});
        }
    }
    else if (kind == "quiet noise")
    {
        for (int column = 0; column < 190; ++column)
            for (int sample = 0; sample < 6; ++sample)
                points.emplace_back(column, row(20, 20 + column % 9));
    }
    else if (kind == "smooth")
    {
        for (int index = -10; index < 600; ++index)
            points.emplace_back(index / 3, 25 + static_cast<int>(std::lround(22 * std::sin(index / 27.0))));
    }
    else if (kind == "stepped")
    {
        for (int index = -4; index < 400; ++index)
            points.emplace_back(index / 2, (index / 14) % 2 == 0 ? 5 : 45);
    }
    else if (kind == "flat and nearly flat")
    {
        for (int column = -5; column < 200; ++column)
            points.emplace_back(column, column < 100 ? 20 : 30 + column / 20);
    }
    else if (kind == "a point to a column or fewer")
    {
        for (int column = -2; column < 195; column += 1 + row(0, 2))
            points.emplace_back(column, row(-5, 55));
    }
    else if (kind == "scattered")
    {
        for (int index = 0; index < 300; ++index)
            points.emplace_back(row(-20, 210), row(-20, 70));
    }
    return points;
}

TEST(Rasteriser, GatheredRunsGiveThePixelsOfThePlainSteps)
{
    // A plot at an offset in its buffer, with traces that run past every edge of it.
    const C2DSize size(220, 64);
    const C2DRectangle clip(9, 5, 190, 50);
    const C2DVector origin(9, 5);
    const char* kinds[] = {
        "dense noise", "dense noise, backwards", "dense noise within the plot",  "quiet noise", "smooth",
        "stepped",     "flat and nearly flat",   "a point to a column or fewer", "scattered",   "pieces of columns"};
    for (const char* kind : kinds)
    {
        const std::vector<C2DPoint> points = CreateTrace(kind);
        // The pieces are lines of their own.
        const std::vector<C2DPoint> folded = std::string(kind) == "pieces of columns" ? points : FoldTrace(points);
        for (const EPenStyle style : {EPenStyle::Solid, EPenStyle::DashDot})
        {
            for (const bool polyline : {false, true})
            {
                const std::span<const C2DPoint> drawn = polyline ? std::span(points) : std::span(folded);
                CCanvas canvas(size);
                canvas->IntersectClip(clip);
                canvas->OffsetOrigin(origin);
                canvas->SetColor(ToColor(red));
                canvas->SetPenStyle(style);
                if (polyline)
                    canvas->DrawPolyline(drawn);
                else
                    canvas->DrawLines(drawn);
                const CPicture expected = DrawPlainly(size, clip, origin, drawn, style, polyline);
                EXPECT_EQ(GetWeights(canvas), expected)
                    << kind << (polyline ? ", as a polyline" : ", folded") << ", style " << static_cast<int>(style);
                EXPECT_NE(expected.FindOtherThan(0), C2DRectangle()) << kind;
            }
        }
    }

    // The other depths set the same pixels.
    const std::vector<C2DPoint> noise = FoldTrace(CreateTrace("dense noise within the plot"));
    const CPicture expected = DrawPlainly(size, clip, origin, std::span<const C2DPoint>(noise));
    for (const int bitDepth : {24, 16, 8})
    {
        CDIBBitmap bitmap(size, bitDepth);
        const auto surface = bitmap.CreateDrawSurface();
        surface->IntersectClip(clip);
        surface->OffsetOrigin(origin);
        surface->SetColor(ToColor(white));
        surface->DrawLines(std::span<const C2DPoint>(noise));
        const auto isSet = [&](int x, int y) {
            const int bytes = bitDepth / 8;
            const auto* row = static_cast<const std::byte*>(bitmap.GetBits()) +
                              (size.height - 1 - y) * GetDIBRowLength(size.width, bitDepth);
            return std::any_of(row + x * bytes, row + (x + 1) * bytes,
                               [](std::byte part) { return part != std::byte{}; });
        };
        EXPECT_EQ(CPicture(size, [&](int x, int y) { return isSet(x, y) ? maxLevel : 0u; }), expected) << bitDepth;
    }
}

/// Dense noise, as a waveform with many samples for each column draws it: steep lines that pile up in few columns.
std::vector<C2DFloatPoint> CreateDenseNoise(const C2DSize& size, int count, float overshoot)
{
    std::mt19937 random(7);
    const auto spread = [&](float length) {
        return (static_cast<float>(random()) / static_cast<float>(std::mt19937::max()) * (1 + 2 * overshoot) -
                overshoot) *
               length;
    };
    std::vector<C2DFloatPoint> points;
    for (int index = 0; index < count; ++index)
    {
        points.emplace_back(static_cast<float>(index) * static_cast<float>(size.width) / static_cast<float>(count),
                            spread(static_cast<float>(size.height)));
    }
    points.emplace_back(spread(static_cast<float>(size.width)), spread(static_cast<float>(size.height)));
    return points;
}

TEST(Rasteriser, SmoothLinesInMemoryBlendThePixelsOfThePlainSteps)
{
    // Lines of every kind against a clip of columns 2 to 41 and rows 3 to 32, moved by the origin (1, -1), each
    // drawn over a line before it, alone and as a polyline, so that the order of every write shows.
    const CLineScene scene{{48, 40}, {2, 3, 40, 30}, {1, -1}, 0x20304050, {80, 200, 255}};
    const TNamedLine<C2DFloatPoint> lines[] = {
        {"steep, within", {10.3f, 6.2f}, {13.8f, 30.6f}},
        {"steep, backwards", {30.4f, 31.1f}, {27.2f, 5.7f}},
        {"shallow, within", {3.6f, 10.4f}, {38.2f, 17.9f}},
        {"shallow, backwards", {37.5f, 25.5f}, {4.1f, 20.2f}},
        {"horizontal, on a row", {5.5f, 12}, {30.5f, 12}},
        {"horizontal, between rows", {30.7f, 14.5f}, {5.2f, 14.5f}},
        {"vertical", {20.5f, 30.2f}, {20.5f, 5.3f}},
        {"diagonal", {6, 6}, {26, 26}},
        {"of no length", {15.5f, 15.5f}, {15.5f, 15.5f}},
        {"shorter than a pixel", {16.2f, 17.3f}, {16.6f, 17.1f}},
        {"touching the left edge", {1, 8}, {9, 28}},
        {"touching the right edge", {40, 6}, {31, 29}},
        {"touching the top", {6, 4}, {35, 9}},
        {"touching the bottom", {36, 33}, {5, 26}},
        {"across the left edge", {-4.5f, 10.2f}, {12.3f, 14.8f}},
        {"across the right edge", {30.2f, 20.1f}, {50.7f, 12.6f}},
        {"across the top", {14.4f, -6.3f}, {18.9f, 20.2f}},
        {"across the bottom", {22.6f, 12.3f}, {25.1f, 60.5f}},
        {"across a corner", {-3.3f, 30.2f}, {10.8f, 40.4f}},
        {"outside", {-9, -9}, {-2, 50}},
        {"to no number", {10, 10}, {notANumber, 20}},
        {"from an infinite end", {-infinity, 12}, {20, 12}},
        {"huge", {-3e30f, -1e30f}, {3e30f, 1e30f}},
    };
    for (const auto& line : lines)
    {
        // After a line of its own, which it crosses.
        const C2DFloatPoint ends[] = {{8.3f, 20.6f}, {33.4f, 18.2f}, line.from, line.to};
        for (const bool polyline : {false, true})
            ExpectTheMemoryToBlendPlainly(scene, ends, polyline,
                                          std::string(line.name) + (polyline ? ", in a polyline" : ""));
    }

    // Noise whose lines turn back at every point, and a polyline whose every segment shares both of its ends.
    const std::vector<C2DFloatPoint> noise = CreateDenseNoise(scene.size, 300, 0.2f);
    const CPicture expected = ExpectTheMemoryToBlendPlainly(scene, noise, true, "noise");
    EXPECT_NE(expected.FindOtherThan(scene.background), C2DRectangle());
}

/// FNV-1a over every pixel, alpha included.
std::uint64_t Fingerprint(const CPicture& picture)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < picture.GetSize().height; ++y)
    {
        for (int x = 0; x < picture.GetSize().width; ++x)
        {
            for (int shift = 0; shift < 32; shift += 8)
            {
                hash = (hash ^ ((picture.At(x, y) >> shift) & 0xFF)) * 1099511628211ull;
            }
        }
    }
    return hash;
}

/// A fingerprint of what a polyline leaves on a canvas for each of two clips: the whole canvas, and a part of it.
template <class Point>
void ExpectFingerprints(const C2DSize& size, std::span<const Point> line, const std::uint64_t (&fingerprints)[2])
{
    const C2DRectangle clips[] = {C2DRectangle(C2DPoint(), size), C2DRectangle(7, 5, 60, 41)};
    for (int index = 0; index < 2; ++index)
    {
        CCanvas canvas(size, 0x20304050);
        canvas->SetColor({80, 200, 255});
        canvas->IntersectClip(clips[index]);
        canvas->OffsetOrigin({1, 2});
        canvas->DrawPolyline(line);
        EXPECT_EQ(Fingerprint(canvas.GetPicture()), fingerprints[index]) << index;
    }
}

TEST(Rasteriser, DenseNoiseKeepsItsPixels)
{
    // The fingerprints were taken from the plain per-pixel rasteriser, before runs were written straight to memory:
    // a faster rasteriser must draw exactly the same. The lines run past the clip on every side.
    const C2DSize size(96, 64);
    const std::vector<C2DFloatPoint> smooth = CreateDenseNoise(size, 6000, 0.1f);
    ExpectFingerprints<C2DFloatPoint>(size, smooth, {13594404763811371403u, 17016139103111420404u});

    std::vector<C2DPoint> whole;
    for (const C2DFloatPoint& point : CreateDenseNoise(size, 3000, 0.1f))
        whole.emplace_back(static_cast<int>(point.x), static_cast<int>(point.y));
    ExpectFingerprints<C2DPoint>(size, whole, {3541769786964871159u, 1463293970060931629u});
}

/// Draws on a new target of a kind, and gives what it shows.
using Render = std::function<CPicture(const std::function<void(IDrawSurface&)>& draw)>;

/// Many lines in one call, drawn as each line on its own would be.
template <class Point>
void ExpectLinesOfTheirOwn(const Render& render)
{
    const Point ends[] = {{1, 1}, {14, 3}, {3, 10}, {3, 2}, {15, 11}, {0, 11}, {8, 8}, {8, 8}, {12, 0}};
    const CPicture together = render([&](IDrawSurface& surface) {
        surface.SetColor({10, 250, 128});
        surface.DrawLines(std::span<const Point>(ends));
    });
    const CPicture apart = render([&](IDrawSurface& surface) {
        surface.SetColor({10, 250, 128});
        for (std::size_t index = 1; index < std::size(ends); index += 2)
            surface.DrawLine(ends[index - 1], ends[index]);
    });
    EXPECT_EQ(together, apart);
    EXPECT_NE(together.FindOtherThan(0), C2DRectangle());
}

TEST(Rasteriser, LinesDrawnTogetherAreLinesOfTheirOwn)
{
    const C2DRectangle area(0, 0, 16, 12);
    const Render inMemory = [&](const std::function<void(IDrawSurface&)>& draw) {
        CCanvas canvas(area.GetSize());
        draw(*canvas);
        return canvas.GetPicture();
    };
    const Render throughTheSystem = [&](const std::function<void(IDrawSurface&)>& draw) {
        CDDBOffscreen offscreen(area.GetSize());
        const auto surface = offscreen.CreateDrawSurface();
        surface->SetBackgroundColor({0, 0, 0});
        surface->FillRectangle(area);
        draw(*surface);
        return CPicture::Of(surface->GetHDC(), area);
    };
    for (const Render& render : {inMemory, throughTheSystem})
    {
        ExpectLinesOfTheirOwn<C2DPoint>(render);
        ExpectLinesOfTheirOwn<C2DFloatPoint>(render);
    }
}

TEST(Rasteriser, ThePenAndTheMemoryGiveTheSameSmoothPixels)
{
    const C2DRectangle area(0, 0, 16, 12);
    const auto draw = [&](IDrawSurface& surface) {
        const C2DFloatPoint points[] = {{-4, 2.3f}, {9.7f, 8.1f}, {11.2f, -3}, {14, 9}, {2, 9}, {notANumber, 0}};
        surface.SetBackgroundColor({200, 30, 90});
        surface.FillRectangle(area);
        surface.SetColor({10, 250, 128});
        surface.DrawPolyline(points);
        surface.DrawPoint(C2DFloatPoint(3.3f, 1.6f));
        surface.SetColor({255, 220, 40});
        surface.DrawPolyline(std::span<const C2DFloatPoint>(CreateDenseNoise(area.GetSize(), 200, 0.2f)));
        return CPicture::Of(surface.GetHDC(), area);
    };
    CCanvas canvas(area.GetSize());
    CDDBOffscreen offscreen(area.GetSize());
    EXPECT_EQ(draw(*offscreen.CreateDrawSurface()), draw(*canvas));
}

TEST(Rasteriser, ADetachedSurfaceLeavesTheMemoryAlone)
{
    CDIBBitmap bitmap({4, 4});
    const auto surface = CreateBitmapDrawSurface(bitmap);
    const DeviceContext context(surface->DetachHDC());
    surface->DrawLine(C2DPoint(0, 0), C2DPoint(3, 3));
    surface->DrawLine(C2DFloatPoint(0, 0), C2DFloatPoint(3, 3));
    surface->StretchImage(*CPicture({1, 1}, red).CreateImage(), {0, 0, 4, 4});
    EXPECT_EQ(CPicture::Of(bitmap), CPicture({4, 4}));
}

} // namespace

} // namespace Nuvrel::Graphics
