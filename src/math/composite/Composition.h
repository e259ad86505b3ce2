#pragma once

#include "foundation/ownership/OwnershipWithClone.h"
#include "math/BaseFunction.h"
#include "math/BinaryFunction.h"
#include "math/Constant.h"
#include "math/Function.h"

namespace Nuvrel::Math
{
/// A function of one variable applied to an operand of the kind `T`: a constant or a surface.
/// For curves there is `CFunctionsComposition`.
///
/// Neither part is ever null. A copy owns clones of both.
template <class T>
class TBaseComposition : public T
{
public:
    TBaseComposition();
    TBaseComposition(Core::TOwnership<const IFunction> function, Core::TOwnership<const T> operand);

    bool Serialize(Serialization::IWriteDataStream& stream) const override;

protected:
    double Apply(auto... variables) const { return function->GetValue(operand->GetValue(variables...)); }

    /// True when both parts were read. One that a full stream lacks, or holds as null, is replaced by its default.
    bool ReadParts(const Serialization::IReadDataStream& stream);

private:
    Core::TOwnershipWithClone<const IFunction> function;
    Core::TOwnershipWithClone<const T> operand;
};

/// function(constant); by default the identity of zero.
class CConstantComposition final : public TBaseFunction<CConstantComposition, TBaseComposition<IConstant>>
{
public:
    static constexpr const char* ClassId = "{83F37E7C-0ABF-4083-9F35-DD6310CC0951}";

    using TBaseFunction::TBaseFunction;

    double GetValue() const override { return Apply(); }

    /// Reports a missing part as a failure even on an incremental stream, though the part is kept.
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;
};

/// function(surface(x, y)); by default the identity of the average.
class CBinaryFunctionComposition final
    : public TBaseFunction<CBinaryFunctionComposition, TBaseComposition<IBinaryFunction>>
{
public:
    static constexpr const char* ClassId = "{D9BEEC6F-C530-46c7-A19C-FF009E5E2C26}";

    using TBaseFunction::TBaseFunction;

    double GetValue(double x, double y) const override { return Apply(x, y); }
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;
};
} // namespace Nuvrel::Math
