#include "datamodel/descriptors/CustomPropertyInfo.h"

namespace Nuvrel::DataModel::Objects
{
CCustomPropertyInfo::CCustomPropertyInfo(const char* name, const char* comment)
    : CObjectInfo(name, comment), defaultValue(std::make_unique<CEmptyDynamicPropertyValue>())
{
}

CCustomPropertyInfo::CCustomPropertyInfo(const IConstCustomPropertyInfo& source)
    : CObjectInfo(source), defaultValue(source.GetDefault().Clone())
{
}

CCustomPropertyInfo::CCustomPropertyInfo(const CCustomPropertyInfo& other)
    : CCustomPropertyInfo(static_cast<const IConstCustomPropertyInfo&>(other))
{
}

CCustomPropertyInfo& CCustomPropertyInfo::operator=(const IConstCustomPropertyInfo& source)
{
    CopyFrom(source);
    return *this;
}

CCustomPropertyInfo& CCustomPropertyInfo::operator=(const CCustomPropertyInfo& other)
{
    return *this = static_cast<const IConstCustomPropertyInfo&>(other);
}

void CCustomPropertyInfo::SetDefault(const IDynamicPropertyValue& value)
{
    defaultValue = value.Clone();
    NotifyInfoChanged();
}

void CCustomPropertyInfo::CopyFrom(const IConstCustomPropertyInfo& source)
{
    AssignNameAndComment(source);
    SetDefault(source.GetDefault());
}
} // namespace Nuvrel::DataModel::Objects
