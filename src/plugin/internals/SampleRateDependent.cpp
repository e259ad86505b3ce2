/*
 * Skips a value that lacks the interface or already has exactly this rate, so its setter runs only
 * when needed.
 */
#include "plugin/internals/SampleRateDependent.h"

namespace Nuvrel::Audio::Plugin
{

bool AdaptToSampleRate(DataModel::Objects::IDynamicPropertyValue& value, double rate)
{
    auto* const dependent = value.GetInterface<ISampleRateDependent>();
    if (!dependent || dependent->GetSampleRate() == rate)
    {
        return false;
    }
    dependent->SetSampleRate(rate);
    return true;
}

} // namespace Nuvrel::Audio::Plugin
