#pragma once

#include "datamodel/descriptors/ParamType.h"
#include "math/Pairwise.h"

#include <memory>
#include <span>

namespace Nuvrel::DataModel::Objects
{
class CLinearPositionMapper;

/// Maps the value of a parameter onto the travel of a control, from 0 at the minimum to 1 at the maximum, and back.
///
/// Both directions round the value by the type of the parameter, and neither clamps. Any number of threads may use a
/// mapper that does not change.
class IParamPositionMapper
{
public:
    virtual ~IParamPositionMapper() = default;

    virtual double ValueToPosition(double value) const = 0;
    virtual double PositionToValue(double position) const = 0;
    virtual std::unique_ptr<IParamPositionMapper> Clone() const = 0;

    /// The same for each of many numbers, in place and with the same results, which a mapper may do for less.
    virtual void ValuesToPositions(std::span<double> values) const
    {
        for (double& value : values)
            value = ValueToPosition(value);
    }
    virtual void PositionsToValues(std::span<double> positions) const
    {
        for (double& position : positions)
            position = PositionToValue(position);
    }

    /// This mapper, if it is linear, so that a caller can fold the mapping into a pass of its own over many numbers.
    virtual const CLinearPositionMapper* GetLinear() const { return nullptr; }
};

/// The base of the mappers that are defined by a type and a range alone.
class CBaseRangeMapper : public virtual IParamPositionMapper
{
public:
    CBaseRangeMapper(EParamType type, double minimum, double maximum) : type(type), minimum(minimum), maximum(maximum)
    {
    }

    EParamType GetType() const { return type; }
    double GetMin() const { return minimum; }
    double GetMax() const { return maximum; }

    void SetType(EParamType newType) { type = newType; }
    void SetMin(double value) { minimum = value; }
    void SetMax(double value) { maximum = value; }

protected:
    /// The nearest value that the type allows.
    double Round(double value) const;
    void Round(std::span<double> values) const;

private:
    EParamType type;
    double minimum;
    double maximum;
};

/// Equal travel covers equal differences. In an empty range, the position of a value is its distance from the minimum.
class CLinearPositionMapper final : public CBaseRangeMapper
{
public:
    using CBaseRangeMapper::CBaseRangeMapper;

    double ValueToPosition(double value) const override;
    double PositionToValue(double position) const override;
    std::unique_ptr<IParamPositionMapper> Clone() const override;
    void ValuesToPositions(std::span<double> values) const override;
    void PositionsToValues(std::span<double> positions) const override;
    const CLinearPositionMapper* GetLinear() const override { return this; }

    /// ValuesToPositions with `then` of each position, in the same pass. `then` is as an operation of
    /// Math::TransformPairwise.
    template <class Then>
    void ValuesToPositions(std::span<double> values, Then then) const;

    /// PositionsToValues of what `before` makes of each position, in the same pass; `before` is as `then` above.
    template <class Before>
    void PositionsToValues(std::span<double> positions, Before before) const;

private:
    /// 1 / span, if a product by it gives exactly the quotient by the span, and else 0.
    static double ExactReciprocal(double span);
};

// The batches do what NormalizeToRange and DenormalizeFromRange do, in the same order, with what does not depend on
// the number worked out once.

template <class Then>
void CLinearPositionMapper::ValuesToPositions(std::span<double> values, Then then) const
{
    Round(values);
    const double min = GetMin();
    const double max = GetMax();
    const double span = max - min;
    if (max == min)
        Math::TransformPairwise(values, [min, then](auto value) { return then(value - min); });
    else if (const double reciprocal = ExactReciprocal(span); reciprocal != 0)
        Math::TransformPairwise(values,
                                [min, reciprocal, then](auto value) { return then((value - min) * reciprocal); });
    else
        Math::TransformPairwise(values, [min, span, then](auto value) { return then((value - min) / span); });
}

template <class Before>
void CLinearPositionMapper::PositionsToValues(std::span<double> positions, Before before) const
{
    const double min = GetMin();
    const double span = GetMax() - min;
    Math::TransformPairwise(positions, [min, span, before](auto position) { return min + span * before(position); });
    Round(positions);
}

/// Equal travel covers equal ratios, as frequencies need.
///
/// The position of 0 is minus infinity, and that of a value of the wrong sign is NaN. With a minimum of 0 there are no
/// ratios: the maximum is at 1 and everything else at 0.
class CLogPositionMapper final : public CBaseRangeMapper
{
public:
    using CBaseRangeMapper::CBaseRangeMapper;

    double ValueToPosition(double value) const override;
    double PositionToValue(double position) const override;
    std::unique_ptr<IParamPositionMapper> Clone() const override;
};
} // namespace Nuvrel::DataModel::Objects
