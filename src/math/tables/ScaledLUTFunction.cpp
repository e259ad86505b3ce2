#include "math/tables/ScaledLUTFunction.h"

namespace Nuvrel::Math
{
CScaledLUTFunction::CScaledLUTFunction()
{
    product.SetFunction(0, scale);
    product.SetFunction(1, bins);
}

CScaledLUTFunction::CScaledLUTFunction(const CScaledLUTFunction& other) : CScaledLUTFunction()
{
    *this = other;
}

CScaledLUTFunction& CScaledLUTFunction::operator=(const CScaledLUTFunction& other)
{
    bins = other.bins;
    scale = other.scale;
    return *this;
}
} // namespace Nuvrel::Math
