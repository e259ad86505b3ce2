/*
 * Copies a curve by cloning it, and stores and restores it through the runtime serializers; the
 * two ways of reading differ in how they treat a stored null.
 */
#include "math/swept/CurveSample.h"

#include "foundation/serialization/RuntimeDeSerializer.h"
#include "foundation/serialization/TypeSerializer.h"

namespace Nuvrel::Math
{
CCurveSample::CCurveSample(const CCurveSample& other) : curve(other.curve ? other.curve->Clone() : nullptr) {}

CCurveSample& CCurveSample::operator=(CCurveSample other)
{
    // The parameter is already a separate object, cloned or moved by the caller, so taking its
    // pointer is enough, even in a self-assignment.
    curve = std::move(other.curve);
    return *this;
}

bool CCurveSample::Serialize(Serialization::IWriteDataStream& stream) const
{
    return Serialization::CTypeSerializer(curve.get()).Serialize(stream);
}

bool CCurveSample::DeSerialize(const Serialization::IReadDataStream& stream)
{
    return Serialization::TRuntimeDeSerializer(curve, Serialization::EStoredNull::KeepObject).DeSerialize(stream);
}

bool CCurveSample::ReadRequired(const Serialization::IReadDataStream& stream, const char* name)
{
    return ReadRuntimeObject(stream, name, curve, Serialization::EStoredNull::Fail);
}
} // namespace Nuvrel::Math
