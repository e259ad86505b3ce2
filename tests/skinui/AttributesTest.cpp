/*
 * Feeds attribute lists to the functions that read them and checks what reaches widgets, axes, 3D
 * objects and image catalogs. The fixture's helpers make a new target for each call, apply the
 * attributes and return the target, so one case leaves nothing behind for the next. Tests that
 * also work through properties name them with Use, then read and write them by identifier with
 * Value, Set and Get to show that property and object stay tied together.
 */
#include "datamodel/capture/CaptureParam.h"
#include "graphics/images/ImageCatalog.h"
#include "skinui/attributes/ControlAttributes.h"
#include "skinui/attributes/ImageAttributes.h"
#include "skinui/attributes/WidgetAttributes.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/graphics/PictureFiles.h"
#include "support/gui/Probes.h"
#include "support/skinui/ElementFixture.h"

#include <gmock/gmock.h>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace DataModel::Controls;
using namespace Testing;
using DataModel::Objects::CCaptureParam;
using GUI::EOffscreenType;

class AttributesTest : public CElementFixture
{
protected:
    // Records what the reader asks of a native widget instead of acting on it.
    struct CNativeWidget : GUI::CCustomWidget
    {
        CNativeWidget() : CCustomWidget(false) {}
        void SetOffscreenType(EOffscreenType type) override { offscreenType = type; }
        void SetAutoUpdate(bool enable) override { updatesItself = enable; }

        // Empty until the reader sets a type, so a reader that sets nothing is told apart from one
        // that chooses None.
        std::optional<EOffscreenType> offscreenType;
        bool updatesItself = false;
    };

    CLightProbe& ReadLight(AttributeList attributes)
    {
        auto& widget = Make<CLightProbe>(Core::C2DRectangle());
        ReadLightWidgetAttributes(Element(attributes), widget);
        return widget;
    }

    CNativeWidget& ReadNative(AttributeList attributes)
    {
        auto& widget = Make<CNativeWidget>();
        ReadNativeWidgetAttributes(Element(attributes), widget);
        return widget;
    }

    /// An axis from 1 to 100.
    CParamViewerConfig& ReadAxis(AttributeList attributes)
    {
        auto& axis = Make<CParamViewerConfig>(Make<DataModel::Objects::CParamInfo>(RealInfo(1, 100)));
        ReadParamViewerAttributes(Element(attributes), axis);
        return axis;
    }
};

TEST_F(AttributesTest, OpacityIsAFractionOrAPercentageWithinItsRange)
{
    // Out-of-range numbers are clamped: 1.5 becomes 1 and -0.2 becomes 0. Text without a usable
    // number, a lone percent sign and "nan" included, leaves the widget fully opaque.
    const std::pair<const char*, float> cases[] = {{"0.25", 0.25f}, {"50%", 0.5f}, {"1.5", 1}, {"-0.2", 0},
                                                   {"%", 1},        {"", 1},       {"nan", 1}};
    for (const auto& [text, opacity] : cases)
        EXPECT_EQ(ReadLight({{"opacity", text}}).GetOpacity(), opacity) << text;
}

TEST_F(AttributesTest, OnlyTheExactWordFalseSwitchesAWidgetOff)
{
    const CLightProbe& off = ReadLight({{"visible", "false"}, {"enabled", "false"}, {"auto_focus", "false"}});
    EXPECT_FALSE(off.GetVisible() || off.IsEnabled() || off.GetAutoFocus());

    // Any of these other words counts as true, even "no" and the capitalised "False".
    const CLightProbe& on = ReadLight({{"visible", "no"}, {"enabled", "False"}, {"auto_focus", "no"}});
    EXPECT_TRUE(on.GetVisible() && on.IsEnabled() && on.GetAutoFocus());
    // Automatic focus is off when the attribute is absent, so writing auto_focus='no' turns it on.
    EXPECT_FALSE(ReadLight({}).GetAutoFocus());
}

TEST_F(AttributesTest, AWidgetKeepsItsCursorUnlessAnotherIsNamed)
{
    EXPECT_EQ(ReadLight({{"cursor", "system::cross"}}).GetCursor()->GetHandle(), LoadCursor(nullptr, IDC_CROSS));
    EXPECT_EQ(ReadLight({}).GetCursor()->GetHandle(), LoadCursor(nullptr, IDC_ARROW));
}

TEST_F(AttributesTest, NativeWidgetsAreBufferedUnlessRefusedAndWindowlessOnesOnlyOnRequest)
{
    EXPECT_EQ(ReadNative({}).offscreenType, EOffscreenType::DIB);
    EXPECT_EQ(ReadNative({{"offscreen_type", "none"}}).offscreenType, EOffscreenType::None);
    // The explicit offscreen_type decides here, although anti_flicker='true' is given as well.
    EXPECT_EQ(ReadNative({{"offscreen_type", "card"}, {"anti_flicker", "true"}}).offscreenType,
              EOffscreenType::DeviceBitmap);
    // The word "yes" is not "true", so anti_flicker refuses the buffer even though buffered asks
    // for it.
    EXPECT_EQ(ReadNative({{"buffered", "true"}, {"anti_flicker", "yes"}}).offscreenType, EOffscreenType::None);
    EXPECT_EQ(ReadNative({{"buffered", "false"}}).offscreenType, EOffscreenType::None);

    EXPECT_FALSE(ReadLight({}).IsCacheEnabled());
    EXPECT_TRUE(ReadLight({{"anti_flicker", "true"}}).IsCacheEnabled());
    // A refusal by either attribute is enough: buffered='false' outweighs anti_flicker='true'.
    EXPECT_FALSE(ReadLight({{"buffered", "false"}, {"anti_flicker", "true"}}).IsCacheEnabled());
}

TEST_F(AttributesTest, OnlyTheHighPriorityQueuesRepaints)
{
    // The priority is set before the widget is made, because it is applied while the attributes
    // are read.
    window.GetSkinUI().SetRefreshPriority(ERefreshPriority::Normal);
    EXPECT_FALSE(ReadNative({}).updatesItself);
    window.GetSkinUI().SetRefreshPriority(ERefreshPriority::High);
    EXPECT_TRUE(ReadNative({}).updatesItself);
}

TEST_F(AttributesTest, A3DObjectTakesItsOpacityAsItStands)
{
    struct CObject : GUI::OpenGL::C3DCompositeObject
    {
        // Keeps the three coordinates as one vector, so the test can also see the value used for
        // an axis that has no attribute.
        void SetPosition(float x, float y, float z) override { origin = {x, y, z}; }
        std::vector<float> origin;
    };

    Use({"o.*"});
    CObject& object = Make<CObject>();
    Read3DObjectAttributes(
        Element({{"id", "o"}, {"opacity", "1.5"}, {"visible", "false"}, {"x_position", "1"}, {"z_position", "-2"}}),
        object);
    // No y_position is given, so y is 0. The opacity of 1.5 is kept, whereas a window-less widget
    // would clamp it to 1.
    EXPECT_THAT(object.origin, testing::ElementsAre(1, 0, -2));
    EXPECT_EQ(Value("o.opacity"), 1.5);
    EXPECT_FALSE(object.IsVisible());

    // The property stays connected after reading: writing it shows the object that the attribute
    // had hidden.
    Set("o.visible", 1);
    EXPECT_TRUE(object.IsVisible());
}

TEST_F(AttributesTest, AxisAttributesShapeTheMapping)
{
    // On the axis from 1 to 100, the value 34 lies at (34 - 1) / 99 = 1/3; reversed, that is 1 -
    // 1/3 = 2/3.
    EXPECT_DOUBLE_EQ(ReadAxis({}).ValueToPosition(34, false), 1.0 / 3);
    EXPECT_DOUBLE_EQ(ReadAxis({{"reverse", "true"}}).ValueToPosition(34, false), 2.0 / 3);
    // On the logarithmic scale 10 lies halfway between 1 and 100.
    EXPECT_DOUBLE_EQ(ReadAxis({{"scale", "log"}}).ValueToPosition(10, false), 0.5);
    // Three positions lie at 0, 0.5 and 1, and 1/3 is nearest to 0.5.
    EXPECT_DOUBLE_EQ(ReadAxis({{"positions_count", "3"}}).ValueToPosition(34, false), 0.5);
    // Zoom 2 with offset 1 shows the upper half of the axis. The value 67 lies at 2/3 of the
    // whole, which is (2/3 - 1/2) * 2 = 1/3 of the visible part.
    EXPECT_DOUBLE_EQ(ReadAxis({{"zoom", "2"}, {"offset", "1"}}).ValueToPosition(67, false), 1.0 / 3);
    // The curve squares the position before it is scaled: 0.5 becomes 0.25, and the value is
    // 25.75.
    EXPECT_DOUBLE_EQ(ReadAxis({{"response_curve", "square"}}).PositionToValue(0.5), 1 + 99 * 0.25);

    // Three positions have two steps between them, and zooming multiplies the steps rather than
    // the positions. Zoom 5 thus gives 2 * 5 + 1 = 11.
    const auto countPositions = [this](const char* limit, const char* value) {
        return ReadAxis({{"positions_count", "3"}, {"zoom", "5"}, {"enable_positions_zoom", "true"}, {limit, value}})
            .GetEffectivePositionsCount();
    };
    // The limit max_zoom='2' does not reduce the count, which still follows zoom 5.
    EXPECT_EQ(countPositions("max_zoom", "2"), 11);
    // With base factor 2 the steps are multiplied by 4, a power of two that does not exceed the
    // zoom of 5: 2 * 4 + 1 = 9.
    EXPECT_EQ(countPositions("positions_zoom_base_factor", "2"), 9);
    // Here the multiplier stops at 3, which gives 2 * 3 + 1 = 7.
    EXPECT_EQ(countPositions("max_positions_zoom", "3"), 7);
}

TEST_F(AttributesTest, PrefixesKeepTheAxesOfAnElementApart)
{
    Use({"g.*"});
    const CElement element = Element({{"id", "g"},
                                      {"orientation", "vertical"},
                                      {"max_zoom", "99"},
                                      {"x_zoom", "7"},
                                      {"z_zoom", "5"},
                                      {"x_curve.y_zoom", "3"},
                                      {"x_curve.y_max_zoom", "4"}});
    auto& curve = Make<CCurveViewer>(GetModel().GetCurveNotFound());
    auto& surface = Make<CSurfaceViewer>(GetModel().GetSurfaceNotFound());
    ReadCurveViewerAttributes(element.WithPrefix("x_curve."), curve);
    ReadXYZViewerAttributes(element, surface);
    ASSERT_TRUE(element.Succeeded());

    // The attribute x_zoom='7' belongs to the surface; the curve looks for x_curve.x_zoom, which
    // is absent, and stays at 1.
    EXPECT_EQ(curve.GetXConfig().GetZoom(), 1);
    EXPECT_EQ(curve.GetYConfig().GetZoom(), 3);
    EXPECT_EQ(surface.GetXConfig().GetZoom(), 7);
    EXPECT_EQ(surface.GetZConfig().GetZoom(), 5);
    EXPECT_EQ(Value("g.x_curve.y_zoom.max"), 4);
    // The bare max_zoom='99' names no axis, so the surface's x axis keeps its limit of 10.
    EXPECT_EQ(Value("g.x_zoom.max"), 10);
    EXPECT_EQ(Value("g.x_curve.orientation"), 1);

    // The identifiers carry the same prefixes as the attributes, so each write reaches one axis of
    // one viewer.
    Set("g.y_offset", 0.5);
    Set("g.z_reverse", 1);
    Set("g.x_curve.x_positions_count", 12);
    EXPECT_EQ(surface.GetYConfig().GetOffset(), 0.5);
    EXPECT_TRUE(surface.GetZConfig().IsReverse());
    EXPECT_EQ(curve.GetXConfig().GetPositionsCount(), 12);
}

TEST_F(AttributesTest, ValueIsThePositionOfAControlOrAMeterAndSharesItsGestures)
{
    Use({"knob.value", "meter.value"});
    auto& param = Make<CCaptureParam>(RealInfo(0, 200));
    auto& control = Make<CParamControl>(param);
    ReadParamControlAttributes(Element({{"id", "knob"}, {"fine_ratio", "4"}}), control);
    ReadConstParamViewerAttributes(Element({{"id", "meter"}, {"reverse", "true"}}), Make<CParamViewer>(param));
    EXPECT_EQ(control.GetFineFactor(), 4);
    // The meter only shows its value, so its property cannot be found as a writable parameter.
    EXPECT_EQ(GetModel().GetObjects().FindParam("meter.value", false), nullptr);

    ICaptureParam& value = Get<ICaptureParam>("knob.value");
    CCaptureRecorder knobEvents(value);
    value.BeginCapture();
    // The property is a position from 0 to 1: 0.25 of the range 0 to 200 is 50. The reversed meter
    // on the same parameter shows 1 - 0.25 = 0.75.
    value.SetValue(0.25);
    value.EndCapture();
    EXPECT_EQ(param.GetValue(), 50);
    EXPECT_EQ(Value("meter.value"), 0.75);
    EXPECT_EQ(knobEvents.Take(), "begin value end");

    CCaptureRecorder meterEvents(Get<IConstCaptureParam>("meter.value"));
    // This time the gesture starts at the control, and both properties report it because all share
    // one parameter. Take hands over the events since its last call, so the earlier gesture does
    // not appear again.
    control.BeginCapture();
    EXPECT_TRUE(window.GetSkinUI().IsCaptured());
    control.SetNormalizedValue(1);
    control.EndCapture();
    EXPECT_EQ(knobEvents.Take(), "begin value end");
    EXPECT_EQ(meterEvents.Take(), "begin value end");
}

TEST_F(AttributesTest, EachStateTakesItsAttributeItsFileOrThePlainPicture)
{
    // Every picture has its own width, so the widths read back from the catalog tell which file
    // went into which slot.
    WriteImage("knob.png", CPicture({1, 1}, 0xFF000000));
    WriteImage("knob_hover.png", CPicture({2, 1}, 0xFF000000));
    WriteImage("other.png", CPicture({3, 1}, 0xFF000000));
    WriteImage("knob_disabled.png", CPicture({4, 1}, 0xFF000000));

    Graphics::CDynamicImageCatalog catalog(5);
    LoadStateImages(Element({{"image", "knob.png"}, {"image_pushed", "other.png"}}), {"image"}, ImageStates::pushable,
                    catalog);

    const CElement missing = Element({{"image", "none.png"}});
    // A picture that cannot be found neither fails the element nor disturbs what the catalog
    // already holds.
    LoadStateImages(missing, {"image"}, ImageStates::pushable, catalog);
    EXPECT_TRUE(missing.Succeeded());

    std::vector<int> widths;
    for (int slot = 0; slot < catalog.GetCount(); ++slot)
        widths.push_back(catalog.GetImageSize(slot).width);
    // Slot 0 takes knob_disabled.png, slot 3 knob_hover.png, and slot 4 the file named by
    // image_pushed. Slots 1 and 2 have neither an attribute nor a file of their own and fall back
    // to the plain picture.
    EXPECT_THAT(widths, testing::ElementsAre(4, 1, 1, 2, 3));
}

TEST_F(AttributesTest, APictureTakesTheMouseByItsMouseMaskOrElseByItsAlpha)
{
    // The two pictures differ by half: the first is opaque on the left and clear on the right, the
    // second black on the left and white on the right.
    WriteImage("clear_right.png", CPicture::FromRows({{0xFF808080, 0x00808080}}));
    WriteImage("black_left.png", CPicture::FromRows({{0xFF000000, 0xFFFFFFFF}}));
    folder.Write("opaque.bmp", EncodeBMP(CPicture({2, 1}, 0x808080)));

    // Sums up a picture in words: whether it is drawn with alpha, and which of its two pixels take
    // the mouse.
    const auto describe = [this](AttributeList attributes) {
        Graphics::CImageCatalog catalog(1);
        EXPECT_TRUE(LoadNamedImage(Element(attributes), "image").PutInto(catalog, 0));
        return std::string(catalog.HasAlpha(0) ? "blended" : "copied") + (catalog.HitTest(0, {0, 0}) ? " left" : "") +
               (catalog.HitTest(0, {1, 0}) ? " right" : "");
    };
    EXPECT_EQ(describe({{"image", "opaque.bmp"}}), "copied left right");
    // The black half of the mask makes the left pixel transparent, so a picture without alpha is
    // now blended and takes the mouse on the right alone.
    EXPECT_EQ(describe({{"image", "opaque.bmp"}, {"image_mask", "black_left.png"}}), "blended right");
    EXPECT_EQ(describe({{"image", "clear_right.png"}}), "blended left");
    // The mouse mask replaces the alpha for hit testing: the clear right pixel takes the mouse and
    // the opaque left one does not.
    EXPECT_EQ(describe({{"image", "clear_right.png"}, {"image_mouse_mask", "black_left.png"}}), "blended right");
}

} // namespace
} // namespace Nuvrel::AppEngine
