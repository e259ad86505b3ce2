/*
 * Converts a linear gain to decibels between two limits, and writes and reads those limits under
 * two keys.
 */
#include "dsp/responses/TodBFunction.h"

#include "foundation/runtime/StaticFactory.h"
#include "foundation/serialization/StoredValue.h"

#include <algorithm>
#include <cmath>

namespace Nuvrel::Audio::DSP::Algorithm
{
namespace
{

constexpr const char* minKey = "mindB";
constexpr const char* maxKey = "maxdB";

const Runtime::TStaticFactory<CTodBFunction, Math::IFunction> factory;

} // namespace

double CTodBFunction::GetValue(double gain) const
{
    // A gain of 0.1 gives 20 * -1 = -20. NaN fails the comparison and takes the lower limit too.
    return std::min(gain > 0 ? std::max(20 * std::log10(gain), mindB) : mindB, maxdB);
}

bool CTodBFunction::Serialize(Serialization::IWriteDataStream& stream) const
{
    // Both values are written even if the first fails, and success needs both.
    const bool written = stream.WriteDouble(minKey, mindB);
    return stream.WriteDouble(maxKey, maxdB) && written;
}

bool CTodBFunction::DeSerialize(const Serialization::IReadDataStream& stream)
{
    const bool read = Serialization::ReadValueOr(stream, minKey, mindB, 0);
    return Serialization::ReadValueOr(stream, maxKey, maxdB, 0) && read;
}

} // namespace Nuvrel::Audio::DSP::Algorithm
