/*
 * Builds the descriptor of the added switch, whose values 0 and 1 read as "Stereo" and "Mid-Side".
 */
#include "dsp/adapters/MidSideFromStereoFilter.h"

#include "datamodel/text/EnumToText.h"

namespace Nuvrel::Audio::DSP
{
using namespace DataModel::Objects;

CParamInfo MakeStereoModeInfo()
{
    CParamInfo info(EParamType::Boolean, 0, 1, 0, "Stereo Mode", "", "Left-Right or Mid-Side");
    info.SetValueToText(std::make_unique<CEnumToText>("Stereo;Mid-Side"));
    return info;
}
} // namespace Nuvrel::Audio::DSP
