/*
 * Holds the options of a link and calls OnMappingChanged so that the derived class can react.
 * SetReverse and SetNormalized do so only for a state that differs, the two response setters at
 * every call.
 */
#include "datamodel/links/MappingOptions.h"

#include <utility>

namespace Nuvrel::DataModel::Objects
{
void CMappingOptions::SetReverse(bool enable)
{
    if (enable != reverse)
    {
        reverse = enable;
        OnMappingChanged();
        reverseChanged.Notify();
    }
}

void CMappingOptions::SetNormalized(bool enable)
{
    if (enable != normalized)
    {
        normalized = enable;
        OnMappingChanged();
    }
}

void CMappingOptions::SetResponseType(EParamValueCurve type)
{
    const CResponseCurveFunctions functions = GetResponseCurveFunctions(type);
    response = *functions.direct;
    inverseResponse = functions.inverse;
    OnMappingChanged();
}

void CMappingOptions::SetResponseCurve(Core::TOwnership<const Math::IFunction> curve)
{
    response = std::move(curve);
    // The old inverse belongs to the former response. Cleared, it makes ApplyInverseResponse
    // return its argument unchanged.
    inverseResponse = nullptr;
    OnMappingChanged();
}
} // namespace Nuvrel::DataModel::Objects
