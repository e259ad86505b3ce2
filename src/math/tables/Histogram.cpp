#include "math/tables/Histogram.h"

#include "foundation/numeric/Saturate.h"

#include <algorithm>

namespace Nuvrel::Math
{
template <class Table>
THistogram<Table>::THistogram()
{
    ClearWindow();
}

template <class Table>
void THistogram<Table>::SetCount(int count)
{
    scaled.bins.SetCount(count);
    scaled.bins.table.Clear();
}

template <class Table>
int THistogram<Table>::SetWindowSize(int size)
{
    window.SetCount(Core::SaturatingAdd(size, 1));
    ClearWindow();
    return window.GetCount();
}

template <class Table>
void THistogram<Table>::Clear()
{
    scaled.bins.table.Clear();
    ClearWindow();
}

template <class Table>
void THistogram<Table>::UpdateScale()
{
    Value fullest = 0;
    for (const Value bin : scaled.bins.table.GetSamples())
    {
        fullest = std::max(fullest, bin);
    }
    scaled.scale.SetValue(fullest > 0 ? 1 / fullest : 0);
}

template <class Table>
void THistogram<Table>::ClearWindow()
{
    const int size = window.GetCount();
    for (int position = 0; position < size; ++position)
    {
        window[position] = NoBin;
    }
}

template class THistogram<CScaledLUTFunction::Table>;
} // namespace Nuvrel::Math
