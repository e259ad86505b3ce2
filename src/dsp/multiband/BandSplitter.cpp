/*
 * Peels bands off a signal with low-passes and sums them again, using all-passes to keep them in
 * phase. Splits run from crossover 0 upwards, and merges follow in the same order. With three
 * bands, split 0 yields band 0 and split 1 yields bands 1 and 2; merge 0 shifts band 0 by the
 * all-pass of crossover 1 and adds band 1, and merge 1 adds band 2. `Design` sets a crossover at
 * rest, while `FollowRamp` redesigns it inside a block.
 */
#include "dsp/multiband/BandSplitter.h"

#include <algorithm>
#include <numbers>
#include <span>

namespace Nuvrel::Audio::DSP
{
namespace
{

using Algorithm::CCrossoverBank;
using Algorithm::FlushDenormal;

/// Calls process(first, end) for the frames of a block, and between them redesign(frequency) while the ramp moves.
template <class Process, class Redesign>
void FollowRamp(CFrequencyRamp ramp, int count, Process process, Redesign redesign)
{
    constexpr int framesPerDesign = 2;
    int frame = 0;
    // For 5 moving frames the calls are process(0, 2), redesign, process(2, 4), redesign,
    // process(4, 5). At rest the loop is skipped, and the call after it takes the whole block.
    for (; ramp.IsMoving() && frame + framesPerDesign <= count; frame += framesPerDesign)
    {
        process(frame, frame + framesPerDesign);
        for (int step = 0; step < framesPerDesign; ++step)
            ramp.Advance();
        redesign(ramp.GetFrequency());
    }
    process(frame, count);
}

} // namespace

CFrequencyRamp::CFrequencyRamp(const IConstFilterPropertiesVariations& variations, int param)
{
    const IConstVariationList& list = variations.GetVariations(EPropertyKind::Params);
    // Orders that do not fit into `rows` are dropped. With an order of 0 the ramp rests at the
    // start value.
    order = std::min(CountMovingOrders(list, param, 1), DefaultVariationOrders);
    rows[0] = variations.GetStartProperties().GetParamsValues().GetValue(param);
    for (int row = 1; row <= order; ++row)
        rows[row] = list.GetItem(row - 1)->GetValue(param);
}

// Goes from the highest row down, so that each difference is brought to the new frame before it is
// added: {100, 2, 1} becomes {103, 3, 1}, then {107, 4, 1}.
void CFrequencyRamp::Advance()
{
    for (int row = order; row > 0; --row)
        rows[row - 1] += rows[row];
}

// Keeps at least one bank, since the design methods work on the first. `banks` must be declared
// before `designs`, which takes its size from it.
CBandSplitter::CBandSplitter(int channelCount, int maxOrder, int bandCount)
    : banks(std::max(channelCount, 1), CCrossoverBank(maxOrder, bandCount)), designs(banks.front().points.size())
{
}

void CBandSplitter::SetSampleRate(double rate)
{
    angularFactor = rate != 0 ? 2 * std::numbers::pi / rate : 0;
    for (int crossover = 0; crossover < static_cast<int>(designs.size()); ++crossover)
    {
        if (const CDesign design = designs[crossover]; design.designed)
            Design(crossover, design.frequency, design.order);
    }
}

void CBandSplitter::SetActiveBands(int bandCount)
{
    for (CCrossoverBank& bank : banks)
        bank.SetActiveBands(bandCount);
}

void CBandSplitter::Design(int crossover, double frequency, int order)
{
    // Remembered for `SetSampleRate`. The steps of a ramp are not recorded here.
    designs[crossover] = {frequency, order, true};
    for (CCrossoverBank& bank : banks)
        bank.points[crossover].SetOrder(order);
    DesignPoint(crossover, frequency);
    if (crossover == 0)
        return;

    // The all-pass of crossover 2, for example, goes to cascade 1, which merge 1 applies to the
    // bands below. This must come after `DesignPoint`.
    for (CCrossoverBank& bank : banks)
    {
        bank.extraCascades[crossover - 1].SetOrder(order);
        bank.extraCascades[crossover - 1].CopyCoefficients(bank.points[crossover].allPass);
    }
}

void CBandSplitter::SplitAtCrossover(int crossover, IAudioStreams& remainder, IAudioStreams& low, int count,
                                     CFrequencyRamp ramp)
{
    const auto split = [&](int first, int end) {
        for (int channel = 0; channel < remainder.GetCount(); ++channel)
        {
            Algorithm::CCrossoverPoint& point = banks[channel].points[crossover];
            const auto rest = SamplesToWrite(*remainder.GetItem(channel));
            const auto lows = SamplesToWrite(*low.GetItem(channel));
            for (int frame = first; frame < end; ++frame)
            {
                // Reads the frame before the next line overwrites it, so `low` and `remainder`
                // need separate buffers. What remains is the all-pass minus the lows, so the two
                // add up to the all-pass.
                lows[frame] = point.secondLowPass.ProcessSample(point.lowPass.ProcessSample(rest[frame]));
                rest[frame] = FlushDenormal(point.allPass.ProcessSample(rest[frame]) - lows[frame]);
            }
        }
    };
    FollowRamp(ramp, count, split, [&](double frequency) { DesignPoint(crossover, frequency); });
}

void CBandSplitter::MergeBand(int crossover, IAudioStreams& sum, const IConstAudioStreams& band, int count,
                              CFrequencyRamp ramp)
{
    const auto merge = [&](int first, int end) {
        for (int channel = 0; channel < band.GetCount(); ++channel)
        {
            const bool shifts = crossover < GetDesign().activeExtraCascades && channel < std::ssize(banks);
            const auto sums = SamplesToWrite(*sum.GetItem(channel));
            const auto added = SamplesToRead(*band.GetItem(channel));
            for (int frame = first; frame < end; ++frame)
            {
                const float below =
                    shifts ? banks[channel].extraCascades[crossover].ProcessSample(sums[frame]) : sums[frame];
                sums[frame] = FlushDenormal(below + added[frame]);
            }
        }
    };

    // The cascade that belongs to this crossover has already run, so it follows the ramp one block late.
    FollowRamp(crossover > 0 ? ramp : CFrequencyRamp(), count, merge,
               [&](double frequency) { DesignExtraCascade(crossover - 1, frequency); });
}

void CBandSplitter::Reset()
{
    for (CCrossoverBank& bank : banks)
        bank.Reset();
}

double CBandSplitter::ToAngle(double frequency) const
{
    constexpr double lowest = 1e-5;
    constexpr double highest = 0.99 * std::numbers::pi;
    // At 48 kHz the upper limit is 23760 Hz. `lowest` is the first argument of the inner call, so
    // that a NaN ends up there too.
    return std::min(std::max(lowest, frequency * angularFactor), highest);
}

void CBandSplitter::DesignPoint(int crossover, double frequency)
{
    Algorithm::CCrossoverPoint& point = banks.front().points[crossover];
    point.DesignLowPass(ToAngle(frequency));
    for (CCrossoverBank& bank : std::span(banks).subspan(1))
        bank.points[crossover].CopyCoefficients(point);
}

// Serves moving frequencies only; at rest, `Design` copies the all-pass of the crossover instead.
void CBandSplitter::DesignExtraCascade(int cascade, double frequency)
{
    auto& allPass = banks.front().extraCascades[cascade];
    allPass.DesignAllPass(ToAngle(frequency));
    for (CCrossoverBank& bank : std::span(banks).subspan(1))
        bank.extraCascades[cascade].CopyCoefficients(allPass);
}

} // namespace Nuvrel::Audio::DSP
