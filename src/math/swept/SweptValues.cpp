/*
 * Reads a curve out of recorded samples, and streams those samples along with the value used where
 * they do not reach.
 */
#include "math/swept/SweptValues.h"

#include "foundation/runtime/StaticFactory.h"

#include <functional>

namespace Nuvrel::Math
{
const Runtime::TStaticFactory<CSweptValues, IFunction> sweptValuesFactory;

double CSweptValues::GetValue(double x) const
{
    return Interpolate(x, std::identity()).value_or(defaultValue);
}

bool CSweptValues::Serialize(Serialization::IWriteDataStream& stream) const
{
    // Kept in a variable so that the default is still written when the history fails.
    const bool historyWritten = WriteHistory(stream);
    return stream.WriteDouble(DefaultKey, defaultValue) && historyWritten;
}

bool CSweptValues::DeSerialize(const Serialization::IReadDataStream& stream)
{
    bool read = HasVersion(stream);
    // `&=` does not short-circuit, so the default is read even after a failure here.
    read &= ReadHistory(stream, CSweptTimeline::EOnLostTimes::Keep);
    read &= ReadValueOr(stream, DefaultKey, defaultValue, 0);
    if (!IsConsistent())
    {
        Clear();
        defaultValue = 0;
        read = false;
    }
    return read || stream.IsIncremental();
}
} // namespace Nuvrel::Math
