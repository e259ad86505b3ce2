/*
 * Feeds a filter with parameter changes and blocks of audio through a bypass manager. RampParam
 * only notes a change in the end properties; the next block turns it into variations in
 * BeginBlock, and EndBlock then advances them. SetParam skips the ramp by giving the filter the
 * end properties directly. The flag `changed` links these steps, so each BeginBlock needs its
 * EndBlock.
 */
#include "support/dsp/FilterDriver.h"

#include <algorithm>

namespace Nuvrel::Testing
{
using namespace Audio::DSP;

namespace
{
constexpr double FadeMilliseconds = 10;
}

CFilterDriver::CFilterDriver(IFilter& filter, double sampleRate) : filter(filter)
{
    variations.PrepareDefaults(filter);
    variations.Advance();
    filter.Initialize(sampleRate, {.resetToDefaults = true});
    bypass.Initialize(filter, sampleRate, UnknownBlockSize);
    bypass.SetFadeTime(FadeMilliseconds);
}

void CFilterDriver::Restart(double sampleRate)
{
    // Without `resetToDefaults`, unlike in the constructor. `variations` and `changed` are left
    // alone, so a ramp that is still pending takes place in the first block of the new stream.
    filter.Initialize(sampleRate, {});
    bypass.Initialize(filter, sampleRate, UnknownBlockSize);
    bypass.SetFadeTime(FadeMilliseconds);
}

void CFilterDriver::SetParam(int index, double value)
{
    RampParam(index, value);
    // Hands over all end values, so earlier RampParam calls that still wait for a block take
    // effect at once too. EndBlock then clears `changed`, and the next block has no ramp.
    filter.SetProperties(variations.GetEndProperties());
    EndBlock();
}

void CFilterDriver::RampParam(int index, double value)
{
    CFilterProperties& end = variations.GetEndProperties();
    end.GetParamsValues().SetValue(index, value);
    end.GetChanges(EPropertyKind::Params).GetItem(index)->SetDirty();
    changed = true;
}

void CFilterDriver::Process(CAudioBuffer& buffer, int first, int count)
{
    IAudioStreams& streams = buffer.GetStreams(first, count);
    // The same streams serve as input and output, so the block is processed in place.
    bypass.Process({&streams, &streams, count, BeginBlock(count)});
    EndBlock();
}

std::vector<Signal> CFilterDriver::Process(const std::vector<Signal>& channels, const std::vector<int>& blockSizes)
{
    CAudioBuffer buffer(channels);
    for (int done = 0, block = 0; done < buffer.GetFrameCount(); ++block)
    {
        // The last block is cut to what is left: 200 frames with sizes 64 and 100 give blocks of
        // 64, 100 and 36. The list must not be empty, and its sizes must be above 0 for the loop
        // to advance.
        const int count = std::min(blockSizes[block % blockSizes.size()], buffer.GetFrameCount() - done);
        Process(buffer, done, count);
        done += count;
    }

    std::vector<Signal> processed;
    while (processed.size() < channels.size())
    {
        processed.push_back(buffer.GetChannel(static_cast<int>(processed.size())));
    }
    return processed;
}

bool CFilterDriver::ProcessSilence(int count, CAudioBuffer* outputs)
{
    CAudioStreams none;
    // Without a buffer the filter is given an empty list of output streams rather than null.
    IAudioStreams& streams = outputs ? outputs->GetStreams(0, count) : none;
    const bool active = bypass.ProcessSilence({nullptr, &streams, count, BeginBlock(count)});
    EndBlock();
    return active;
}

void CFilterDriver::Refresh()
{
    filter.ComputeOutputs();
    filter.UpdateOutputData();
}

bool CFilterDriver::RefreshIfDue()
{
    // Needs a filter that has its own counter; a CProbeFilter returns null here unless `ownSync`
    // is set.
    IOutputDataSync& sync = *filter.GetOutputDataSync();
    if (!sync.IsDue())
    {
        return false;
    }
    sync.ResetCount();
    Refresh();
    return true;
}

const IConstFilterPropertiesVariations* CFilterDriver::BeginBlock(int count)
{
    if (!changed)
    {
        // Null stands for a block in which no parameter changes.
        return nullptr;
    }
    // The slopes depend on the block length, so they are computed anew for each block that has a
    // change.
    variations.ComputeLinearVariations(count);
    return &variations;
}

void CFilterDriver::EndBlock()
{
    if (changed)
    {
        variations.Advance();
        changed = false;
    }
}

std::vector<double> ValuesOf(const IConstParamsValues& values)
{
    std::vector<double> numbers;
    for (int index = 0; index < values.GetCount(); ++index)
    {
        numbers.push_back(values.GetValue(index));
    }
    return numbers;
}

std::vector<bool> StatesOf(const IConstChangeFlags& flags)
{
    // A snapshot, which keeps the states when the flags change later.
    std::vector<bool> states;
    for (int index = 0; index < flags.GetCount(); ++index)
    {
        states.push_back(flags.GetItem(index)->IsDirty());
    }
    return states;
}
} // namespace Nuvrel::Testing
