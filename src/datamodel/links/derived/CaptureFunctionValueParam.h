#pragma once

#include "datamodel/capture/BaseCaptureObject.h"
#include "datamodel/capture/CaptureObjectWrapper.h"
#include "datamodel/links/CaptureSubscription.h"

#include <array>
#include <cstddef>

namespace Nuvrel::DataModel::Objects
{
/// A read-only parameter: the value of a curve or a surface at the values of other parameters. For one thread.
///
/// It reports every change of a source and is captured while any of them is. Its descriptor follows the value axis of
/// the function. The sources are not owned, and any may be null.
template <class Function, std::size_t ArgumentCount>
class TCaptureFunctionValueParam : public TBaseConstCaptureObject<ParamValue>, public virtual IConstCaptureParamWrapper
{
public:
    ~TCaptureFunctionValueParam() override;

    /// Evaluates the function at each call, and does not clamp. Gives the default of the descriptor while a source is
    /// missing, and when it is asked for its value in the course of computing it.
    double GetValue() const final;

    /// Forgets every source, and keeps the descriptor.
    void Disconnect() final;

protected:
    using FunctionObject = TIConstCaptureObject<const Function&>;

    void SetFunction(const FunctionObject* object);
    void SetArgument(std::size_t index, const IConstCaptureParam* param);

private:
    template <class Object>
    struct TSource
    {
        const Object* object = nullptr;
        bool captured = false;
        CCaptureSubscription subscription;
    };

    template <class Object>
    void Bind(TSource<Object>& source, const Object* object);

    void SetSourceCaptured(bool& flag, bool capture);

    TSource<FunctionObject> function;
    std::array<TSource<IConstCaptureParam>, ArgumentCount> arguments;
    mutable bool evaluating = false;
    Core::CCallbackHelper infoSubscription;
};

extern template class TCaptureFunctionValueParam<Math::IFunction, 1>;
extern template class TCaptureFunctionValueParam<Math::IBinaryFunction, 2>;

/// The value of a curve at the value of a parameter, such as the gain of a response at a chosen frequency.
class CCaptureCurveValueParam final : public TCaptureFunctionValueParam<Math::IFunction, 1>
{
public:
    explicit CCaptureCurveValueParam(const IConstCaptureCurve* curve = nullptr,
                                     const IConstCaptureParam* param = nullptr);

    void SetCurve(const IConstCaptureCurve* curve) { SetFunction(curve); }
    void SetParam(const IConstCaptureParam* param) { SetArgument(0, param); }
};

/// The value of a surface at the values of two parameters.
class CCaptureSurfaceValueParam final : public TCaptureFunctionValueParam<Math::IBinaryFunction, 2>
{
public:
    explicit CCaptureSurfaceValueParam(const IConstCaptureSurface* surface = nullptr,
                                       const IConstCaptureParam* x = nullptr, const IConstCaptureParam* y = nullptr);

    void SetSurface(const IConstCaptureSurface* surface) { SetFunction(surface); }
    void SetXParam(const IConstCaptureParam* param) { SetArgument(0, param); }
    void SetYParam(const IConstCaptureParam* param) { SetArgument(1, param); }
};
} // namespace Nuvrel::DataModel::Objects
