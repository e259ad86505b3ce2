#pragma once

#include "math/BaseFunction.h"
#include "math/Function.h"
#include "math/tables/TableClassIds.h"

#include <span>
#include <typeinfo>

namespace Nuvrel::Math
{
/// A `TLookupTable` as a curve, such as `TLUTFunction<Core::TSplineTable<double>>`. Assignment reuses the storage.
template <class Table>
class TLUTFunction : public TBaseFunction<TLUTFunction<Table>, IFunction>
{
public:
    using Value = typename Table::Value;

    static constexpr const char* ClassId = TableClassIds::Plain<Table>;

    explicit TLUTFunction(int count = 0, typename Table::Generator generator = nullptr, Value min = 0, Value max = 0)
        : table(count, generator, min, max)
    {
    }

    int GetCount() const { return table.GetCount(); }
    void SetCount(int count) { table.SetCount(count); }

    double GetValue(double x) const override { return table.GetValue(x); }

    void GetValues(std::span<double> arguments) const override
    {
        for (double& x : arguments)
            x = table.GetValue(x);
    }

    /// Takes on a table of exactly this class, in the storage that this one has where it is large enough; declines any
    /// other function.
    bool AssignFrom(const IFunction& source) override
    {
        if (typeid(source) != typeid(*this))
            return false;
        table = static_cast<const TLUTFunction&>(source).table;
        return true;
    }

    bool Serialize(Serialization::IWriteDataStream& stream) const override;
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

    /// The owner of the function changes the samples in place.
    Table table;
};
} // namespace Nuvrel::Math
