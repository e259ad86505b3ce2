#include "datamodel/mapping/ResponseCurve.h"

#include "math/library/LibraryFunction.h"

#include <array>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using namespace Math::FunctionsLibrary;
using Math::TFunction;

struct CResponseCurve
{
    const char* name;
    Math::IFunction& (*getDirect)();
};

/// In the order of the enumeration. Read backwards, it gives the inverse functions.
constexpr std::array<CResponseCurve, responseCurveCount> curves{{
    {"Log3", TFunction<NormLog3>::GetInstance},
    {"Log2", TFunction<NormLog2>::GetInstance},
    {"Log1", TFunction<NormLog1>::GetInstance},
    {"Log0", TFunction<Identity>::GetInstance},
    {"Square Root", TFunction<SquareRoot>::GetInstance},
    {"Log", TFunction<NormLog>::GetInstance},
    {"Linear", TFunction<Identity>::GetInstance},
    {"Exp", TFunction<NormExp>::GetInstance},
    {"Square", TFunction<Square>::GetInstance},
    {"Exp0", TFunction<Identity>::GetInstance},
    {"Exp1", TFunction<NormExp1>::GetInstance},
    {"Exp2", TFunction<NormExp2>::GetInstance},
    {"Exp3", TFunction<NormExp3>::GetInstance},
}};

int IndexOf(EParamValueCurve curve)
{
    const bool listed = curve >= EParamValueCurve::Log3 && curve <= EParamValueCurve::Exp3;
    return static_cast<int>(listed ? curve : EParamValueCurve::Linear);
}
} // namespace

CResponseCurveFunctions GetResponseCurveFunctions(EParamValueCurve curve)
{
    const int index = IndexOf(curve);
    return {&curves[index].getDirect(), &curves[responseCurveCount - 1 - index].getDirect()};
}

bool IsIdentity(const Math::IFunction& function)
{
    return &function == &TFunction<Identity>::GetInstance();
}

const char* GetResponseCurveName(EParamValueCurve curve)
{
    return curves[IndexOf(curve)].name;
}

std::optional<EParamValueCurve> FindResponseCurve(Core::CTextView name)
{
    for (int index = 0; index < responseCurveCount; ++index)
    {
        if (name.compare(curves[index].name) == 0)
        {
            return static_cast<EParamValueCurve>(index);
        }
    }
    return std::nullopt;
}
} // namespace Nuvrel::DataModel::Objects
