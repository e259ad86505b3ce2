/*
 * Computes a value on request from a function and its arguments, and passes on what happens to
 * them. Bind attaches each source in the same way: its changes become changes of this object, and
 * the begin and end of its capture set a flag of its own, which SetSourceCaptured joins with the
 * others. Nothing is cached, so GetValue reads the sources afresh.
 */
#include "datamodel/links/derived/CaptureFunctionValueParam.h"

#include "foundation/values/ScopedValue.h"

#include <algorithm>
#include <tuple>

namespace Nuvrel::DataModel::Objects
{
namespace
{
// The result of a curve lies on its y axis and that of a surface on its z axis. The two overloads
// let SetFunction serve both.
const IConstParamInfo& GetValueAxis(const IConstCurveInfo& curve)
{
    return curve.GetYInfo();
}

const IConstParamInfo& GetValueAxis(const IConstSurfaceInfo& surface)
{
    return surface.GetZInfo();
}
} // namespace

template <class Function, std::size_t ArgumentCount>
TCaptureFunctionValueParam<Function, ArgumentCount>::~TCaptureFunctionValueParam()
{
    // The callbacks use this object and its members, so they are disconnected before the members
    // go.
    Disconnect();
}

template <class Function, std::size_t ArgumentCount>
double TCaptureFunctionValueParam<Function, ArgumentCount>::GetValue() const
{
    const auto isBound = [](const auto& source) { return source.object != nullptr; };
    const CPropagationStep step; // An argument may be such a value too.
    // Arguments that are such values themselves nest one step per stage: in a chain that starts
    // outside any propagation, the 257th call gets the default instead of deepening the stack. The
    // evaluating flag stops a loop sooner, when it first comes back to this object.
    if (!step.IsAllowed() || evaluating || !isBound(function) || !std::ranges::all_of(arguments, isBound))
    {
        return GetInfo().GetDefault();
    }

    const Core::TScopedValue guard(evaluating, true);
    const auto evaluate = [this](const auto&... argument) {
        return function.object->GetValue().GetValue(argument.object->GetValue()...);
    };
    // Unpacks the array in index order, so argument 0 of a surface is x and argument 1 is y.
    return std::apply(evaluate, arguments);
}

template <class Function, std::size_t ArgumentCount>
void TCaptureFunctionValueParam<Function, ArgumentCount>::Disconnect()
{
    SetFunction(nullptr);
    for (std::size_t index = 0; index < ArgumentCount; ++index)
    {
        SetArgument(index, nullptr);
    }
}

template <class Function, std::size_t ArgumentCount>
void TCaptureFunctionValueParam<Function, ArgumentCount>::SetFunction(const FunctionObject* object)
{
    // The callback holds the former function object, and would go on copying its axis over that of
    // the new one.
    infoSubscription.Disconnect();
    Bind(function, object);
    if (object)
    {
        const auto copyAxis = [this, object] { GetInfo().CopyFrom(GetValueAxis(object->GetInfo())); };
        infoSubscription = object->GetInfo().GetInfoChangedEventProvider().Subscribe(copyAxis);
        // The subscription tells only of later changes, so the present axis is copied by hand.
        copyAxis();
    }
}

template <class Function, std::size_t ArgumentCount>
void TCaptureFunctionValueParam<Function, ArgumentCount>::SetArgument(std::size_t index,
                                                                      const IConstCaptureParam* param)
{
    Bind(arguments[index], param);
}

template <class Function, std::size_t ArgumentCount>
template <class Object>
void TCaptureFunctionValueParam<Function, ArgumentCount>::Bind(TSource<Object>& source, const Object* object)
{
    source.subscription.Disconnect();
    source.object = object;
    if (object)
    {
        // The callbacks keep a reference to the source, which works because each one bound is a
        // member of this object. A local one would leave them dangling.
        source.subscription = {*object, [this] { NotifyValueChanged(); },
                               [this, &source] { SetSourceCaptured(source.captured, true); },
                               [this, &source] { SetSourceCaptured(source.captured, false); }};
    }
    // The end of a capture by the former source can no longer arrive. A flag left set by it would
    // keep this object captured.
    SetSourceCaptured(source.captured, false);
}

template <class Function, std::size_t ArgumentCount>
void TCaptureFunctionValueParam<Function, ArgumentCount>::SetSourceCaptured(bool& flag, bool capture)
{
    flag = capture;
    // With both arguments of a surface captured, the release of x leaves the flag of y set, and
    // the object stays captured until that falls too.
    SetCaptured(function.captured || std::ranges::any_of(arguments, &TSource<IConstCaptureParam>::captured));
}

template class TCaptureFunctionValueParam<Math::IFunction, 1>;
template class TCaptureFunctionValueParam<Math::IBinaryFunction, 2>;

// The order of the two calls does not matter, since GetValue gives the default until both sources
// are there.
CCaptureCurveValueParam::CCaptureCurveValueParam(const IConstCaptureCurve* curve, const IConstCaptureParam* param)
{
    SetCurve(curve);
    SetParam(param);
}

CCaptureSurfaceValueParam::CCaptureSurfaceValueParam(const IConstCaptureSurface* surface, const IConstCaptureParam* x,
                                                     const IConstCaptureParam* y)
{
    SetSurface(surface);
    SetXParam(x);
    SetYParam(y);
}
} // namespace Nuvrel::DataModel::Objects
