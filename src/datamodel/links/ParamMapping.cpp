/*
 * Works out what a receiver gets when another parameter moves: MapValue carries one value across,
 * and MapChange calls it once, or twice in the difference mode to learn how far the mapped value
 * has moved.
 */
#include "datamodel/links/ParamMapping.h"

#include "math/library/FunctionsLibrary.h"

namespace Nuvrel::DataModel::Objects
{
void CParamMapping::SetMode(bool difference)
{
    if (difference == differenceMode)
    {
        return;
    }
    differenceMode = difference;
    // Only the return to absolute values needs a fresh mapping now; the difference mode acts from
    // the next change on.
    if (!difference)
    {
        OnMappingChanged();
    }
}

double CParamMapping::MapChange(const IConstParamInfo& from, double previous, double current,
                                const IConstCaptureParam& to, EDirection direction) const
{
    const double mapped = MapValue(current, from, to.GetInfo(), direction);
    // Without response, reverse or normalizing, a move from 2 to 5 takes a receiver at 10 to 10 +
    // (5 - 2) = 13.
    return differenceMode ? to.GetValue() + (mapped - MapValue(previous, from, to.GetInfo(), direction)) : mapped;
}

double CParamMapping::MapValue(double value, const IConstParamInfo& from, const IConstParamInfo& to,
                               EDirection direction) const
{
    const bool forward = direction == EDirection::Forward;
    if (!IsNormalized())
    {
        const double bent = forward ? ApplyResponse(value) : ApplyInverseResponse(value);
        return IsReverse() ? to.GetMin() + to.GetMax() - bent : bent;
    }

    const double position = Math::FunctionsLibrary::NormalizeToRange(value, from.GetMin(), from.GetMax());
    // The way back undoes the steps in the opposite order. With a squaring response and reverse,
    // position 0.2 goes to 1 - 0.04 = 0.96, and returns as the root of 1 - 0.96, which is 0.2.
    const double mapped =
        forward ? ApplyReverse(ApplyResponse(position)) : ApplyInverseResponse(ApplyReverse(position));
    return Math::FunctionsLibrary::DenormalizeFromRange(mapped, to.GetMin(), to.GetMax());
}
} // namespace Nuvrel::DataModel::Objects
