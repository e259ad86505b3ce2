#pragma once

#include "SkinEngine/model/SkinModelExposure.h"
#include "math/formula/ParametrizedFunction.h"

namespace Nuvrel::AppEngine
{
/// For the first pass: notes every parameter, curve and surface that a formula names as used.
/// False for null, which is what a bad formula is built into.
template <class Function>
bool RegisterFormulaNames(const Math::TIParametrizedFunction<Function>* formula, ISkinModelExposure& exposure)
{
    if (!formula)
        return false;

    for (const auto& names : {formula->GetValueParameterNames(), formula->GetFunctionParameterNames(),
                              formula->GetBinaryFunctionParameterNames()})
    {
        for (names->First(); !names->IsEnd(); names->Next())
            exposure.AddUsedName(names->GetCurrent());
    }
    return true;
}
} // namespace Nuvrel::AppEngine
