/*
 * Counts samples up to a period that follows from both rates.
 */
#include "dsp/frame/OutputDataSync.h"

#include "foundation/numeric/Saturate.h"

namespace Nuvrel::Audio::DSP
{
void COutputDataSync::AddSamples(int count)
{
    counter = Core::SaturatingAdd(counter, count);
}

void COutputDataSync::SetSampleRate(double rate)
{
    sampleRate = rate;
    counter = GetPeriod();
}

int COutputDataSync::GetPeriod() const
{
    // Read once, so that the zero test and the division see the same rate.
    const double rate = refreshRate;
    return rate != 0 ? Core::SaturateToInt(sampleRate / rate) : 0;
}
} // namespace Nuvrel::Audio::DSP
