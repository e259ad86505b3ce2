#include "dxplugin/base/filter/MediaType.h"

#include <cstring>

namespace NuvrelExt::DXPlugin
{
namespace
{

BYTE* DuplicateBlock(const void* block, ULONG size)
{
    void* copy = CoTaskMemAlloc(size);
    if (copy)
        std::memcpy(copy, block, size);
    return static_cast<BYTE*>(copy);
}

void FreeContents(AM_MEDIA_TYPE& type)
{
    CoTaskMemFree(type.pbFormat);
    if (type.pUnk)
        type.pUnk->Release();
}

} // namespace

CMediaType::CMediaType(const AM_MEDIA_TYPE& other)
{
    if (FAILED(CopyMediaType(*this, other)))
        throw std::bad_alloc();
}

CMediaType::CMediaType(const CMediaType& other) : CMediaType(static_cast<const AM_MEDIA_TYPE&>(other)) {}

CMediaType::CMediaType(CMediaType&& other) noexcept : CMediaType()
{
    std::swap<AM_MEDIA_TYPE>(*this, other);
}

CMediaType& CMediaType::operator=(CMediaType other) noexcept
{
    std::swap<AM_MEDIA_TYPE>(*this, other);
    return *this;
}

CMediaType::~CMediaType()
{
    FreeContents(*this);
}

void CMediaType::SetFormat(const void* format, ULONG size)
{
    BYTE* block = DuplicateBlock(format, size);
    if (!block)
        throw std::bad_alloc();

    CoTaskMemFree(std::exchange(pbFormat, block));
    cbFormat = size;
}

bool IsFullySpecified(const AM_MEDIA_TYPE& type)
{
    return type.majortype != GUID_NULL && type.formattype != GUID_NULL;
}

bool Matches(const AM_MEDIA_TYPE& type, const AM_MEDIA_TYPE& pattern)
{
    const auto agrees = [&](GUID AM_MEDIA_TYPE::*field) {
        return pattern.*field == GUID_NULL || pattern.*field == type.*field;
    };
    return agrees(&AM_MEDIA_TYPE::majortype) && agrees(&AM_MEDIA_TYPE::subtype) && agrees(&AM_MEDIA_TYPE::formattype);
}

HRESULT CopyMediaType(AM_MEDIA_TYPE& target, const AM_MEDIA_TYPE& source)
{
    const bool hasFormat = source.pbFormat && source.cbFormat > 0;
    target = source;
    target.cbFormat = hasFormat ? source.cbFormat : 0;
    target.pbFormat = hasFormat ? DuplicateBlock(source.pbFormat, source.cbFormat) : nullptr;
    if (hasFormat && !target.pbFormat)
    {
        target = {};
        return E_OUTOFMEMORY;
    }
    if (target.pUnk)
        target.pUnk->AddRef();
    return S_OK;
}

void MediaTypeDeleter::operator()(AM_MEDIA_TYPE* type) const
{
    FreeContents(*type);
    CoTaskMemFree(type);
}

MediaTypePtr CreateMediaType(const AM_MEDIA_TYPE& source)
{
    MediaTypePtr copy(static_cast<AM_MEDIA_TYPE*>(CoTaskMemAlloc(sizeof(AM_MEDIA_TYPE))));
    if (copy && FAILED(CopyMediaType(*copy, source)))
        return nullptr;
    return copy;
}

} // namespace NuvrelExt::DXPlugin
