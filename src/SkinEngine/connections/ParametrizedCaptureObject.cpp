/*
 * Keeps a formula up to date with the objects that its names stand for. `RecordConnections` queues
 * one command per name; when the link phase runs it, a connecting method passes the object found
 * to `Bind`, which subscribes to it and copies its value in through `Update`. Later changes take
 * the same way through `Update`, which then notifies this object's own listeners. Captures of the
 * bound objects are merged into one by `captureCount`, which the three kinds of binding share.
 */
#include "SkinEngine/connections/ParametrizedCaptureObject.h"

#include "SkinEngine/connections/ConnectCommand.h"
#include "datamodel/links/FunctionGauge.h"
#include "math/composite/Parts.h"

namespace Nuvrel::DataModel::Objects
{
namespace
{
// `Source` is deduced from the connecting method and so decides which interface a name must offer.
// A name that has no such object makes its command fail and stays unbound, while the other
// commands still run. The target must outlive the commands.
template <class Source, class Target>
void RecordEach(AppEngine::CBuildContext& context, Containers::IConstValueIterator<const char*>& names, Target& target,
                void (Target::*connect)(const char*, const Source&))
{
    for (names.First(); !names.IsEnd(); names.Next())
        context.linkCommands.Add(AppEngine::MakeConnectCommand<Source>(context, target, connect, names.GetCurrent()));
}
} // namespace

template <class Function, class Base, class Wrapper>
TParametrizedCaptureObject<Function, Base, Wrapper>::TParametrizedCaptureObject(std::unique_ptr<IFormula> parametrized)
    : Base(Core::TOwnership<const Function>(parametrized->GetFunction())), formula(std::move(parametrized))
{
}

template <class Function, class Base, class Wrapper>
void TParametrizedCaptureObject<Function, Base, Wrapper>::ConnectParam(const char* name,
                                                                       const IConstCaptureParam& param)
{
    // Each kind has its own map, so a parameter and a curve of the same name do not displace each
    // other.
    Bind(paramBindings, name, param, &IFormula::SetParameterValue);
}

template <class Function, class Base, class Wrapper>
void TParametrizedCaptureObject<Function, Base, Wrapper>::ConnectCurve(const char* name,
                                                                       const IConstCaptureCurve& curve)
{
    Bind(curveBindings, name, curve, &IFormula::SetParameterFunction);
}

template <class Function, class Base, class Wrapper>
void TParametrizedCaptureObject<Function, Base, Wrapper>::ConnectSurface(const char* name,
                                                                         const IConstCaptureSurface& surface)
{
    Bind(surfaceBindings, name, surface, &IFormula::SetParameterBinaryFunction);
}

template <class Function, class Base, class Wrapper>
void TParametrizedCaptureObject<Function, Base, Wrapper>::RecordConnections(AppEngine::CBuildContext& context)
{
    RecordEach(context, *formula->GetValueParameterNames(), *this, &TParametrizedCaptureObject::ConnectParam);
    RecordEach(context, *formula->GetFunctionParameterNames(), *this, &TParametrizedCaptureObject::ConnectCurve);
    RecordEach(context, *formula->GetBinaryFunctionParameterNames(), *this,
               &TParametrizedCaptureObject::ConnectSurface);
}

template <class Function, class Base, class Wrapper>
void TParametrizedCaptureObject<Function, Base, Wrapper>::Disconnect()
{
    // Reset before the bindings go: should dropping one end its capture, `OnCaptureEnded` finds 0
    // and announces nothing.
    captureCount = 0;
    paramBindings.clear();
    curveBindings.clear();
    surfaceBindings.clear();
}

template <class Function, class Base, class Wrapper>
template <class T>
void TParametrizedCaptureObject<Function, Base, Wrapper>::Bind(CBindings& bindings, const char* name,
                                                               const TIConstCaptureObject<T>& source, TSetter<T> set)
{
    // The name is copied because the caller's text may be gone after this call. The source is held
    // by reference and must outlive the binding.
    const auto update = [this, &source, set, variable = Core::CCharString(name)] { Update(variable, source, set); };
    bindings[name] = {source, update, [this] { OnCaptureBegan(); }, [this] { OnCaptureEnded(); }};
    // Gives the formula its starting value without waiting for the source's first change.
    update();
}

template <class Function, class Base, class Wrapper>
template <class T>
void TParametrizedCaptureObject<Function, Base, Wrapper>::Update(Core::CTextView name,
                                                                 const TIConstCaptureObject<T>& source, TSetter<T> set)
{
    // When the setter returns false, neither the limits are checked nor a change announced.
    if (!std::invoke(set, *formula, name, source.GetValue()))
        return;

    // A number replaces a number and cannot make the formula larger, so only curves and surfaces
    // are measured.
    if constexpr (!std::is_same_v<T, ParamValue>)
    {
        // Measured after the copy is in, since the limits apply to the formula as a whole. A
        // function that is too large gives way to the default part, and listeners are still
        // notified below, as the value has changed.
        if (!IsWithinFunctionLimits(formula->GetFunction()))
            std::invoke(set, *formula, name, *Math::GetDefaultPart<std::remove_cvref_t<T>>());
    }
    this->NotifyValueChanged();
}

// Only the first capture is announced, and only the last end: with two objects captured in turn
// the count goes 1, 2, 1, 0, which gives one true at the first step and one false at the last.
template <class Function, class Base, class Wrapper>
void TParametrizedCaptureObject<Function, Base, Wrapper>::OnCaptureBegan()
{
    if (++captureCount == 1)
        this->NotifyCapture(true);
}

template <class Function, class Base, class Wrapper>
void TParametrizedCaptureObject<Function, Base, Wrapper>::OnCaptureEnded()
{
    // An object that was already captured when it was bound ends a capture that was never counted.
    if (captureCount > 0 && --captureCount == 0)
        this->NotifyCapture(false);
}

// The member templates are defined in this source file, so other files can link only against the
// combinations instantiated here; a new one needs its own line.
template class TParametrizedCaptureObject<Math::IConstant, CConstantToCaptureParamAdapter, IConstCaptureParamWrapper>;
template class TParametrizedCaptureObject<Math::IFunction, CConstCaptureCurve, IConstCaptureCurveWrapper>;
template class TParametrizedCaptureObject<Math::IBinaryFunction, CConstCaptureSurface, IConstCaptureSurfaceWrapper>;
} // namespace Nuvrel::DataModel::Objects
