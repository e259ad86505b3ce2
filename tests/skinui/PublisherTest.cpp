/*
 * Reads attributes from elements and checks the parameters that come of it, each named by the
 * element's identifier, a dot and the property. The names in use are settled before the reading,
 * since they decide which parameters are made. From then on widget and parameter are two ends of
 * one value: a write goes through to the widget, and a change of the widget raises the parameter's
 * event. The last case loads a whole skin instead and holds its published names against tables.
 */
#include "skinui/properties/Publisher.h"

#include "datamodel/capture/CaptureParam.h"
#include "skinui/attributes/ControlAttributes.h"
#include "skinui/attributes/LayoutAttributes.h"
#include "skinui/attributes/WidgetAttributes.h"
#include "skinui/properties/ViewProperties.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/foundation/AllocationCounter.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/Probes.h"
#include "support/skinui/ElementFixture.h"

#include <gmock/gmock.h>

#include <iomanip>
#include <map>
#include <set>
#include <sstream>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace DataModel::Objects;
using namespace GUI::OpenGL;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class PublisherTest : public CElementFixture
{
protected:
    CLightProbe& MakeWidget() { return Make<CLightProbe>(Core::C2DRectangle({0, 0}, Core::C2DSize(8, 8))); }
    const IConstParamInfo& Info(const char* id) { return Get<IConstCaptureParam>(id).GetInfo(); }
    std::string Show(const char* id, double value) { return Info(id).GetValueToText().ValueToText(value).GetCString(); }
};

TEST_F(PublisherTest, MakesOnlyWhatTheSkinNames)
{
    // Naming b.opacity.max makes that companion without b.opacity itself, and c gets nothing
    // because no name asks for it.
    Use({"a.opacity", "b.opacity.max", ".opacity"});
    for (const char* const id : {"a", "b", "c", ""})
        ReadLightWidgetAttributes(Element({{"id", id}}), MakeWidget());
    ReadLightWidgetAttributes(Element(), MakeWidget());

    EXPECT_THAT(ListObjects(), ElementsAre("a.opacity", "b.opacity.max"));
    EXPECT_EQ(Value("b.opacity.max"), 1);
}

TEST_F(PublisherTest, APropertyFollowsItsWidgetWithoutAllocatingUntilTheSkinIsDisconnected)
{
    Use({"a.opacity"});
    CLightProbe& widget = MakeWidget();
    ReadLightWidgetAttributes(Element({{"id", "a"}, {"opacity", "0.75"}}), widget);
    ICaptureParam& opacity = Get<ICaptureParam>("a.opacity");
    const CEventCounter changes(opacity.GetValueChangedEventProvider());

    // Counts up to the call of GetCount. The results go into locals first, because an assertion in
    // between might allocate by itself. The values are binary fractions, so they survive the trip
    // through float exactly.
    const CAllocationCounter allocations;
    opacity.SetValue(0.5);
    const float written = widget.GetOpacity();
    widget.SetOpacity(0.25f);
    const double read = opacity.GetValue();
    EXPECT_EQ(allocations.GetCount(), 0);
    EXPECT_EQ(written, 0.5f);
    EXPECT_EQ(read, 0.25);
    // One event for the write to the parameter and one for the change made at the widget.
    EXPECT_EQ(changes.GetCount(), 2);

    // The parameter can still be used but has lost its widget: the write of 0 reaches nothing, and
    // reading gives 0.75, the opacity that the element was read with.
    Disconnect();
    opacity.SetValue(0);
    EXPECT_EQ(widget.GetOpacity(), 0.25f);
    EXPECT_EQ(opacity.GetValue(), 0.75);
}

TEST_F(PublisherTest, ANameThatIsTakenFailsTheElementAndEndsItsGroup)
{
    Use({"a.focus", "a.opacity", "b.enabled"});
    Add<ICaptureParam, CCaptureParam>("a.focus", RealInfo(0, 10, 7));
    Add<ICaptureParam, CCaptureParam>("b.enabled", RealInfo());

    // The clash on a.focus stops the group before a.opacity is made, and the parameter that was
    // there first keeps its value of 7.
    const CElement refused = Element({{"id", "a"}});
    ReadLightWidgetAttributes(refused, MakeWidget());
    EXPECT_FALSE(refused.Succeeded());
    EXPECT_EQ(Value("a.focus"), 7);
    EXPECT_FALSE(Has("a.opacity"));
    EXPECT_THAT(GetBuildErrors(),
                ElementsAre("'a.focus' : this object identifier already exists, use another identifier."));

    // A clash on enabled is tolerated, unlike the one on focus: the element still succeeds.
    const CElement pardoned = Element({{"id", "b"}});
    ReadLightWidgetAttributes(pardoned, MakeWidget());
    EXPECT_TRUE(pardoned.Succeeded());
}

// Each part of a descriptor has its own source. The attributes set the range of h_margin, while
// v_margin keeps the table's minimum of -100. The default of h_margin is the 3 that the cell was
// made with, whereas h_offset='5' sets the current value and leaves the default at 0.
TEST_F(PublisherTest, DescriptorsTakeTheirTitleRangeTextsAndDefaultFromTheTable)
{
    Use({"*"});
    const CElement element = Element({{"id", "p"}, {"min_h_margin", "0"}, {"max_h_margin", "20"}, {"h_offset", "5"}});
    ReadGroupLayoutAttributes(element, Make<Layout::CGroupLayoutCell>(0, 0, 3, 0));
    CPublisher(element).PublishReadOnly(Property::DrawStyle, element, [](const CElement&) { return 2; });

    EXPECT_STREQ(Info("p.h_margin").GetName(), "H Margin");
    EXPECT_EQ(Info("p.h_margin").GetType(), EParamType::Integer);
    EXPECT_EQ(Value("p.h_margin.min"), 0);
    EXPECT_EQ(Value("p.h_margin.max"), 20);
    EXPECT_EQ(Value("p.h_margin.default"), 3);
    EXPECT_EQ(Value("p.v_margin.min"), -100);
    EXPECT_EQ(Value("p.h_offset"), 5);
    EXPECT_EQ(Value("p.h_offset.default"), 0);
    EXPECT_EQ(Show("p.h_margin", 12), "12");
    EXPECT_EQ(Show("p.layout_type", 2), "stack");

    // Without a title of its own, the property is named by its full identifier.
    EXPECT_STREQ(Info("p.draw_style").GetName(), "p.draw_style");
    EXPECT_EQ(Show("p.draw_style", 1), "wireframe");
}

TEST_F(PublisherTest, PushedCanBeWatchedButNotWritten)
{
    Use({"b.pushed"});
    auto& state = Make<DataModel::GUIWidgets::CPushableWidgetState>(MakeWidget());
    PublishPushedState(Element({{"id", "b"}}), state);
    const CEventCounter changes(Get<IConstCaptureParam>("b.pushed").GetValueChangedEventProvider());

    state.SetPushed(true);
    EXPECT_EQ(Value("b.pushed"), 1);
    EXPECT_EQ(changes.GetCount(), 1);
    EXPECT_EQ(GetModel().GetObjects().FindParam("b.pushed", false), nullptr);
}

TEST_F(PublisherTest, ExtraPixelsFollowTheZoomAndTheSizeOfAPlot)
{
    struct CPlot : DataModel::GUIWidgets::CZoomablePlotGraphics
    {
        explicit CPlot(const DataModel::Controls::CCurveViewer& viewer)
            : CZoomablePlotGraphics(viewer.GetXConfig(), viewer.GetYConfig())
        {
        }
        void Draw(Graphics::IDrawSurface&, const Graphics::ISimple2DRegion*) override {}
    };

    Use({"g.x_extra_pixels", "g.y_extra_pixels"});
    auto& viewer = Make<DataModel::Controls::CCurveViewer>(GetModel().GetCurveNotFound());
    CPlot& plot = Make<CPlot>(viewer);
    PublishExtraPixels(Element({{"id", "g"}}), plot);
    const CEventCounter changes(Get<IConstCaptureParam>("g.y_extra_pixels").GetValueChangedEventProvider());

    // The extra pixels are what the zoomed plot has beyond its widget, (zoom - 1) * size: (3 - 1)
    // * 100 = 200 and (2 - 1) * 40 = 40. The size is set last, so the values have to follow it as
    // well as the zoom.
    viewer.GetXConfig().SetZoom(3);
    viewer.GetYConfig().SetZoom(2);
    plot.SetSize({100, 40});
    EXPECT_EQ(Value("g.x_extra_pixels"), 200);
    EXPECT_EQ(Value("g.y_extra_pixels"), 40);
    EXPECT_GT(changes.GetCount(), 0);
}

TEST_F(PublisherTest, A3DViewPublishesItsCameraAxisByAxis)
{
    Use({"v.*"});
    auto& view = Make<COpenGLWidget>();
    Publish3DViewProperties(Element({{"id", "v"}}), view);

    Set("v.y_ratio", 0.5);
    Set("v.transform.rz", 90);
    Set("v.transform.tx", 3);
    EXPECT_EQ(view.GetScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(view.GetRotationZ(), 90);
    EXPECT_EQ(view.GetTranslationX(), 3);

    // tx is 3 at this point, so the reset changes it. Its own recorder sees the value between
    // begin and end, while the skin sees a single gesture around the whole reset, however many
    // axes move.
    CCaptureRecorder property(Get<IConstCaptureParam>("v.transform.tx"));
    CCaptureRecorder skin;
    skin.WatchCapture(window.GetSkinUI());
    view.ResetCamera();
    EXPECT_EQ(property.Take(), "begin value end");
    EXPECT_EQ(skin.Take(), "begin end");

    // Vendor, renderer and version are strings of an OpenGL context, so they can be compared only
    // after the widget has been created.
    ASSERT_TRUE(view.CreateInWidget(host.GetWidget()));
    EXPECT_NE(Text("v.renderer"), "");
    EXPECT_EQ(Text("v.vendor"), view.GetVendor());
    EXPECT_EQ(Text("v.renderer"), view.GetRenderer());
    EXPECT_EQ(Text("v.version"), view.GetVersion());

    ASSERT_TRUE(handler.BuildWidgets());
    EXPECT_THAT(ListNames(GetModel().GetPersistentObjects()), IsEmpty());
}

TEST_F(PublisherTest, APersistentViewpointIsSavedAlthoughNothingNamesIt)
{
    const CElement element = Element({{"id", "v"}, {"persistent_viewpoint", "true"}});
    // Has to come before the publishing: it puts the six transform names in use, although this
    // case never calls Use. The ratios are not part of the viewpoint, so x_ratio is not made.
    RecordUsedViewpoint(element);
    Publish3DViewProperties(element, Make<COpenGLWidget>());
    ASSERT_TRUE(handler.BuildWidgets());

    EXPECT_THAT(ListNames(GetModel().GetPersistentObjects()),
                ElementsAre("v.transform.rx", "v.transform.ry", "v.transform.rz", "v.transform.tx", "v.transform.ty",
                            "v.transform.tz"));
    EXPECT_FALSE(Has("v.x_ratio"));
}

/// Every property that a skin of common elements publishes, against the table of the skin language.
class PublishedPropertiesTest : public CSkinFixture
{
protected:
    using Table = std::map<std::string, std::string>;

    /// Type, range, access, and the text of the highest value.
    std::string Describe(const char* id)
    {
        const IConstParamInfo& info = Get<IConstCaptureParam>(id).GetInfo();
        // Indexed by the numeric value of EParamType, so the order must match the enumeration's.
        constexpr const char* types[] = {"boolean", "integer", "real"};
        std::ostringstream text;
        // Ten digits let 2147483647 print in full; the stream's default of six would give
        // 2.14748e+09.
        text << std::setprecision(10) << types[static_cast<int>(info.GetType())] << " " << info.GetMin() << ".."
             << info.GetMax() << (GetModel().GetObjects().FindParam(id, false) ? " writable " : " read-only ")
             << info.GetValueToText().ValueToText(info.GetMax()).GetCString();
        return text.str();
    }
};

TEST_F(PublishedPropertiesTest, EachIsDescribedAndWritableAsTheTableSays)
{
    const Table common = {
        {"mouse_over", "boolean 0..1 read-only 1.00"},
        {"focus", "boolean 0..1 writable 1.00"},
        {"opacity", "real 0..1 writable 1.00"},
        {"enabled", "boolean 0..1 writable enabled"},
        {"visible", "boolean 0..1 writable Show"},
        {"layout_type", "integer 0..2 writable stack"},
        {"spacing", "integer -100..100 writable 100"},
        {"h_margin", "integer -100..100 writable 100"},
        {"v_margin", "integer -100..100 writable 100"},
        {"internal_h_align", "integer 0..2 writable right"},
        {"internal_v_align", "integer 0..2 writable bottom"},
        {"display", "boolean 0..1 writable true"},
        {"width", "integer 0..2147483647 writable 2147483647"},
        {"height", "integer 0..2147483647 writable 2147483647"},
        {"h_position", "integer 0..2147483647 read-only 2147483647"},
        {"v_position", "integer 0..2147483647 read-only 2147483647"},
        {"h_offset", "integer 0..2147483647 writable 2147483647"},
        {"v_offset", "integer 0..2147483647 writable 2147483647"},
        {"h_align", "integer 0..2 writable right"},
        {"v_align", "integer 0..2 writable bottom"},
        {"flex", "real 0..100 writable 100"},
        {"positions_count", "integer 0..1 writable 1.00"},
        {"zoom", "real 1..10 writable 10.00"},
        {"offset", "real 0..1 writable 1.00"},
        {"reverse", "boolean 0..1 writable reverse"},
    };
    // Goes before the common table for its element, as with value, which is writable on the knob
    // and read-only on the meter. An entry here must turn up on that very element, while a common
    // one may turn up on any.
    const std::map<std::string, Table> own = {
        {"window", {{"opacity", "real 0..1 writable 1.00"}, {"loaded", "boolean 0..1 read-only Loaded"}}},
        {"graph",
         {{"orientation", "boolean 0..1 writable vertical"},
          {"anti_alias", "boolean 0..1 writable On"},
          {"x_extra_pixels", "integer 0..2147483647 read-only 2147483647.00"},
          {"y_extra_pixels", "integer 0..2147483647 read-only 2147483647.00"}}},
        {"knob", {{"value", "integer 0..1 writable 1.00"}, {"pushed", "boolean 0..1 read-only down"}}},
        {"meter", {{"value", "real 0..1 read-only 1.00"}}},
        {"button",
         {{"value", "integer 0..1 writable 1.00"},
          {"pushed", "boolean 0..1 read-only down"},
          {"loop", "boolean 0..1 writable true"}}},
    };

    Use({"*"});
    ASSERT_TRUE(
        Load("<PARAM id='p'/><CURVE id='c'/><ROW id='row'><CURVE_GRAPH id='graph' curve_id='c' width='20' height='8'/>"
             "<IMAGE_PARAM_KNOB id='knob' param_id='p' width='8' height='8'/>"
             "<IMAGE_PARAM_METER id='meter' param_id='p' width='8' height='8'/>"
             "<IMAGE_PARAM_BUTTON id='button' param_id='p' width='8' height='8'/></ROW>"));

    // Starts with everything the tables promise: common entries as bare words, own ones with their
    // element in front. What is left after the loop was not published.
    std::set<std::string> unseen;
    for (const auto& [word, description] : common)
        unseen.insert(word);
    for (const auto& [id, table] : own)
    {
        for (const auto& [word, description] : table)
            unseen.insert(id + "." + word);
    }
    for (const std::string& name : ListNames(GetModel().GetObjects()))
    {
        // The first dot ends the owner. Without a dot, find gives npos and substr takes the whole
        // name, so the parameter p counts as its own owner and is passed over below.
        const std::size_t dot = name.find('.');
        const auto owner = own.find(name.substr(0, dot));
        // The row has no table of its own and is held to the common one. Companions such as .min
        // and .max belong to another property and are left out.
        if ((owner == own.end() && name.substr(0, dot) != "row") || name.ends_with(".info") ||
            name.ends_with(".default") || name.ends_with(".min") || name.ends_with(".max"))
        {
            continue;
        }
        std::string word = name.substr(dot + 1);
        const Table* table = owner != own.end() && owner->second.contains(word) ? &owner->second : &common;
        // An axis prefix is dropped only if the full word is unknown: x_zoom would be looked up as
        // zoom, whereas x_extra_pixels is found in the graph's table and stays whole.
        if (!table->contains(word) && (word.starts_with("x_") || word.starts_with("y_")))
            word.erase(0, 2);
        unseen.erase(table == &common ? word : name);
        // A property in neither table fails here under its name, so a newly published one has to
        // be entered above.
        EXPECT_EQ(Describe(name.c_str()), table->contains(word) ? table->at(word) : "in no table") << name;
    }
    EXPECT_THAT(unseen, IsEmpty());
}

} // namespace
} // namespace Nuvrel::AppEngine
