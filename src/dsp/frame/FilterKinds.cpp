/*
 * Counts the inputs of one kind by visiting the kinds and reading the list of the match.
 */
#include "dsp/frame/FilterKinds.h"

namespace Nuvrel::Audio::DSP
{
int CountInputs(const IFilter& filter, EPropertyKind kind)
{
    int count = 0;
    ForEachKind([&]<class T>() {
        if (KindOf<T> == kind)
        {
            count = GetInputsInfo<T>(filter).GetCount();
        }
    });
    return count;
}
} // namespace Nuvrel::Audio::DSP
