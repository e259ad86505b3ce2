#pragma once

#include "math/tables/LUTFunction.h"

namespace Nuvrel::Math
{
/// A table that is shifted round its range. It remains so that older documents can be read, and exists over
/// `Core::TSplineTable<float>` alone; new code uses `TCircularLUTFunction`.
template <class Table>
class TDeprecatedCircularLUTFunction final
    : public TBaseFunction<TDeprecatedCircularLUTFunction<Table>, TLUTFunction<Table>>
{
public:
    static constexpr const char* ClassId = TableClassIds::DeprecatedCircular<Table>;

    using TDeprecatedCircularLUTFunction::TBaseFunction::TBaseFunction;

    double GetValue(double x) const override;

    /// Takes on the table and the offset of another of this class; declines any other function.
    bool AssignFrom(const IFunction& source) override
    {
        if (!TDeprecatedCircularLUTFunction::TBaseFunction::AssignFrom(source))
            return false;
        offsetValue = static_cast<const TDeprecatedCircularLUTFunction&>(source).offsetValue;
        return true;
    }

    bool Serialize(Serialization::IWriteDataStream& stream) const override;

    /// Answers false for a missing key even on an incremental stream, after taking what is there.
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

    /// Added to x. A sum beyond the maximum wraps round the range, once.
    float offsetValue = 0;
};
} // namespace Nuvrel::Math
