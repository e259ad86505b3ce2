#pragma once

#include "datamodel/descriptors/ParamInfo.h"
#include "plugin/midi/MIDICCSetting.h"

#include <array>

/// \file
/// The way between a control, be it a MIDI controller or the host's automation, and the parameter that a setting binds
/// to it. Control values run from 0 to 1.
///
/// The curve and the range of the setting act on the parameter's own scale: half the travel of a frequency is still
/// its geometric middle, and a stepped parameter lands on its steps. A range that reaches beyond that of the parameter,
/// as that of a damaged file may, is cut down to it. Any thread may call these functions; they do not allocate.

namespace Nuvrel::Audio::Plugin
{

double MapControlToParamValue(const DataModel::Objects::IConstParamInfo& info, const IMIDICCSetting& setting,
                              double control);

/// A value outside the range of the setting gives the nearer end of the travel.
double MapParamToControlValue(const DataModel::Objects::IConstParamInfo& info, const IMIDICCSetting& setting,
                              double value);

/// What users call the response curves of an input parameter, in the order of `EParamValueCurve`.
inline constexpr std::array<const char*, DataModel::Objects::responseCurveCount> ResponseCurveDisplayNames{
    "Fast 5", "Fast 4", "Fast 3", "Fast 2", "Fast 1", "Fast",  "Linear",
    "Slow",   "Slow 1", "Slow 2", "Slow 3", "Slow 4", "Slow 5"};

/// The name tells how the driven side responds. An output drives its control through the inverse of the curve, and so
/// shows the mirrored name.
const char* GetResponseCurveDisplayName(DataModel::Objects::EParamValueCurve curve, bool forOutput);

} // namespace Nuvrel::Audio::Plugin
