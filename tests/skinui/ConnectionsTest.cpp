/*
 * Checks how the identifiers in a skin's attributes become links between controls and the model's
 * objects. The Record functions only note which control wants which identifier; BuildWidgets on
 * the handler looks them up, binds the controls and collects the errors. Until then, and again
 * after Disconnect, a control refers to the model's not-found object of its kind. The tests
 * therefore make controls on such objects, record, build, and then look at what each control
 * refers to.
 */
#include "skinui/connections/Connections.h"

#include "datamodel/capture/CaptureFunction.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "support/skinui/ElementFixture.h"
#include "widgets/controls/ActionControl.h"
#include "widgets/controls/CurveViewer.h"
#include "widgets/controls/ParamControl.h"
#include "widgets/controls/StringControl.h"
#include "widgets/controls/SurfaceViewer.h"

#include <gmock/gmock.h>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace DataModel::Controls;
using namespace DataModel::Objects;
using namespace Testing;

class ConnectionsTest : public CElementFixture
{
protected:
    // The object a parameter control starts with; comparing addresses with it shows that a control
    // was never bound.
    ICaptureParam& noParam = GetModel().GetParamNotFound();
};

TEST_F(ConnectionsTest, EveryKindIsBoundAtTheEndOfTheSkinAndLetGoWithIt)
{
    // One element serves all the kinds, since each Record function reads its own attribute. The
    // first identifier carries a prefix and is found through WithPrefix.
    const CElement element = Element({{"x_param_id", "p"},
                                      {"param_id", "p"},
                                      {"param_info_id", "p.info"},
                                      {"string_id", "s"},
                                      {"curve_id", "c"},
                                      {"surface_id", "f"},
                                      {"action_id", "a"}});
    auto& control = Make<CParamControl>(noParam);
    auto& meter = Make<CParamViewer>(noParam);
    auto& axis = Make<CParamViewerConfig>(noParam.GetInfo());
    auto& field = Make<CStringControl>(GetModel().GetStringNotFound());
    auto& label = Make<CStringViewer>(GetModel().GetStringNotFound());
    auto& graph = Make<CCurveViewer>(GetModel().GetCurveNotFound());
    auto& map = Make<CSurfaceViewer>(GetModel().GetSurfaceNotFound());
    auto& button = Make<CActionControl>(GetModel().GetActionNotFound());
    RecordParamConnection(element.WithPrefix("x_"), control);
    RecordConstParamConnection(element, meter);
    RecordParamInfoConnection(element, axis);
    RecordStringConnection(element, field);
    RecordConstStringConnection(element, label);
    RecordConstCurveConnection(element, graph);
    RecordConstSurfaceConnection(element, map);
    RecordActionConnection(element, button);

    // Asks the controls anew on each call, so the same list shows their state before binding,
    // after it and after the disconnection.
    const auto listNames = [&] {
        return std::vector<std::string>{control.GetParam().GetInfo().GetName(),
                                        meter.GetParam().GetInfo().GetName(),
                                        axis.GetParamInfo().GetName(),
                                        field.GetInfo().GetName(),
                                        label.GetInfo().GetName(),
                                        graph.GetCurve().GetInfo().GetName(),
                                        map.GetSurface().GetInfo().GetName(),
                                        button.GetAction().GetInfo().GetName()};
    };
    // The objects are added after the connections are recorded, which works because identifiers
    // are looked up only when the widgets are built.
    Add<ICaptureParam, CCaptureParam>("p", RealInfo()).GetInfo().SetName("real");
    Add<ICaptureString, CCaptureString>("s", "").GetInfo().SetName("real");
    Add<ICaptureCurve, CCaptureCurve>("c").GetInfo().SetName("real");
    Add<ICaptureSurface, CCaptureSurface>("f").GetInfo().SetName("real");
    Add<IConstAction, CAction>("a", [] {}).GetInfo().SetName("real");
    // The not-found objects answer "?" as their name, so adding the real ones has not bound
    // anything yet.
    EXPECT_THAT(listNames(), testing::Each("?"));

    ASSERT_TRUE(handler.BuildWidgets());
    EXPECT_THAT(listNames(), testing::Each("real"));

    Disconnect();
    EXPECT_THAT(listNames(), testing::Each("?"));
}

TEST_F(ConnectionsTest, ABadIdentifierFailsTheSkinButSparesTheOtherConnections)
{
    // Registered under its read-only interface: good enough for a meter, but the wrong type for a
    // control that writes.
    auto& level = Add<IConstCaptureParam, CCaptureParam>("level", RealInfo());
    auto& control = Make<CParamControl>(noParam);
    auto& meter = Make<CParamViewer>(noParam);
    RecordParamConnection(Element({{"param_id", "nope"}}), control);
    // An element without the attribute is recorded with an empty identifier, which is why the
    // second message begins with a colon.
    RecordParamConnection(Element(), control);
    RecordParamConnection(Element({{"param_id", "level"}}), control);
    RecordConstParamConnection(Element({{"param_id", "level"}}), meter);

    // The build goes on past a bad identifier, so all three errors are reported, in the order of
    // recording.
    EXPECT_FALSE(handler.BuildWidgets());
    EXPECT_THAT(GetBuildErrors(), testing::ElementsAre("nope: Unknown identifier (object does not exist).",
                                                       ": Unknown identifier (object does not exist).",
                                                       "level: Unknown parameter identifier (wrong object type)."));
    EXPECT_EQ(&control.GetParam(), &noParam);
    // The meter was recorded last, after the three failures, and is bound all the same.
    EXPECT_EQ(&meter.GetParam(), &level);
}

TEST_F(ConnectionsTest, ActionHoldsOverActionId)
{
    IConstAction& first = Add<IConstAction, CAction>("first", [] {});
    auto& button = Make<CActionControl>(GetModel().GetActionNotFound());
    // No object is called "second", so looking it up would fail the build. Success shows that
    // action_id is not consulted when action is given.
    RecordActionConnection(Element({{"action", "first"}, {"action_id", "second"}}), button);

    ASSERT_TRUE(handler.BuildWidgets());
    EXPECT_EQ(&button.GetAction(), &first);
}

} // namespace
} // namespace Nuvrel::AppEngine
