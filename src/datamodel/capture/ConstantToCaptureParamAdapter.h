#pragma once

#include "datamodel/capture/BaseCaptureObject.h"
#include "foundation/ownership/Ownership.h"
#include "math/Constant.h"

namespace Nuvrel::DataModel::Objects
{
/// Presents a formula without variables as a read-only parameter.
///
/// The constant is evaluated at each read, and not clamped. The adapter cannot know when it changes: firing the events
/// is left to a derived class.
class CConstantToCaptureParamAdapter : public TBaseConstCaptureObject<ParamValue>
{
public:
    /// Holds the constant itself, owned or borrowed. Null stands for 0.
    explicit CConstantToCaptureParamAdapter(Core::TOwnership<const Math::IConstant> constant);

    /// Copies the descriptor and clones the constant.
    CConstantToCaptureParamAdapter(const CConstantToCaptureParamAdapter& other);

    double GetValue() const override { return constant ? constant->GetValue() : 0; }

private:
    Core::TOwnership<const Math::IConstant> constant;
};
} // namespace Nuvrel::DataModel::Objects
