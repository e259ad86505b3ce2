/*
 * Presents a slice of another object's block variations through windows on its start values, end
 * values and variation vectors. The windows on the values follow the source, but the number of
 * vectors is settled when SetRange runs, so the ranges have to be set again once the source has
 * computed new ramps.
 */
#include "dsp/properties/FilterPropertiesVariationsAdapter.h"

#include "dsp/frame/FilterKinds.h"

namespace Nuvrel::Audio::DSP
{
CFilterPropertiesVariationsAdapter::CFilterPropertiesVariationsAdapter()
{
    // Room is made here, so that the first ramp does not allocate in the middle of a stream.
    for (CWindowList& list : windows)
    {
        list.SetCount(DefaultVariationOrders);
        list.GetVector().Clear(false);
    }
}

CFilterPropertiesVariationsAdapter::CFilterPropertiesVariationsAdapter(
    const IConstFilterPropertiesVariations& variations)
    : CFilterPropertiesVariationsAdapter()
{
    SetSource(variations);
}

void CFilterPropertiesVariationsAdapter::SetSource(const IConstFilterPropertiesVariations& variations)
{
    source = &variations;
    start.SetSource(variations.GetStartProperties());
    end.SetSource(variations.GetEndProperties());
    for (const EPropertyKind kind : PropertyKinds)
    {
        // SetRange reads the source and both ends, so all three are in place before the first
        // range is set.
        SetRange(kind, 0, Containers::sourceCount);
    }
}

void CFilterPropertiesVariationsAdapter::SetRange(EPropertyKind kind, int first, int count)
{
    start.SetRange(kind, first, count);
    end.SetRange(kind, first, count);

    const IConstVariationList& vectors = source->GetVariations(kind);
    // sourceCount is a marker and not a number of inputs to loop over, so the whole view takes
    // every vector, trailing zeros included.
    const int orders = count == Containers::sourceCount ? vectors.GetCount() : CountMovingOrders(vectors, first, count);
    CWindowList& list = windows[kind];
    list.GetVector().SetCount(orders, false);
    for (int order = 0; order < orders; ++order)
    {
        list[order].SetWindow(*vectors.GetItem(order), first, count);
    }
}

void CFilterPropertiesVariationsAdapter::SetSubFilterWindow(const IFilter& filter, int index)
{
    for (const EPropertyKind kind : PropertyKinds)
    {
        const int count = CountInputs(filter, kind);
        // With 3 parameters per filter, index 2 shows the parameters 6 to 8.
        SetRange(kind, index * count, count);
    }
}
} // namespace Nuvrel::Audio::DSP
