/*
 * Manages the variation vectors of one kind so that their number can change from block to block
 * without giving up storage: vectors only grows, and used tells how many of them count.
 */
#include "dsp/properties/VariationList.h"

#include <algorithm>

namespace Nuvrel::Audio::DSP
{
namespace
{
bool HoldsOnlyZeros(const IConstParamsValues& vector, int first, int count)
{
    for (int index = first; index < first + count; ++index)
    {
        if (vector.GetValue(index) != 0)
        {
            return false;
        }
    }
    return true;
}
} // namespace

int CountMovingOrders(const IConstVariationList& list, int first, int count)
{
    int orders = list.GetCount();
    // Stops at the last vector with a nonzero number in the range, so a zero vector before it
    // still counts. With slopes {0.5, 0} and curvatures {0, 0}, inputs 0 and 1 together give 1,
    // and input 1 alone gives 0.
    while (orders > 0 && HoldsOnlyZeros(*list.GetItem(orders - 1), first, count))
    {
        --orders;
    }
    return orders;
}

void CVariationList::SetCount(int count)
{
    used = std::max(count, 0);
    if (used > std::ssize(vectors))
    {
        // New vectors are zeros of the present length. Older ones have that length already, as
        // SetLength also resizes the dropped ones.
        vectors.resize(used, CDynamicParamsValues(length));
    }
}

void CVariationList::SetLength(int valueCount)
{
    length = valueCount;
    for (CDynamicParamsValues& vector : vectors)
    {
        vector.SetCount(length);
    }
}

void CVariationList::Assign(const IConstVariationList& source)
{
    SetCount(source.GetCount());
    if (used > 0)
    {
        SetLength(source.GetItem(0)->GetCount());
    }
    for (int order = 0; order < used; ++order)
    {
        vectors[order].Assign(*source.GetItem(order));
    }
}
} // namespace Nuvrel::Audio::DSP
