/*
 * Presents a stretch of another set of properties as a set of its own. `SetSource` must come
 * before the range calls, which read `source`, and it undoes earlier ranges by starting every kind
 * at index 0 again. Only a pointer to the source is kept, so the source must stay alive while the
 * adapter is in use.
 */
#include "dsp/properties/FilterPropertiesAdapter.h"

#include "dsp/frame/FilterKinds.h"

namespace Nuvrel::Audio::DSP
{
using namespace DataModel;

void CFilterPropertiesAdapter::SetSource(const IConstFilterProperties& properties)
{
    source = &properties;
    for (const EPropertyKind kind : PropertyKinds)
    {
        SetRange(kind, 0, Containers::sourceCount);
    }
}

void CFilterPropertiesAdapter::SetRange(EPropertyKind kind, int first, int count)
{
    ForEachKind([&]<class T>() {
        if (KindOf<T> == kind)
        {
            std::get<TValuesWindow<T>>(values).SetWindow(GetValues<T>(*source), first, count);
        }
    });
    // The flags get the same window as the values, so one index means the same input in both.
    changes[kind].SetWindow(source->GetChanges(kind), first, count);
}

void CFilterPropertiesAdapter::SetSubFilterWindow(const IFilter& filter, int index)
{
    for (const EPropertyKind kind : PropertyKinds)
    {
        const int count = CountInputs(filter, kind);
        // With 4 parameters per filter, index 2 shows places 8 to 11. This fits a source that
        // holds the inputs of equal filters one after the other, with nothing in between.
        SetRange(kind, index * count, count);
    }
}

const IConstParamsValues& CFilterPropertiesAdapter::GetParamsValues() const
{
    return std::get<TValuesWindow<ParamValue>>(values);
}

const TIConstPropertyValues<StringValue>& CFilterPropertiesAdapter::GetStringsValues() const
{
    return std::get<TValuesWindow<StringValue>>(values);
}

const TIConstPropertyValues<CurveValue>& CFilterPropertiesAdapter::GetCurvesValues() const
{
    return std::get<TValuesWindow<CurveValue>>(values);
}

const TIConstPropertyValues<SurfaceValue>& CFilterPropertiesAdapter::GetSurfacesValues() const
{
    return std::get<TValuesWindow<SurfaceValue>>(values);
}

const TIConstPropertyValues<CustomPropertyValue>& CFilterPropertiesAdapter::GetCustomPropertiesValues() const
{
    return std::get<TValuesWindow<CustomPropertyValue>>(values);
}
} // namespace Nuvrel::Audio::DSP
