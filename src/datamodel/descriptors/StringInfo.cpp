/*
 * Keeps a string's default text beside the inherited name and comment; assignment goes through
 * CopyFrom, which ends in SetDefault.
 */
#include "datamodel/descriptors/StringInfo.h"

namespace Nuvrel::DataModel::Objects
{
CStringInfo::CStringInfo(const char* name, const char* comment, const char* defaultText)
    : CObjectInfo(name, comment), defaultText(defaultText)
{
}

CStringInfo::CStringInfo(const IConstStringInfo& source) : CObjectInfo(source), defaultText(source.GetDefault()) {}

CStringInfo& CStringInfo::operator=(const IConstStringInfo& source)
{
    CopyFrom(source);
    return *this;
}

void CStringInfo::SetDefault(const char* text)
{
    defaultText = text;
    NotifyInfoChanged();
}

void CStringInfo::CopyFrom(const IConstStringInfo& source)
{
    // These go first because SetDefault notifies, and its listeners should find the new name and
    // comment.
    AssignNameAndComment(source);
    SetDefault(source.GetDefault());
}
} // namespace Nuvrel::DataModel::Objects
