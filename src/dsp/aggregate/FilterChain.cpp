#include "dsp/aggregate/FilterChain.h"

#include "dsp/streams/StreamOperations.h"
#include "foundation/numeric/Saturate.h"

namespace Nuvrel::Audio::DSP
{

int CFilterChain::GetTailLength() const
{
    return Sum(&IFilter::GetTailLength);
}

int CFilterChain::GetLatency() const
{
    return Sum(&IFilter::GetLatency);
}

void CFilterChain::Process(const FilterBlock& block)
{
    const int chainOutputs = CountChannels(GetProcessInfo()).outputs;
    bool outputsHoldSignal = false;
    for (CFilterItem& item : items)
    {
        const int itemOutputs = item.GetChannelCounts().outputs;
        if (!outputsHoldSignal && itemOutputs > 0 && itemOutputs < chainOutputs && block.inputs && block.outputs)
        {
            CopyStreams(*block.inputs, *block.outputs, block.count);
            outputsHoldSignal = true;
        }

        FilterBlock itemBlock = GetItemBlock(item, block);
        if (outputsHoldSignal)
            itemBlock.inputs = block.outputs;
        item.ProcessItem(itemBlock);
        outputsHoldSignal |= itemOutputs > 0;
    }
}

bool CFilterChain::ProcessSilence(const FilterBlock& block)
{
    bool active = false;
    bool outputsHoldSignal = false;
    for (CFilterItem& item : items)
    {
        FilterBlock itemBlock = GetItemBlock(item, block);
        if (outputsHoldSignal)
        {
            itemBlock.inputs = block.outputs;
            item.ProcessItem(itemBlock);
        }
        else if (item.ProcessItemSilence(itemBlock))
        {
            active = true;
            outputsHoldSignal = item.GetChannelCounts().outputs > 0;
        }
    }
    return active;
}

int CFilterChain::Sum(int (IFilter::*getLength)() const) const
{
    int total = 0;
    for (const CFilterItem& item : items)
        total = Core::SaturatingAdd(total, (item.GetFilter().*getLength)());
    return total;
}

} // namespace Nuvrel::Audio::DSP
