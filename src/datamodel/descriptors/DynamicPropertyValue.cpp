#include "datamodel/descriptors/DynamicPropertyValue.h"

#include "foundation/runtime/StaticFactory.h"
#include "foundation/text/TextUtilities.h"

namespace Nuvrel::DataModel::Objects
{
const Runtime::TStaticFactory<CEmptyDynamicPropertyValue, IDynamicPropertyValue> emptyPropertyValueFactory;

std::unique_ptr<IDynamicPropertyValue> CEmptyDynamicPropertyValue::Clone() const
{
    return std::make_unique<CEmptyDynamicPropertyValue>();
}

bool CEmptyDynamicPropertyValue::IsEqual(const IDynamicPropertyValue& other) const
{
    return other.GetInterface(ClassId) != nullptr;
}

const void* CEmptyDynamicPropertyValue::GetInterface(const char* id) const
{
    return Core::StringsEqual(id, ClassId) ? this : nullptr;
}

void* CEmptyDynamicPropertyValue::GetInterface(const char* id)
{
    return Core::StringsEqual(id, ClassId) ? this : nullptr;
}
} // namespace Nuvrel::DataModel::Objects
