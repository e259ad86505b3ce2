#pragma once

#include "foundation/ownership/OwnershipWithClone.h"
#include "math/BaseFunction.h"
#include "math/BinaryFunction.h"
#include "math/Constant.h"
#include "math/Function.h"

namespace Nuvrel::Math
{
/// Two operands of the kind `T` (constants, curves or surfaces), joined by a function of two variables.
///
/// None of the three parts is ever null. A copy owns clones of them all, and so does a combination that was read from
/// a stream: what it borrowed before is never changed.
template <class T>
class TNFunctionsCombination : public T
{
public:
    TNFunctionsCombination();
    TNFunctionsCombination(Core::TOwnership<const T> first, Core::TOwnership<const T> second,
                           Core::TOwnership<const IBinaryFunction> combine);

    bool Serialize(Serialization::IWriteDataStream& stream) const override;

    /// A part that a full stream fails to give is replaced by its default. One stored as null stays as it is.
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

protected:
    double Combine(auto... variables) const
    {
        const double firstValue = first->GetValue(variables...);
        return combine->GetValue(firstValue, second->GetValue(variables...));
    }

private:
    Core::TOwnershipWithClone<const T> first;
    Core::TOwnershipWithClone<const T> second;
    Core::TOwnershipWithClone<const IBinaryFunction> combine;
};

/// combine(first, second); by default the average of two zeros.
class CConstantsCombination final : public TBaseFunction<CConstantsCombination, TNFunctionsCombination<IConstant>>
{
public:
    static constexpr const char* ClassId = "{5145420A-1DCF-449e-8AC4-0006CF96D0F2}";

    using TBaseFunction::TBaseFunction;

    double GetValue() const override { return Combine(); }
};

/// combine(first(x), second(x)); by default the average of two identities.
class CFunctionsCombination final : public TBaseFunction<CFunctionsCombination, TNFunctionsCombination<IFunction>>
{
public:
    static constexpr const char* ClassId = "{FA439331-DF20-4e00-8922-1FEEE83F9B39}";

    using TBaseFunction::TBaseFunction;

    double GetValue(double x) const override { return Combine(x); }
};

/// combine(first(x, y), second(x, y)); by default the average of two averages.
class CBinaryFunctionsCombination final
    : public TBaseFunction<CBinaryFunctionsCombination, TNFunctionsCombination<IBinaryFunction>>
{
public:
    static constexpr const char* ClassId = "{A8FBFEF4-0FFE-41a6-83AC-D8B94B84AABF}";

    using TBaseFunction::TBaseFunction;

    double GetValue(double x, double y) const override { return Combine(x, y); }
};
} // namespace Nuvrel::Math
