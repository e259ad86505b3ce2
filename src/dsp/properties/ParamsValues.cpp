/*
 * Wraps an unchecked, resizable list so that its count stays fixed after construction and single
 * reads and writes test the index first.
 */
#include "dsp/properties/ParamsValues.h"

namespace Nuvrel::Audio::DSP
{
CDynamicParamsValues::CDynamicParamsValues(int count, const double* source)
{
    SetCount(count);
    for (int index = 0; source && index < count; ++index)
    {
        SetValue(index, source[index]);
    }
}

double CParamsValues::GetValue(int index) const
{
    return Contains(index) ? values.GetValue(index) : 0;
}

void CParamsValues::SetValue(int index, double value)
{
    if (Contains(index))
    {
        values.SetValue(index, value);
    }
}

bool CParamsValues::IsEqual(const IConstParamsValues& other) const
{
    // Comparing the counts first keeps the loop within both lists. As NaN differs from itself, a
    // list that holds one is not even equal to itself.
    bool equal = other.GetCount() == GetCount();
    for (int index = 0; equal && index < GetCount(); ++index)
    {
        equal = other.GetValue(index) == GetValue(index);
    }
    return equal;
}

void CParamsValues::CopyFrom(const IConstParamsValues& source)
{
    // Assign would take over the count of the source, so this test is what keeps the count fixed.
    if (source.GetCount() == GetCount())
    {
        values.Assign(source);
    }
}

void CParamsValues::MakeStepsFrom(const IConstParamsValues& start, int steps)
{
    if (start.GetCount() != GetCount())
    {
        return;
    }
    for (int index = 0; index < GetCount(); ++index)
    {
        // The division is done in double: from 2 to 3 in 4 steps gives 0.25.
        SetValue(index, steps != 0 ? (GetValue(index) - start.GetValue(index)) / steps : 0);
    }
}
} // namespace Nuvrel::Audio::DSP
