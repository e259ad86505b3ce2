#pragma once

#include "math/Function.h"

#include <memory>

namespace Nuvrel::Math
{
/// An owned curve, or none, that behaves as a value: a copy holds a clone. It is stored as a typed object.
class CCurveSample final : public Serialization::ISerializable
{
public:
    CCurveSample() = default;
    explicit CCurveSample(const IFunction& source) : curve(source.Clone()) {}

    CCurveSample(const CCurveSample& other);
    CCurveSample(CCurveSample&&) = default;
    CCurveSample& operator=(CCurveSample other);

    /// Null when there is no curve.
    const IFunction* Get() const { return curve.get(); }

    bool Serialize(Serialization::IWriteDataStream& stream) const override;

    /// The curve stays when null was stored, or a curve that cannot be made.
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

    /// Reads the curve stored under `name`, and fails rather than accept a stored null.
    bool ReadRequired(const Serialization::IReadDataStream& stream, const char* name);

private:
    std::unique_ptr<IFunction> curve;
};
} // namespace Nuvrel::Math
