#pragma once

#include "dsp/frame/FilterBypassManager.h"
#include "support/dsp/Signals.h"

#include <string>
#include <vector>

namespace Nuvrel::Testing
{
/// Drives a filter as a plug-in does: behind a bypass manager, in place, with variations that carry on between blocks.
class CFilterDriver
{
public:
    /// Initialises the filter with its defaults. It must outlive the driver.
    explicit CFilterDriver(Audio::DSP::IFilter& filter, double sampleRate = 44100);

    /// Starts a new stream. The filter keeps its values.
    void Restart(double sampleRate);

    /// Gives a parameter a value at once.
    void SetParam(int index, double value);

    /// Has a parameter reach a value by the end of the next block.
    void RampParam(int index, double value);

    /// Processes a part of a buffer as one block.
    void Process(CAudioBuffer& buffer, int first, int count);

    /// Processes whole channels, in blocks whose sizes go round the given ones, and returns what became of them.
    std::vector<Signal> Process(const std::vector<Signal>& channels, const std::vector<int>& blockSizes = {512});

    /// Processes one silent block, into `outputs` if there are any, and returns the answer.
    bool ProcessSilence(int count, CAudioBuffer* outputs = nullptr);

    /// Computes the outputs and updates them, leaving their flags set.
    void Refresh();

    /// Refreshes, and resets the count, if the filter's own counter says so. Returns whether it did.
    bool RefreshIfDue();

    const Math::IFunction& GetCurve(int index) const { return filter.GetOutputCurvesValues().GetValue(index); }

    Audio::DSP::CFilterBypassManager bypass;
    Audio::DSP::CFilterPropertiesVariations variations;

private:
    const Audio::DSP::IConstFilterPropertiesVariations* BeginBlock(int count);
    void EndBlock();

    Audio::DSP::IFilter& filter;
    bool changed = false;
};

/// The names in a list of descriptors.
template <class Info>
std::vector<std::string> NamesOf(const Containers::IConstVector<Info>& descriptors)
{
    std::vector<std::string> names;
    for (int index = 0; index < descriptors.GetCount(); ++index)
    {
        names.emplace_back(descriptors.GetItem(index)->GetName());
    }
    return names;
}

/// The numbers in a list of values.
std::vector<double> ValuesOf(const Audio::DSP::IConstParamsValues& values);

/// The states in a list of change flags.
std::vector<bool> StatesOf(const Audio::DSP::IConstChangeFlags& flags);
} // namespace Nuvrel::Testing
