#include "SkinEngine/elements/ModelElements.h"
#include "SkinEngine/elements/ModelVocabulary.h"
#include "SkinEngine/parser/ReservedNames.h"
#include "datamodel/actions/Action.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "skinui/factory/SkinElement.h"
#include "skinui/factory/SkinRootElement.h"
#include "support/datamodel/ParamInfos.h"
#include "support/graphics/PictureFiles.h"
#include "support/skinui/SkinFixture.h"
#include "support/widgets/PlotSources.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ranges>
#include <regex>
#include <set>
#include <sstream>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using Core::C2DRectangle;
using Core::C2DSize;
using DataModel::Objects::CCaptureParam;
using DataModel::Objects::CCaptureString;
using DataModel::Objects::CParamInfo;
using DataModel::Objects::EParamType;
using testing::IsEmpty;

/// The examples of the skin authors' guide, which the build copies beside the program. Each file at the top of the
/// folder is a skin; the folders inside hold what they include.
std::filesystem::path GetExamplesFolder()
{
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path() / "docs" / "skins";
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Every element that the skin language knows, for the skin section and for the model.
std::set<std::string> ListKnownElements()
{
    namespace Reserved = ReservedNames;
    namespace Model = ModelVocabulary::Element;
    std::set<std::string> names{SkinRootName,       Model::Model,
                                Model::Collection,  Model::ForEach,
                                Reserved::Include,  Reserved::IncludeOnce,
                                Reserved::Define,   Reserved::Undefine,
                                Reserved::Template, Reserved::TemplateInnerContent,
                                Reserved::Variable, Reserved::LocalVariable,
                                Reserved::Repeat,   Reserved::Script};
    for (const CSkinElement& element : GetSkinElementFamilies() | std::views::join)
        names.insert(element.name);
    for (const auto family : {GetObjectElements(), GetLinkElements(), GetActionElements(), GetIdListElements()})
    {
        for (const CModelElement& element : family)
            names.insert(element.name);
    }
    return names;
}

/// The element names that a document defines, or templates that it records.
std::set<std::string> ListDefinedElements(const std::string& document)
{
    std::set<std::string> defined;
    const std::regex definition(R"(<([A-Za-z_][\w.]*)\b[^>]*\bbase_type=)");
    const std::regex templateName(R"(<TEMPLATE\b[^>]*\bid=["']([^"']+)["'])");
    for (const std::regex& pattern : {definition, templateName})
    {
        for (std::sregex_iterator match(document.begin(), document.end(), pattern), end; match != end; ++match)
            defined.insert((*match)[1]);
    }
    return defined;
}

/// The elements of a document that are not `known`, in the order of their first use. The parser passes over such
/// elements without a word, which would hide a misspelt name.
std::vector<std::string> FindUnknownElements(const std::string& document, const std::set<std::string>& known,
                                             bool skipRoot)
{
    std::vector<std::string> unknown;
    const std::regex start(R"(<([A-Za-z_][\w.]*))");
    std::sregex_iterator match(document.begin(), document.end(), start);
    if (skipRoot && match != std::sregex_iterator())
        ++match;
    for (; match != std::sregex_iterator(); ++match)
    {
        const std::string name = (*match)[1];
        if (!known.contains(name) && std::ranges::find(unknown, name) == unknown.end())
            unknown.push_back(name);
    }
    return unknown;
}

/// The colours that the zoom example gives its background and its grid.
constexpr ARGB zoomBackground = 0x101418;
constexpr ARGB gridMajor = 0x2A323B;
constexpr ARGB gridSubdivision = 0x1A2027;
constexpr ARGB gridOrigin = 0x46525E;

/// The columns (or rows) of a picture that show a colour over at least half their length: the lines of a grid,
/// which the lines across them cut.
std::vector<int> FindLines(const CPicture& picture, ARGB color, bool columns)
{
    const C2DSize size = picture.GetSize();
    const int count = columns ? size.width : size.height;
    const int length = columns ? size.height : size.width;
    std::vector<int> lines;
    for (int line = 0; line < count; ++line)
    {
        int shown = 0;
        for (int along = 0; along < length; ++along)
            shown += (columns ? picture.ColorAt(line, along) : picture.ColorAt(along, line)) == color;
        if (2 * shown >= length)
            lines.push_back(line);
    }
    return lines;
}

/// The labels of a scale, along x or along y: runs of columns (or rows) that hold anything but the background, where a
/// run ends at `gap` empty ones. Each is given by its first and last column (or row).
std::vector<std::pair<int, int>> FindLabels(const CPicture& scale, bool alongX, int gap)
{
    const C2DSize size = scale.GetSize();
    const int count = alongX ? size.width : size.height;
    const int length = alongX ? size.height : size.width;
    std::vector<std::pair<int, int>> runs;
    for (int line = 0; line < count; ++line)
    {
        bool inked = false;
        for (int along = 0; along < length && !inked; ++along)
            inked = (alongX ? scale.ColorAt(line, along) : scale.ColorAt(along, line)) != zoomBackground;
        if (!inked)
            continue;
        if (runs.empty() || line - runs.back().second > gap)
            runs.emplace_back(line, line);
        runs.back().second = line;
    }
    return runs;
}

/// Whether the labels of a horizontal scale all look different, which says that their texts differ without reading
/// them.
bool AreAllDifferent(const CPicture& scale, const std::vector<std::pair<int, int>>& labels)
{
    std::vector<CPicture> pictures;
    for (const auto& [first, last] : labels)
        pictures.push_back(scale.Crop({first, 0, last - first + 1, scale.GetSize().height}));
    for (std::size_t one = 0; one < pictures.size(); ++one)
    {
        for (std::size_t other = one + 1; other < pictures.size(); ++other)
        {
            if (pictures[one] == pictures[other])
                return false;
        }
    }
    return true;
}

/// The pixels `first`, `first - step`, … that are not below 0, from the lowest up.
std::vector<int> CountDown(int first, int step)
{
    std::vector<int> pixels;
    for (int pixel = first; pixel >= 0; pixel -= step)
        pixels.push_back(pixel);
    std::ranges::reverse(pixels);
    return pixels;
}

/// A skin window that offers the names an installed plug-in gives its skins, with the plug-in's ranges, so that the
/// examples meet what they would meet in the editor.
class DocumentedSkinsTest : public CSkinFixture
{
protected:
    DocumentedSkinsTest()
    {
        const auto param = [this](const char* id, CParamInfo info) {
            Create<ICaptureParam, CCaptureParam>(id, std::move(info));
        };
        param("dsp.input0", CParamInfo(EParamType::Boolean, 0, 1, 0, "Bypass"));
        param("dsp.input1", CParamInfo(EParamType::Boolean, 0, 1, 0, "Stereo Mode"));
        param("dsp.input2", CParamInfo(EParamType::Integer, 0, 2, 0, "View Mode"));
        param("dsp.input3", CParamInfo(EParamType::Integer, 0, 1, 0, "Sync"));
        param("dsp.input4", CParamInfo(EParamType::Real, 0, 300, 0, "Delay", "ms"));
        param("dsp.input5", CParamInfo(EParamType::Real, -1, 1, 0, "Trigger Value"));
        param("dsp.input6", CParamInfo(EParamType::Real, 0, 1, 0, "Trigger Direction"));
        sampleRate = &Create<IConstCaptureParam, CCaptureParam>(
            "dsp.sample_rate", CParamInfo(EParamType::Real, 0, 192000, 44100, "Sample Rate"));

        // A tone that swells from silence at the oldest sample to 0.8 at the newest, so that a picture tells which
        // part of the second a graph shows.
        const auto swell = [tone = Tone(440, 0.8)](double seconds) { return seconds * tone(seconds); };
        for (const char* id : {"dsp.output_curve0", "dsp.output_curve2"})
            Create<IConstCaptureCurve, CTestWaveform>(id, swell);
        for (const char* id : {"dsp.output_curve1", "dsp.output_curve3"})
        {
            Create<IConstCaptureCurve, CTestCurve>(
                id, [](double v) { return 1 - std::abs(v); }, RealInfo(-1, 1), RealInfo(0, 1));
        }
        Create<IConstCaptureString, CCaptureString>("current_preset.name", "Default");
        for (const char* id : {"OpenMenu", "OpenPresetsMenu", "NextPreset", "PreviousPreset", "Undo", "Redo"})
            Create<IConstAction, DataModel::Objects::CAction>(id);
    }

    /// Puts every file of the examples into the skin's folder, and returns their texts by their paths there.
    std::map<std::filesystem::path, std::string> CopyExamples() const
    {
        const std::filesystem::path examples = GetExamplesFolder();
        std::map<std::filesystem::path, std::string> documents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(examples))
        {
            if (!entry.is_regular_file())
                continue;
            const std::filesystem::path relative = entry.path().lexically_relative(examples);
            const std::string& text = documents[relative] = ReadFile(entry.path());
            folder.Write(relative.generic_string(), text);
        }
        return documents;
    }

    /// The zoom example, loaded at a span of time, with its grid's area in the window. The waveform can be hidden, so
    /// that nothing covers the grid.
    C2DRectangle LoadZoomExample(const std::string& document, double span, bool showWave = true)
    {
        Use({"wave.visible"});
        EXPECT_TRUE(LoadDocument(document));
        EXPECT_THAT(GetErrors(), IsEmpty());
        Set("span", span);
        Set("wave.visible", 0);
        const C2DRectangle grid = Capture().FindColor(gridOrigin);
        Set("wave.visible", showWave);
        return grid;
    }

    CCaptureParam* sampleRate = nullptr;
};

TEST(DocumentedSkinsNames, AnElementThatNothingKnowsIsFound)
{
    std::set<std::string> known{"SKIN", "ROW", "TEMPLATE", "DEFINE"};
    const std::string document = "<SKIN><DEFINE><WIDE base_type='ROW'/></DEFINE><TEMPLATE id='PAIR'><ROW/></TEMPLATE>"
                                 "<WIDE/><PAIR/><RWO/><ROW><RWO/></ROW></SKIN>";
    known.merge(ListDefinedElements(document));
    EXPECT_THAT(FindUnknownElements(document, known, false), testing::ElementsAre("RWO"));
    EXPECT_THAT(FindUnknownElements("<LIBRARY><ROW/></LIBRARY>", known, true), IsEmpty());
    EXPECT_THAT(FindUnknownElements("<LIBRARY><ROW/></LIBRARY>", known, false), testing::ElementsAre("LIBRARY"));
}

TEST_F(DocumentedSkinsTest, EveryExampleLoadsWithoutAMessage)
{
    std::map<std::filesystem::path, std::string> documents = CopyExamples();

    // What one file defines, another may use.
    std::set<std::string> known = ListKnownElements();
    for (const auto& [relative, text] : documents)
        known.merge(ListDefinedElements(text));

    std::vector<std::filesystem::path> skins;
    for (const auto& [relative, text] : documents)
    {
        if (relative.extension() != ".xml")
            continue;
        // An included file needs a root element of its own, which no handler knows.
        const bool included = !relative.parent_path().empty();
        EXPECT_THAT(FindUnknownElements(text, known, included), IsEmpty()) << relative.generic_string();
        if (!included)
            skins.push_back(relative);
    }
    ASSERT_THAT(skins, testing::Not(IsEmpty())) << "No example in " << GetExamplesFolder().string();

    for (const std::filesystem::path& skin : skins)
    {
        SCOPED_TRACE(skin.generic_string());
        EXPECT_TRUE(LoadDocument(documents[skin]));
        EXPECT_THAT(GetErrors(), IsEmpty());
        EXPECT_THAT(GetWarnings(), IsEmpty());
    }
}

/// The guide tells authors how to have a graph take every captured sample; this is the example that it points to.
TEST_F(DocumentedSkinsTest, TheWaveformsOfTheChannelsExampleTakeEverySampleAtAnyRate)
{
    std::map<std::filesystem::path, std::string> documents = CopyExamples();
    ASSERT_TRUE(LoadDocument(documents["channels.xml"]));
    for (const double rate : {44100.0, 8000.0, 192000.0})
    {
        sampleRate->SetValue(rate);
        EXPECT_EQ(Value("waveform_1.x_positions_count"), rate);
        EXPECT_EQ(Value("waveform_2.x_positions_count"), rate);
    }
}

/// The guide promises the lines of the grid at each zoom: 10 steps at each power of ten, and fewer, wider ones between,
/// counted from the newest sample at the right edge.
TEST_F(DocumentedSkinsTest, TheZoomExampleDrawsItsGridLinesAtTheStepsOfItsSpan)
{
    const std::string document = CopyExamples()["zoom.xml"];
    const struct
    {
        double span; // ms
        int step;    // pixels between major lines
    } cases[] = {{1000, 50}, {100, 50}, {50, 100}, {20, 250}, {10, 50}, {5, 100}, {2, 250}, {1, 50}};
    for (const auto& [span, step] : cases)
    {
        SCOPED_TRACE(testing::Message() << span << " ms");
        const C2DRectangle area = LoadZoomExample(document, span, false);
        ASSERT_EQ(area.GetSize(), C2DSize(501, 201));
        EXPECT_EQ(Value("grid.x_zoom"), 1000 / span);

        const CPicture grid = Capture().Crop(area);
        std::vector<int> majors = CountDown(500 - step, step);
        EXPECT_EQ(FindLines(grid, gridMajor, true), majors);
        EXPECT_EQ(FindLines(grid, gridOrigin, true), std::vector<int>{500});

        std::vector<int> subdivisions;
        for (const int pixel : CountDown(500, step / 5))
        {
            if ((500 - pixel) % step != 0)
                subdivisions.push_back(pixel);
        }
        EXPECT_EQ(FindLines(grid, gridSubdivision, true), subdivisions);

        EXPECT_EQ(FindLines(grid, gridMajor, false), (std::vector<int>{0, 50, 150, 200}));
        EXPECT_EQ(FindLines(grid, gridOrigin, false), std::vector<int>{100});
        EXPECT_EQ(FindLines(grid, gridSubdivision, false), (std::vector<int>{25, 75, 125, 175}));
    }
}

/// Each label of the scales stands at a line of the grid, and none runs into the next.
TEST_F(DocumentedSkinsTest, TheZoomExampleLabelsTheLinesOfItsGrid)
{
    const std::string document = CopyExamples()["zoom.xml"];
    for (const auto& [span, step] : {std::pair{100.0, 50}, {20.0, 250}, {1.0, 50}})
    {
        SCOPED_TRACE(testing::Message() << span << " ms");
        const C2DRectangle area = LoadZoomExample(document, span);
        ASSERT_EQ(area.GetSize(), C2DSize(501, 201));
        const CPicture picture = Capture();
        KeepPicture(picture, "zoom-example-" + std::to_string(static_cast<int>(span)) + "ms.png");

        // The time scale is below the grid and reaches 20 pixels past each end; the amplitude scale is at its left.
        const CPicture time = picture.Crop({area.x - 20, area.GetBottom(), 541, 18});
        std::vector<double> expected;
        for (const int line : CountDown(500, step))
            expected.push_back(line + 20);
        const std::vector<std::pair<int, int>> labels = FindLabels(time, true, 10);
        ASSERT_EQ(labels.size(), expected.size()) << testing::PrintToString(labels);
        for (std::size_t index = 0; index < labels.size(); ++index)
            EXPECT_NEAR((labels[index].first + labels[index].second) / 2.0, expected[index], 3) << "label " << index;
        EXPECT_TRUE(AreAllDifferent(time, labels)) << "enough decimals to tell the lines apart";

        const CPicture amplitude = picture.Crop({area.x - 34, area.y - 9, 30, 217});
        const std::vector<std::pair<int, int>> levels = FindLabels(amplitude, false, 3);
        ASSERT_EQ(levels.size(), 5u) << testing::PrintToString(levels);
        for (std::size_t index = 0; index < levels.size(); ++index)
        {
            EXPECT_NEAR((levels[index].first + levels[index].second) / 2.0, 9 + 50.0 * static_cast<double>(index), 2)
                << "level " << index;
        }
    }
}

/// Zoomed in, the waveform shows the end of the second, where the test tone is loud; without its offset it would show
/// the start, where it is nearly silent.
TEST_F(DocumentedSkinsTest, TheZoomedWaveformOfTheZoomExampleShowsTheNewestAudio)
{
    const std::string document = CopyExamples()["zoom.xml"];
    const auto traceHeight = [this](const std::string& skin) {
        const C2DRectangle area = LoadZoomExample(skin, 100);
        const C2DRectangle trace = Capture().Crop(area).Find([](ARGB color) {
            const int red = static_cast<int>((color >> 16) & 0xFF);
            const int blue = static_cast<int>(color & 0xFF);
            return blue - red > 0x40;
        });
        EXPECT_EQ(trace.width, area.width) << "the trace crosses the graph";
        return trace.height;
    };
    EXPECT_GT(traceHeight(document), 130) << "0.72 to 0.8 of the half height, both ways";

    const std::regex waveOffset(R"((<CURVE_GRAPH id="wave"[^>]*?) x_offset="1")");
    const std::string withoutOffset = std::regex_replace(document, waveOffset, "$1");
    ASSERT_NE(withoutOffset, document);
    EXPECT_LT(traceHeight(withoutOffset), 30) << "no more than 0.08 of the half height";
}

/// The meter example fills its bar from the picture of the filled track up to the value, and the slider's position runs
/// from 0 to 1 whatever the range of the delay.
TEST_F(DocumentedSkinsTest, TheMeterExampleFillsItsBarUpToTheValue)
{
    Use({"slider.visible"});
    ASSERT_TRUE(LoadDocument(CopyExamples()["meter.xml"]));
    Set("slider.visible", 0); // So that only the meter shows the filled track.
    constexpr ARGB filled = 0x4CA8FF;
    for (const auto& [delay, position] : {std::pair{0.0, 0.0}, {75.0, 0.25}, {225.0, 0.75}, {300.0, 1.0}})
    {
        SCOPED_TRACE(testing::Message() << delay << " ms");
        Set("dsp.input4", delay);
        EXPECT_EQ(Value("slider.value"), position);
        // The filled part is 200 pixels long at the top; its picture has an edge of one pixel all round.
        const int length = static_cast<int>(200 * position);
        const int inside = std::max(0, std::min(length, 199) - 1);
        EXPECT_EQ(Capture().CountColor(filled), inside * 10);
    }
}

/// The strips of the collection example are named after their items, and follow the count, within the room that the
/// skin gives itself: the editor keeps the size that it opened with.
TEST_F(DocumentedSkinsTest, TheStripsExampleMakesALevelForEachItemAsTheCountChanges)
{
    ASSERT_TRUE(LoadDocument(CopyExamples()["strips.xml"]));
    const auto levels = [this] {
        int count = 0;
        while (Has(("strip[" + std::to_string(count) + "].level").c_str()))
            ++count;
        return count;
    };
    constexpr ARGB disc = 0x2A3038; // Of the knob, whose pointer stands alike in every strip.
    EXPECT_EQ(levels(), 3);
    const CPicture three = Capture();
    Set("strip.count", 8);
    EXPECT_EQ(levels(), 8);
    const CPicture eight = Capture();
    EXPECT_EQ(eight.GetSize().width, three.GetSize().width);
    EXPECT_EQ(eight.GetSize().height, three.GetSize().height);
    EXPECT_GT(three.CountColor(disc), 0);
    EXPECT_EQ(eight.CountColor(disc) * 3, three.CountColor(disc) * 8) << "every knob of the largest count shows whole";
    Set("strip.count", 1);
    EXPECT_EQ(levels(), 1);
}

/// The texts of the zoom example: the span's own, and the rate's, which a link writes with "content".
TEST_F(DocumentedSkinsTest, TheZoomExampleWritesItsValuesAsTheGuideSays)
{
    ASSERT_TRUE(LoadDocument(CopyExamples()["zoom.xml"]));
    const DataModel::Objects::IParamValueToText& spanText = Get<IConstCaptureParam>("span").GetInfo().GetValueToText();
    const std::pair<double, const char*> spans[] = {
        {56.234, "56.2 ms"}, {1, "1 ms"}, {2.5, "2.5 ms"}, {333.33, "333 ms"}, {999.6, "1000 ms"}};
    for (const auto& [span, text] : spans)
        EXPECT_EQ(spanText.ValueToText(span).GetCString(), std::string(text)) << span;

    const std::pair<double, const char*> rates[] = {
        {44100, "44.1kHz"}, {48000, "48kHz"}, {8000, "8kHz"}, {192000, "192kHz"}, {22050, "22.1kHz"}};
    for (const auto& [rate, text] : rates)
    {
        sampleRate->SetValue(rate);
        EXPECT_EQ(Text("rate_text"), text) << rate;
    }

    // Without "content", the link writes the rate's own text, which the other attributes do not touch.
    ASSERT_TRUE(Load("<STRING id='plain'/><PARAM_TO_STRING_LINK from='dsp.sample_rate' to='plain' value_format='.1' "
                     "value_suffix='true' drop_trailing_zeros='true' significant_digits='1'/>"
                     "<TEXT string_id='plain'/>"));
    sampleRate->SetValue(44100);
    const Core::CCharString own = sampleRate->GetInfo().GetValueToText().ValueToText(44100);
    EXPECT_EQ(Text("plain"), own.GetCString() + std::string(" ")) << "the rate's own text, then its empty unit";
}

} // namespace
} // namespace Nuvrel::AppEngine
