#include "datamodel/capture/ConstantToCaptureParamAdapter.h"

namespace Nuvrel::DataModel::Objects
{
CConstantToCaptureParamAdapter::CConstantToCaptureParamAdapter(Core::TOwnership<const Math::IConstant> constant)
    : constant(std::move(constant))
{
}

CConstantToCaptureParamAdapter::CConstantToCaptureParamAdapter(const CConstantToCaptureParamAdapter& other)
    : TBaseConstCaptureObject(other.GetInfo()), constant(other.constant ? other.constant->Clone() : nullptr)
{
}
} // namespace Nuvrel::DataModel::Objects
