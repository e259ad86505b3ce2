#pragma once

#include "math/functions/ConstantFunction.h"
#include "math/functions/FunctionsOperation.h"
#include "math/tables/LUTFunction.h"

namespace Nuvrel::Math
{
/// The bins of a histogram with a factor, and the curve that is the product of the two.
class CScaledLUTFunction final
{
public:
    using Table = Core::TNearestTable<float>;

    /// No bins, and a scale of 1.
    CScaledLUTFunction();

    /// A copy takes the bins and the scale; its product follows its own. Assignment reuses the storage of the bins.
    CScaledLUTFunction(const CScaledLUTFunction& other);
    CScaledLUTFunction& operator=(const CScaledLUTFunction& other);

    TLUTFunction<Table> bins;
    CConstantFunction scale{1};

    /// Borrows the two members above, and so follows their changes. Its clone is a snapshot.
    TFunctionsOperation<FunctionsLibrary::Product> product{2};
};
} // namespace Nuvrel::Math
