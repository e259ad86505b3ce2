#pragma once

#include "dsp/descriptors/InfoList.h"

namespace Nuvrel::Audio::DSP
{

/// Describes the parameters of a multiband filter, around those of its band filter.
///
/// First comes "Bands". Then each band has its switches, the band filter's parameters, and, unless it is the last, the
/// frequency and the slope of the crossover above it. The names of band 1 start with "B1 ".
struct CCrossoverParamsBuilder
{
    using CParamList = TInfoList<DataModel::ParamValue>;

    int GetParamsCount(const IParamsInfo& bandParams, int bandCount) const;

    /// Appends that many descriptors.
    void AddParams(CParamList& list, const IParamsInfo& bandParams, int bandCount) const;

    /// Appends a prefixed copy of the descriptors for each band in turn.
    static void AddBandCopies(CParamList& list, const IParamsInfo& bandParams, int bandCount);

    bool hasBypass = true;
    bool hasMute = true;
    bool hasSolo = true;
    double minFrequency = 0;
    double maxFrequency = 0;
    int frequencyDigits = 2; ///< The significant digits of the default frequencies.
    int slopeCount = 0;
    int defaultSlope = 0;
};

} // namespace Nuvrel::Audio::DSP
