#include "datamodel/descriptors/ProductInfo.h"

namespace Nuvrel::DataModel::Objects
{
CProductInfo::CProductInfo(const char* manufacturer, const char* name, const char* version, const char* copyright,
                           const char* comment)
    : CBaseObjectInfo(name, comment), manufacturer(manufacturer), version(version), copyright(copyright)
{
}

CProductInfo::CProductInfo(const IConstProductInfo& source)
    : CProductInfo(source.GetManufacturer(), source.GetName(), source.GetVersion(), source.GetCopyright(),
                   source.GetComment())
{
    shortName = source.GetShortName();
}

CProductInfo& CProductInfo::operator=(const CProductInfo& other)
{
    CopyFrom(other);
    return *this;
}

void CProductInfo::SetVersion(const char* text)
{
    version.Set(text);
    NotifyInfoChanged();
}

void CProductInfo::SetCopyright(const char* text)
{
    copyright.Set(text);
    NotifyInfoChanged();
}

void CProductInfo::CopyFrom(const IConstProductInfo& source)
{
    SetComment(source.GetComment());
    SetCopyright(source.GetCopyright());
    SetName(source.GetName());
    SetShortName(source.GetShortName());
    SetVersion(source.GetVersion());
    SetManufacturer(source.GetManufacturer());
    NotifyInfoChanged();
}

void CProductInfo::Change(Core::CCharString& field, const char* text)
{
    if (field != text)
    {
        field = text;
        NotifyInfoChanged();
    }
}
} // namespace Nuvrel::DataModel::Objects
