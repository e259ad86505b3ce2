#include "dsp/descriptors/FilterProductInfo.h"

namespace Nuvrel::Audio::DSP
{
CFilterProductInfo::CFilterProductInfo(const char* manufacturer, const char* name, const char* version,
                                       const char* copyright, const char* comment, int category, const char* shortName)
    : CObjectInfo(name, comment), manufacturer(manufacturer), shortName(shortName), version(version),
      copyright(copyright), category(category)
{
}

CFilterProductInfo::CFilterProductInfo(const IConstFilterProductInfo& source)
{
    CopyFrom(source);
}

CFilterProductInfo& CFilterProductInfo::operator=(const CFilterProductInfo& other)
{
    CopyFrom(other);
    return *this;
}

void CFilterProductInfo::SetName(const char* text)
{
    if (Core::CTextView(text).compare(GetName()) != 0)
    {
        CObjectInfo::SetName(text);
    }
}

void CFilterProductInfo::SetComment(const char* text)
{
    if (Core::CTextView(text).compare(GetComment()) != 0)
    {
        CObjectInfo::SetComment(text);
    }
}

void CFilterProductInfo::CopyFrom(const IConstFilterProductInfo& source)
{
    SetComment(source.GetComment());
    SetCopyright(source.GetCopyright());
    SetManufacturer(source.GetManufacturer());
    SetName(source.GetName());
    SetShortName(source.GetShortName());
    SetVersion(source.GetVersion());
    SetCategory(source.GetCategory());
    NotifyInfoChanged();
}
} // namespace Nuvrel::Audio::DSP
