/*
 * Builds configurations that own copies of their descriptors, from plain arrays or from another
 * configuration, and counts channels through the interface. The array constructor sends its four
 * lists through one helper.
 */
#include "dsp/descriptors/IOConfiguration.h"

#include <algorithm>

namespace Nuvrel::Audio::DSP
{
namespace
{
template <class List, class Info>
List MakeList(int count, const Info* array)
{
    List list(count);
    if (array)
    {
        // The count of the list bounds the copy, so the array must hold at least that many
        // descriptors.
        std::copy_n(array, list.GetCount(), list.begin());
    }
    return list;
}
} // namespace

ChannelCounts CountChannels(const IIOConfiguration* configuration)
{
    // A filter may answer null for its configuration. Callers can pass that answer straight on and
    // get zero inputs and zero outputs.
    if (!configuration)
    {
        return {};
    }
    return {configuration->GetInputs().GetCount(), configuration->GetOutputs().GetCount()};
}

CIOConfiguration::CIOConfiguration(int inputCount, int outputCount, const CInputInfo* inputArray,
                                   const COutputInfo* outputArray, int firstBusCount, int secondBusCount,
                                   const CBusInfo* firstBusArray, const CBusInfo* secondBusArray)
    : inputs(MakeList<CInputList>(inputCount, inputArray)), outputs(MakeList<COutputList>(outputCount, outputArray)),
      firstBuses(MakeList<CBusList>(firstBusCount, firstBusArray)),
      secondBuses(MakeList<CBusList>(secondBusCount, secondBusArray))
{
}

CIOConfiguration::CIOConfiguration(const IIOConfiguration& source)
    : inputs(source.GetInputs()), outputs(source.GetOutputs()), firstBuses(source.GetFirstBusList()),
      secondBuses(source.GetSecondBusList())
{
}
} // namespace Nuvrel::Audio::DSP
