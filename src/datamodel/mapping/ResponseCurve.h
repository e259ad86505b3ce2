#pragma once

#include "foundation/text/TextView.h"
#include "math/Function.h"

#include <optional>

namespace Nuvrel::DataModel::Objects
{
/// How the travel of a control is bent on its way to a normalised value.
///
/// Curves at the same distance on either side of `Linear` are each other's inverse. `Log0` and `Exp0` are linear too,
/// and so is any code outside the list.
enum class EParamValueCurve : int
{
    Log3,
    Log2,
    Log1,
    Log0,
    SquareRoot,
    Log,
    Linear,
    Exp,
    Square,
    Exp0,
    Exp1,
    Exp2,
    Exp3
};

inline constexpr int responseCurveCount = static_cast<int>(EParamValueCurve::Exp3) + 1;

/// The two directions of a response curve, each rising from (0, 0) to (1, 1).
///
/// The functions are never null. They live as long as the process, and any thread may evaluate them.
struct CResponseCurveFunctions
{
    const Math::IFunction* direct;  ///< From the travel of the control to the value.
    const Math::IFunction* inverse; ///< From the value to the travel of the control.
};

[[nodiscard]] CResponseCurveFunctions GetResponseCurveFunctions(EParamValueCurve curve);

/// Whether a function is the one that leaves every number as it is, as both directions of `Linear` do, so that a
/// caller may pass it over.
[[nodiscard]] bool IsIdentity(const Math::IFunction& function);

/// The name under which settings files store the curve.
[[nodiscard]] const char* GetResponseCurveName(EParamValueCurve curve);

/// The curve with exactly this stored name, if there is one.
[[nodiscard]] std::optional<EParamValueCurve> FindResponseCurve(Core::CTextView name);
} // namespace Nuvrel::DataModel::Objects
