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

    const CAllocationCounter allocations;
    opacity.SetValue(0.5);
    const float written = widget.GetOpacity();
    widget.SetOpacity(0.25f);
    const double read = opacity.GetValue();
    EXPECT_EQ(allocations.GetCount(), 0);
    EXPECT_EQ(written, 0.5f);
    EXPECT_EQ(read, 0.25);
    EXPECT_EQ(changes.GetCount(), 2);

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

    const CElement refused = Element({{"id", "a"}});
    ReadLightWidgetAttributes(refused, MakeWidget());
    EXPECT_FALSE(refused.Succeeded());
    EXPECT_EQ(Value("a.focus"), 7);
    EXPECT_FALSE(Has("a.opacity"));
    EXPECT_THAT(GetBuildErrors(),
                ElementsAre("'a.focus' : this object identifier already exists, use another identifier."));

    const CElement pardoned = Element({{"id", "b"}});
    ReadLightWidgetAttributes(pardoned, MakeWidget());
    EXPECT_TRUE(pardoned.Succeeded());
}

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

    CCaptureRecorder property(Get<IConstCaptureParam>("v.transform.tx"));
    CCaptureRecorder skin;
    skin.WatchCapture(window.GetSkinUI());
    view.ResetCamera();
    EXPECT_EQ(property.Take(), "begin value end");
    EXPECT_EQ(skin.Take(), "begin end");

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
    RecordUsedViewpoint(element);
    Publish3DViewProperties(element, Make<COpenGLWidget>());
    ASSERT_TRUE(handler.BuildWidgets());

    EXPECT_THAT(ListNames(GetModel().GetPersistentObjects()),
                ElementsAre("v.transform.rx", "v.transform.ry", "v.transform.rz", "v.transform.tx", "v.transform.ty",
                            "v.transform.tz"));
    EXPECT_FALSE(Has("v.x_ratio"));
}

} // namespace
} // namespace Nuvrel::AppEngine
