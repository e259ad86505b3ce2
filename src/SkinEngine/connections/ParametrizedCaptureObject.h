#pragma once

#include "SkinEngine/connections/BuildContext.h"
#include "datamodel/capture/CaptureFunction.h"
#include "datamodel/capture/CaptureObjectWrapper.h"
#include "datamodel/capture/ConstantToCaptureParamAdapter.h"
#include "datamodel/links/CaptureSubscription.h"
#include "foundation/containers/NameMap.h"
#include "math/formula/ParametrizedFunction.h"

namespace Nuvrel::DataModel::Objects
{
/// A read-only object whose value is a formula, in which names stand for other parameters, curves and surfaces.
///
/// Each change of a bound object is written into the formula and announced as a change of this object. Its capture
/// events bracket the time during which any bound object is captured, although `IsCaptured` stays false.
/// It belongs to one thread.
///
/// The formula keeps copies of its curves and surfaces. One that would take it beyond the `LinkLimits` counts as
/// unbound until it changes again.
template <class Function, class Base, class Wrapper>
class TParametrizedCaptureObject final : public Base, public virtual Wrapper
{
public:
    using IFormula = Math::TIParametrizedFunction<Function>;

    /// The formula must not be null.
    explicit TParametrizedCaptureObject(std::unique_ptr<IFormula> parametrized);

    using Base::GetInfo;

    const IFormula& GetFormula() const { return *formula; }

    /// Each binds a name of the formula, in place of an earlier binding, and takes the object's value at once.
    void ConnectParam(const char* name, const IConstCaptureParam& param);
    void ConnectCurve(const char* name, const IConstCaptureCurve& curve);
    void ConnectSurface(const char* name, const IConstCaptureSurface& surface);

    /// Records a connection in the link phase for each name of the formula: parameters, then curves, then surfaces.
    void RecordConnections(AppEngine::CBuildContext& context);

    /// Drops every binding, silently. The formula keeps the values that it was last given.
    void Disconnect() override;

private:
    using CBindings = Containers::TNameMap<CCaptureSubscription>;

    template <class T>
    using TSetter = bool (IFormula::*)(Core::CTextView, T);

    template <class T>
    void Bind(CBindings& bindings, const char* name, const TIConstCaptureObject<T>& source, TSetter<T> set);

    template <class T>
    void Update(Core::CTextView name, const TIConstCaptureObject<T>& source, TSetter<T> set);

    void OnCaptureBegan();
    void OnCaptureEnded();

    std::unique_ptr<IFormula> formula;
    int captureCount = 0;
    CBindings paramBindings;
    CBindings curveBindings;
    CBindings surfaceBindings;
};

using CFormulaParam =
    TParametrizedCaptureObject<Math::IConstant, CConstantToCaptureParamAdapter, IConstCaptureParamWrapper>;
using CFormulaCurve = TParametrizedCaptureObject<Math::IFunction, CConstCaptureCurve, IConstCaptureCurveWrapper>;
using CFormulaSurface =
    TParametrizedCaptureObject<Math::IBinaryFunction, CConstCaptureSurface, IConstCaptureSurfaceWrapper>;
} // namespace Nuvrel::DataModel::Objects
