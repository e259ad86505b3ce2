/*
 * Checks parameters, curves and surfaces that are computed from a formula over other named
 * objects. RecordConnections queues the lookup of those names, and running the link commands
 * connects them; from then on a change of a source updates the value and raises an event.
 * Overlapping captures of several sources are merged into one. Further tests bound formulas that
 * name themselves or keep doubling, and check which names the first pass marks as used.
 */
#include "SkinEngine/connections/ParametrizedCaptureObject.h"

#include "SkinEngine/connections/FormulaNames.h"
#include "datamodel/links/FunctionGauge.h"
#include "math/formula/Formula.h"
#include "support/SkinEngine/SkinModelFixture.h"
#include "support/datamodel/CaptureRecorder.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace DataModel::Objects;
using namespace Testing;

class FormulaObject : public CSkinModelFixture
{
protected:
    CFormulaParam& AddFormulaParam(const char* text)
    {
        // The text serves as both formula and id, so a test finds the object under a name such as
        // "a + b".
        auto& formula = AddTo<IConstCaptureParam, CFormulaParam>(model, text, Math::CreateParametrizedConstant(text));
        formula.RecordConnections(context);
        return formula;
    }

    CFormulaCurve& AddFormulaCurve(const std::string& id, const std::string& text)
    {
        // "x" is the variable of the curve, while other names in the text are looked up in the
        // model.
        auto& formula =
            AddTo<IConstCaptureCurve, CFormulaCurve>(model, id.c_str(), Math::CreateParametrizedFunction(text, "x"));
        formula.RecordConnections(context);
        return formula;
    }

    CCaptureParam& a = AddParam("a", 1);
    CCaptureParam& b = AddParam("b", 2);
};

TEST_F(FormulaObject, FollowsParametersCurvesAndSurfacesFromTheLinkPhaseOn)
{
    auto& curve = AddTo<ICaptureCurve, CCaptureCurve>(model, "f");
    auto& surface = AddTo<ICaptureSurface, CCaptureSurface>(model, "g");
    auto& formula = AddTo<IConstCaptureSurface, CFormulaSurface>(
        model, "z", Math::CreateParametrizedBinaryFunction("a*a + f(x) + g(x, y)", "x", "y"));
    formula.RecordConnections(context);
    CCaptureRecorder events(formula);

    EXPECT_TRUE(context.linkCommands.Run());
    // One event for each of the three sources as it is connected.
    EXPECT_EQ(events.Take(), "value value value");
    // With a at 1, a*a gives 1, and the untouched f and g add 2 and 3.
    EXPECT_EQ(formula.GetValue().GetValue(2, 4), 1 + 2 + 3);

    a.SetValue(3);
    curve.SetValue(*Math::CreateFunctionFromFormula("10*x", "x"));
    surface.SetValue(*Math::CreateBinaryFunctionFromFormula("100*y", "x", "y"));
    EXPECT_EQ(events.Take(), "value value value");
    // At x = 2 and y = 4 this is 3*3, 10*2 and 100*4, or 429 in all.
    EXPECT_EQ(formula.GetValue().GetValue(2, 4), 9 + 20 + 400);
}

TEST_F(FormulaObject, AnUnknownNameFailsTheLinkPhaseAndCountsAsZero)
{
    // b is used both as a curve and as a parameter, and each use is looked up by itself. Only the
    // curve fails: b(1) still yields 1, nope counts as 0 and the parameter gives 2, so the sum is
    // 3.
    const CFormulaParam& formula = AddFormulaParam("b(1) + nope + b");

    EXPECT_FALSE(context.linkCommands.Run());
    EXPECT_EQ(formula.GetValue(), 1 + 0 + 2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("nope: Unknown identifier (object does not exist).",
                                                   "b: Unknown read only curve identifier (wrong object type)."));
}

TEST_F(FormulaObject, OverlappingCapturesAreAnnouncedAsOne)
{
    CCaptureRecorder events(AddFormulaParam("a + b"));
    // Begun before the link phase, so the formula never announces this capture and must also keep
    // quiet about its end.
    a.BeginCapture();
    context.linkCommands.Run();
    events.Take();

    a.EndCapture();
    EXPECT_EQ(events.Take(), "") << "Its beginning was never announced";

    a.BeginCapture();
    b.BeginCapture();
    // b is still captured, so no end is announced yet. Of these three calls only the first shows,
    // as "begin".
    a.EndCapture();
    EXPECT_EQ(events.Take(), "begin");
    EXPECT_FALSE(model.GetObjects().FindConstParam("a + b", true)->IsCaptured());
    b.EndCapture();
    EXPECT_EQ(events.Take(), "end");
}

TEST_F(FormulaObject, ForgetsAnObjectThatIsReplacedOrDisconnected)
{
    CFormulaParam& formula = AddFormulaParam("a * 10");
    context.linkCommands.Run();
    // Puts b in the place of a, which makes the value 2 * 10 = 20. The recorder starts afterwards
    // and so misses this change.
    formula.ConnectParam("a", b);
    CCaptureRecorder events(formula);

    // The formula has no such name, so the later change of a must not come back through this
    // connection.
    formula.ConnectParam("unused", a);
    a.SetValue(5);
    // The last value stays after disconnecting: 20, although b becomes 5.
    model.DisconnectObjects();
    b.BeginCapture();
    b.SetValue(5);

    EXPECT_EQ(events.Take(), "");
    EXPECT_EQ(formula.GetValue(), 20);
}

TEST_F(FormulaObject, AFormulaThatNamesItselfStaysSmall)
{
    // Each change feeds the curve's earlier value back into itself. This one gains a layer per
    // change, while the next takes in two copies, which without a limit would reach 2^16 = 65,536
    // after 16 changes.
    const CFormulaCurve& deep = AddFormulaCurve("deep", "deep(x) + a");
    const CFormulaCurve& wide = AddFormulaCurve("wide", "wide(x) + wide(x) + b");
    context.linkCommands.Run();

    for (int change = 0; change < 250; ++change)
    {
        // Alternates between 0 and 1, starting with 0 while a is 1, so every call is a real
        // change.
        a.SetValue(change % 2);
        ASSERT_TRUE(DataModel::IsWithinFunctionLimits(deep.GetValue()));
    }
    for (int change = 0; change < 16; ++change)
    {
        b.SetValue(change % 2);
        ASSERT_TRUE(DataModel::IsWithinFunctionLimits(wide.GetValue()));
    }
}

TEST_F(FormulaObject, AChainOfDoublingFormulasIsRightUntilItIsCutOff)
{
    std::vector<const CFormulaCurve*> chain{&AddFormulaCurve("f0", "x")};
    for (int index = 1; index <= 24; ++index)
    {
        // Each curve adds its predecessor to itself, as in "f0(x)+f0(x)" for f1, so the value at 1
        // doubles with every step.
        const std::string call = "f" + std::to_string(index - 1) + "(x)";
        chain.push_back(&AddFormulaCurve("f" + std::to_string(index), call + "+" + call));
    }

    EXPECT_TRUE(context.linkCommands.Run());
    // Ten doublings of 1 give 1024. Twenty-four would give 16,777,216, so a value below a million
    // shows that the chain was cut off.
    EXPECT_EQ(chain[10]->GetValue().GetValue(1), 1024);
    EXPECT_LT(chain[24]->GetValue().GetValue(1), 1e6);
}

TEST_F(FormulaObject, TheFirstPassNotesEveryNameButTheVariable)
{
    ISkinModelExposure& filter = model.GetExposure();

    EXPECT_TRUE(RegisterFormulaNames(Math::CreateParametrizedFunction("p + f(x) + g(x, 1)", "x").get(), filter));
    // An incomplete formula makes the registration fail.
    EXPECT_FALSE(RegisterFormulaNames(Math::CreateParametrizedConstant("1 +").get(), filter));

    EXPECT_TRUE(filter.IsUsed("p") && filter.IsUsed("f") && filter.IsUsed("g"));
    // The variable belongs to the formula itself, so no object of that name is needed.
    EXPECT_FALSE(filter.IsUsed("x"));
}
} // namespace
} // namespace Nuvrel::AppEngine
