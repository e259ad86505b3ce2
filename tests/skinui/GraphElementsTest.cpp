/*
 * Checks the plot, grid and scale elements of the skin language by loading small skins over known
 * objects and reading back sizes, warnings, published properties and pixels. The fixture puts a
 * rising curve, a surface and a range of 0 to 1 into the model before a test starts, and the skins
 * refer to them by id. Tests that read an element's properties name them through Use before the
 * load and query them afterwards. A capture shows the skin loaded last, so drawing has to be
 * checked before the next load.
 */
#include "support/skinui/SkinFixture.h"
#include "support/widgets/PlotSources.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using Core::C2DSize;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Has no alpha byte, as the colours read back from a capture are compared without one.
constexpr ARGB red = 0xFF0000;

class GraphElementsTest : public CSkinFixture
{
protected:
    // Unloads the skin while range still exists. Members of this class are destroyed before those
    // of the base fixture, so unloading any later could leave a skin referring to a descriptor
    // that is gone.
    void TearDown() override { Unload(); }

    DataModel::Objects::CCaptureParam range{RealInfo(0, 1, 0)};

    void SetUp() override
    {
        // Used for both axes of an XY graph, this curve gives the points (t, t), a diagonal that
        // can be measured in a capture.
        Create<ICaptureCurve, CTestCurve>("rise", [](double x) { return x; });
        Create<ICaptureSurface, CTestSurface>("slope", [](double x, double) { return x; });
        ProvideWithInfo("range", range);
    }
};

TEST_F(GraphElementsTest, EveryPlotLoadsOverItsObjectAndFailsWithoutIt)
{
    const std::string param;
    const struct
    {
        const char* element;
        // The id to be spoiled must come first, since the loop below edits the text after the
        // first quote.
        const char* reference;
    } cases[] = {
        {"XY_CURVES_GRAPH", "x_curve_id='rise' y_curve_id='rise'"},
        {"SURFACE_COLORMAP_2DPLOT", "surface_id='slope'"},
        {"GRID", "x_param_info_id='range'"},
        {"CURVE_GRID", "curve_id='rise'"},
        {"RULER", "param_info_id='range'"},
        {"CURVE_XSCALE", "curve_id='rise'"},
        {"CURVE_YSCALE", "curve_id='rise'"},
        {"COLOR_SCALE", "param_info_id='range'"},
    };
    for (const auto& [element, reference] : cases)
    {
        const std::string open = std::string("<") + element + " width='30' height='20' ";
        ASSERT_TRUE(Load(param + open + reference + "/>")) << element;
        EXPECT_EQ(window.GetSize(), C2DSize(30, 20)) << element;
        EXPECT_THAT(GetWarnings(), IsEmpty()) << element;

        std::string wrong = reference;
        // Swaps the first letter of the first id for "nope_", so 'rise' becomes 'nope_ise' and
        // 'range' becomes 'nope_ange'. In the XY graph y_curve_id stays valid, which shows that
        // one bad reference of the two is enough to fail the load.
        wrong.replace(wrong.find('\'') + 1, 1, "nope_");
        EXPECT_FALSE(Load(param + open + wrong + "/>")) << element;
        EXPECT_THAT(GetErrors(), Contains(HasSubstr("Unknown identifier"))) << element;
    }
}

TEST_F(GraphElementsTest, AnXYGraphPublishesItsStyleCountAndPrefixedAxes)
{
    Use({"g.graph_style", "g.positions_count", "g.anti_alias", "g.x_curve.x_zoom", "g.x_curve.orientation"});
    const auto load = [this](const std::string& attributes) {
        return Load("<XY_CURVES_GRAPH id='g' x_curve_id='rise' y_curve_id='rise' width='40' height='40' " + attributes +
                    "/>");
    };
    // The zoom is given twice with different values: the x axis must publish the prefixed 2, not
    // the general 4.
    ASSERT_TRUE(load("graph_style='bargraph' x_zoom='4' x_curve.x_zoom='2'"));
    EXPECT_EQ(Value("g.graph_style"), 0) << "only \"curve\" joins the points";
    // Neither positions_count nor anti_alias was given, so this value and the next are defaults.
    EXPECT_EQ(Value("g.positions_count"), 1024);
    EXPECT_EQ(Value("g.anti_alias"), 1);
    EXPECT_EQ(Value("g.x_curve.x_zoom"), 2);
    EXPECT_EQ(Value("g.x_curve.orientation"), 0);

    // With anti-aliasing off the line is drawn in pure red. Blended pixels would not match the
    // exact colour searched for below.
    ASSERT_TRUE(load("graph_style='curve' positions_count='16' anti_alias='false' color='#FF0000'"));
    EXPECT_EQ(Value("g.graph_style"), 1);
    EXPECT_EQ(Value("g.positions_count"), 16);
    const Core::C2DRectangle drawn = Capture().FindColor(red);
    // The box around the red pixels may fall short of the 40-pixel graph by 4 in each direction. A
    // flat or an upright line would fail one of the two checks.
    EXPECT_GE(drawn.width, 36) << "the diagonal of two rising curves";
    EXPECT_GE(drawn.height, 36);
}

TEST_F(GraphElementsTest, EachPlotPublishesThePropertiesOfItsAxesAndItsGraphicsAndNoOthers)
{
    // The order counts: the names found below keep it, so the published lists must follow it too,
    // for example graph_style before positions_count.
    const char* const words[] = {
        "x_extra_pixels",  "y_extra_pixels", "anti_alias", "graph_style", "positions_count",     "zoom",
        "x_zoom",          "y_zoom",         "z_zoom",     "orientation", "x_curve.orientation", "x_curve.x_zoom",
        "y_curve.y_offset"};
    std::vector<std::string> names;
    for (const char* const word : words)
        names.push_back(std::string("e.") + word);
    // The vector is complete before pointers into its strings are handed out. A later push_back
    // could move the strings and invalidate those pointers.
    for (const std::string& name : names)
        Use({name.c_str()});

    const struct
    {
        // Holds the tag together with the reference it needs. The loop adds the opening bracket in
        // front and the common id and size behind.
        const char* element;
        std::vector<std::string> published;
    } cases[] = {
        {"CURVE_GRAPH curve_id='rise'",
         {"e.x_extra_pixels", "e.y_extra_pixels", "e.anti_alias", "e.x_zoom", "e.y_zoom", "e.orientation"}},
        {"XY_CURVES_GRAPH x_curve_id='rise' y_curve_id='rise'",
         {"e.x_extra_pixels", "e.y_extra_pixels", "e.anti_alias", "e.graph_style", "e.positions_count",
          "e.x_curve.orientation", "e.x_curve.x_zoom", "e.y_curve.y_offset"}},
        {"SURFACE_COLORMAP_2DPLOT surface_id='slope'",
         {"e.x_extra_pixels", "e.y_extra_pixels", "e.x_zoom", "e.y_zoom", "e.z_zoom"}},
        {"GRID x_param_info_id='range'", {"e.x_extra_pixels", "e.y_extra_pixels", "e.x_zoom"}},
        {"CURVE_GRID curve_id='rise'",
         {"e.x_extra_pixels", "e.y_extra_pixels", "e.x_zoom", "e.y_zoom", "e.orientation"}},
        {"RULER param_info_id='range'", {"e.positions_count", "e.zoom"}},
        {"CURVE_XSCALE curve_id='rise'", {"e.x_zoom", "e.y_zoom", "e.orientation"}},
        {"CURVE_YSCALE curve_id='rise'", {"e.x_zoom", "e.y_zoom", "e.orientation"}},
        {"COLOR_SCALE param_info_id='range'", {"e.positions_count", "e.zoom"}},
    };
    for (const auto& [element, published] : cases)
    {
        ASSERT_TRUE(Load(std::string("<") + element + " id='e' width='30' height='20'/>")) << element;
        std::vector<std::string> found;
        std::ranges::copy_if(names, std::back_inserter(found),
                             [this](const std::string& name) { return Has(name.c_str()); });
        // Compares whole lists, so a property too many fails just as a missing one does.
        EXPECT_EQ(found, published) << element;
    }
}

TEST_F(GraphElementsTest, PlotPropertiesAreDescribedAsTheSkinLanguageSays)
{
    Use({"g.*", "xy.*"});
    // x_max_zoom is what gives g.x_zoom the upper bound of 4 expected below.
    ASSERT_TRUE(Load("<ROW><CURVE_GRAPH id='g' curve_id='rise' x_max_zoom='4' width='30' height='20'/>"
                     "<XY_CURVES_GRAPH id='xy' x_curve_id='rise' y_curve_id='rise' width='30' height='20'/></ROW>"));
    // Puts a descriptor into one line, such as "boolean 0..1 writable Off/On", so that one
    // comparison covers its type, range, access and texts.
    const auto describe = [this](const char* id) {
        const DataModel::Objects::IConstParamInfo& info = Get<IConstCaptureParam>(id).GetInfo();
        // The const interface used above also finds read-only parameters. One counts as writable
        // if FindParam returns it as well.
        const bool writable = GetModel().GetObjects().FindParam(id, false) != nullptr;
        // Indexed by the value of EParamType, so the order here must stay that of the enumeration.
        constexpr const char* types[] = {"boolean", "integer", "real"};
        std::ostringstream text;
        // Ten digits are enough for 2147483647, which a floating-point value at the default
        // precision would show as 2.14748e+09. A descriptor whose name differs from its id gets an
        // extra prefix and so fails the comparison.
        text << std::setprecision(10) << (info.GetName() == std::string(id) ? "" : "named otherwise, ")
             << types[static_cast<int>(info.GetType())] << " " << info.GetMin() << ".." << info.GetMax()
             << (writable ? " writable" : " read-only");
        // The texts of 0 and 1 are added where these are the last values of a whole-number range.
        // A real parameter or a range up to 2147483647 has no such pair to show.
        if (info.GetType() != DataModel::Objects::EParamType::Real && info.GetMax() == 1)
            text << " " << info.GetValueToText().ValueToText(0).GetCString() << "/"
                 << info.GetValueToText().ValueToText(1).GetCString();
        return text.str();
    };
    const std::pair<const char*, const char*> cases[] = {
        {"g.x_extra_pixels", "integer 0..2147483647 read-only"},
        {"g.y_extra_pixels", "integer 0..2147483647 read-only"},
        {"g.anti_alias", "boolean 0..1 writable Off/On"},
        {"g.orientation", "boolean 0..1 writable horizontal/vertical"},
        {"g.x_zoom", "real 1..4 writable"},
        {"g.y_offset", "real 0..1 writable"},
        {"g.x_positions_count", "integer 0..1 writable 0.00/1.00"},
        {"xy.graph_style", "integer 0..1 writable Dots/Curve"},
        {"xy.positions_count", "integer 0..2147483647 writable"},
        {"xy.anti_alias", "boolean 0..1 writable Off/On"},
        {"xy.x_curve.orientation", "boolean 0..1 writable horizontal/vertical"},
        {"xy.y_extra_pixels", "integer 0..2147483647 read-only"},
    };
    for (const auto& [id, description] : cases)
        EXPECT_EQ(describe(id), description) << id;
}

TEST_F(GraphElementsTest, AGridDrawsOnlyTheLinesOfTheAxesItIsGiven)
{
    // Lines and origin share one colour, so a single count covers both.
    ASSERT_TRUE(Load("<GRID x_param_info_id='range' x_positions_count='5' color='#FF0000' "
                     "origin_color='#FF0000' width='41' height='20'/>"));
    const CPicture picture = Capture();
    int lines = 0;
    for (int x = 0; x < 41; ++x)
    {
        // A vertical line fills all 20 rows of its column. A count in between would come from a
        // horizontal or a broken line.
        const int inColumn = picture.Crop({Core::C2DPoint(x, 0), C2DSize(1, 20)}).CountColor(red);
        EXPECT_TRUE(inColumn == 0 || inColumn == 20) << "column " << x << " is a whole line or none";
        lines += inColumn == 20;
    }
    EXPECT_GE(lines, 2);

    // A grid without an axis still loads and only warns, unlike one whose reference names an
    // unknown object.
    ASSERT_TRUE(Load("<GRID width='10' height='10'/>"));
    EXPECT_THAT(GetWarnings(), testing::ElementsAre("GRID, not connected to any parameter information (x or y)"));
    EXPECT_EQ(Capture().CountColor(red), 0);
}

TEST_F(GraphElementsTest, ScalesTakeTheirHeightFromTheirLabelsAndTheirColoursFromTheRange)
{
    ASSERT_TRUE(Load("<RULER param_info_id='range' width='60'/>"));
    EXPECT_EQ(window.GetSize().width, 60);
    EXPECT_GT(window.GetSize().height, 4) << "as high as a line of text";

    ASSERT_TRUE(Load("<RULER param_info_id='range' value_format='.2%n' width='60'/>")) << "a bad format is no failure";
    EXPECT_THAT(GetWarnings(), testing::ElementsAre("RULER, '.2%n' : Invalid value format. Using default."));

    ASSERT_TRUE(Load("<COLOR_SCALE param_info_id='range' low_color='#FF0000' "
                     "high_color='#0000FF' width='50' height='4'/>"));
    const CPicture picture = Capture();
    // The first and the last of the 50 columns must hold the exact end colours, with no blending
    // left at either end.
    EXPECT_EQ(picture.ColorAt(0, 2), red);
    EXPECT_EQ(picture.ColorAt(49, 2), 0x0000FFu);
}

TEST_F(GraphElementsTest, AScaleOverAParameterOrACurveAxisNamesItsDescriptor)
{
    // The plug-in's objects come into the model as any lent object does.
    Create<ICaptureParam, DataModel::Objects::CCaptureParam>("dsp.input4", RealInfo(-60, 0, 0));
    Create<ICaptureCurve, CTestCurve>("dsp.output_curve0", [](double x) { return x; });

    // Loads the same skin apart from the descriptor's id, so two captures differ only through what
    // the ruler shows. The gain parameter is declared even when the ruler refers to something
    // else.
    const auto ruler = [this](const std::string& info) {
        EXPECT_TRUE(Load("<PARAM id='gain' min='-60' max='0'/><RULER param_info_id='" + info +
                             "' width='200' text_color='#FF0000'/>",
                         "background_color='#FFFFFF'"))
            << info;
        EXPECT_THAT(GetWarnings(), IsEmpty()) << info;
        return Capture();
    };
    const CPicture unit = ruler("range");
    const CPicture gain = ruler("gain.info");
    EXPECT_NE(gain, unit) << "the labels of -60..0 are not those of 0..1";
    // Both ranges are -60..0, so the pictures must match pixel for pixel although one parameter
    // belongs to the skin and the other to the model.
    EXPECT_EQ(ruler("dsp.input4.info"), gain);
    // The pictures of the two curve axes are not compared. The checks inside the helper, a load
    // without warnings, are the test here.
    ruler("dsp.output_curve0.x_info");
    ruler("rise.y_info");

    // The id exists, so the load fails for its type and not as an unknown identifier.
    EXPECT_FALSE(Load("<PARAM id='gain'/><RULER param_info_id='gain' width='20'/>")) << "a parameter is no descriptor";
    EXPECT_THAT(GetErrors(), Contains(HasSubstr("wrong object type")));
}

TEST_F(GraphElementsTest, AScaleAsksOnlyForTheDescriptorOfTheObjectThatAHostExposes)
{
    // A host reads what the skin uses, and exposes only that, as the plug-in does with its objects.
    const Core::CCharString path =
        folder.Write("scales.xml", "<SKIN><COLUMN><RULER param_info_id='dsp.input4.info' width='40'/>"
                                   "<RULER param_info_id='dsp.output_curve0.x_info' width='40'/></COLUMN></SKIN>");
    // Runs before the two objects are in the model, so the usage comes from the document alone.
    const ISkinModelExposure* const used = window.PreParse(path.GetCString());
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->GetParamUsage("dsp.input4"), Usage::Info);
    EXPECT_EQ(used->GetCurveUsage("dsp.output_curve0"), Usage::Info);

    DataModel::Objects::CCaptureParam input{RealInfo(-60, 0, 0)};
    CTestCurve curve([](double x) { return x; });
    // The usage decides what the model gives out. With Usage::Info the descriptor can be reached
    // while the parameter itself cannot, as the next check shows.
    GetModel().Add<ICaptureParam>("dsp.input4", input, used->GetParamUsage("dsp.input4"));
    GetModel().Add<ICaptureCurve>("dsp.output_curve0", curve, used->GetCurveUsage("dsp.output_curve0"));
    EXPECT_FALSE(Has("dsp.input4")) << "the skin names only the descriptor";
    ASSERT_TRUE(window.Load(&host.GetWidget(), path.GetCString(), true));
    // input and curve are locals and end with this body, before TearDown runs, so the skin has to
    // let go of them here.
    Unload();
}

} // namespace
} // namespace Nuvrel::AppEngine
