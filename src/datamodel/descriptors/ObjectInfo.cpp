#include "datamodel/descriptors/ObjectInfo.h"

namespace Nuvrel::DataModel
{
namespace
{
const char* OrEmpty(const char* text)
{
    return text ? text : "";
}
} // namespace

void CBaseObjectInfo::SetName(const char* text)
{
    name.Set(text);
    NotifyInfoChanged();
}

void CBaseObjectInfo::SetComment(const char* text)
{
    comment.Set(text);
    NotifyInfoChanged();
}

void CBaseObjectInfo::AssignNameAndComment(const IConstObjectInfo& source)
{
    name.Set(source.GetName());
    comment.Set(source.GetComment());
}

CObjectInfo& CObjectInfo::operator=(const CObjectInfo& other)
{
    CopyFrom(other);
    return *this;
}

const char* CObjectInfo::GetName() const
{
    return OrEmpty(CBaseObjectInfo::GetName());
}

const char* CObjectInfo::GetComment() const
{
    return OrEmpty(CBaseObjectInfo::GetComment());
}

void CObjectInfo::CopyFrom(const IConstObjectInfo& source)
{
    AssignNameAndComment(source);
    NotifyInfoChanged();
}
} // namespace Nuvrel::DataModel
