#pragma once

#include "datamodel/capture/BaseCaptureObject.h"
#include "foundation/ownership/Ownership.h"

namespace Nuvrel::DataModel::Objects
{
/// A read-only curve or surface, for one thread.
template <class Function>
class TConstCaptureFunction : public TBaseConstCaptureObject<const Function&>
{
public:
    /// A curve starts as the identity, a surface as the average of its two variables.
    TConstCaptureFunction() : TConstCaptureFunction(nullptr) {}

    /// Holds the function itself, owned or borrowed. Null gives the initial function above.
    explicit TConstCaptureFunction(Core::TOwnership<const Function> initial);

    const Function& GetValue() const override { return *function; }

protected:
    Core::TOwnership<const Function> function; ///< Never null.
};

/// A writable curve or surface, for one thread.
template <class Function>
class TCaptureFunction : public TCapturable<TConstCaptureFunction<Function>, TICaptureObject<const Function&>>
{
public:
    /// Keeps a clone. Functions cannot be compared, so every write notifies.
    void SetValue(const Function& newFunction) override
    {
        this->function = newFunction.Clone();
        this->NotifyValueChanged();
    }
};

extern template class TConstCaptureFunction<Math::IFunction>;
extern template class TConstCaptureFunction<Math::IBinaryFunction>;

using CConstCaptureCurve = TConstCaptureFunction<Math::IFunction>;
using CCaptureCurve = TCaptureFunction<Math::IFunction>;

using CConstCaptureSurface = TConstCaptureFunction<Math::IBinaryFunction>;
using CCaptureSurface = TCaptureFunction<Math::IBinaryFunction>;
} // namespace Nuvrel::DataModel::Objects
