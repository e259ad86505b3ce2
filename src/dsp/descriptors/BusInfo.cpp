#include "dsp/descriptors/BusInfo.h"

namespace Nuvrel::Audio::DSP
{
CBusInfo::CBusInfo(int first, int second, const char* name) : CObjectInfo(name), firstValue(first), secondValue(second)
{
}

CBusInfo::CBusInfo(const IBusInfo& source)
    : CObjectInfo(source), firstValue(source.GetFirstValue()), secondValue(source.GetSecondValue())
{
}

void CBusInfo::CopyFrom(const IBusInfo& source)
{
    CObjectInfo::CopyFrom(source);
    firstValue = source.GetFirstValue();
    secondValue = source.GetSecondValue();
}
} // namespace Nuvrel::Audio::DSP
