#pragma once

#include "datamodel/links/multiple/MultipleCaptureObjectLink.h"
#include "foundation/text/TextView.h"
#include "math/functions/FunctionsAggregate.h"

#include <memory>

namespace Nuvrel::DataModel::Objects
{
/// A function that combines other functions point by point.
using CCurveOperation = Math::TNFunctionsAggregate<Math::IFunction>;

/// The operation that a skin names: "+", "-", "*" or "/". Null for any other name.
[[nodiscard]] std::unique_ptr<CCurveOperation> CreateCurveOperation(Core::CTextView name);

/// Combines curves in their order, and writes the result into every destination but the one that changed.
/// A result beyond the `LinkLimits` is not written.
class CMultipleCaptureCurveLink final : public TMultipleCaptureObjectLink<IConstCaptureCurve, ICaptureCurve>
{
public:
    /// Starts with the sum.
    CMultipleCaptureCurveLink();

    /// Keeps a clone, whose functions the sources will replace.
    void SetOperation(const CCurveOperation& newOperation);

private:
    void Update(const IConstCaptureCurve* sender) override;

    std::unique_ptr<const CCurveOperation> operation;
};
} // namespace Nuvrel::DataModel::Objects
