#pragma once

#include "dxplugin/base/DirectShow.h"

#include <memory>

namespace NuvrelExt::DXPlugin
{

/// A media type that owns its format block and its reference to `pUnk`. Copies are deep.
class CMediaType : public AM_MEDIA_TYPE
{
public:
    /// An empty type, also fit to be filled in by IPin::ConnectionMediaType.
    CMediaType() : AM_MEDIA_TYPE{} {}
    explicit CMediaType(const AM_MEDIA_TYPE& other);
    CMediaType(const CMediaType& other);
    CMediaType(CMediaType&& other) noexcept;
    CMediaType& operator=(CMediaType other) noexcept;
    ~CMediaType();

    /// Replaces the format block by a copy of the given bytes.
    void SetFormat(const void* format, ULONG size);
};

/// The format block seen as a `Format`, or null when it is missing or too small. The format type is not examined.
template <class Format>
Format* GetFormat(const AM_MEDIA_TYPE& type)
{
    return type.cbFormat >= sizeof(Format) ? reinterpret_cast<Format*>(type.pbFormat) : nullptr;
}

/// Whether the type can be connected with as it stands, rather than being a pattern for Matches.
bool IsFullySpecified(const AM_MEDIA_TYPE& type);

/// Whether the type has the major type, subtype and format type of the pattern, wherever those are not null.
bool Matches(const AM_MEDIA_TYPE& type, const AM_MEDIA_TYPE& pattern);

/// Makes a deep copy in a record that holds nothing yet. On failure the record is left empty.
HRESULT CopyMediaType(AM_MEDIA_TYPE& target, const AM_MEDIA_TYPE& source);

/// Frees a media type that lies in task memory, together with what it holds.
struct MediaTypeDeleter
{
    void operator()(AM_MEDIA_TYPE* type) const;
};

/// A media type as enumerators hand it out.
using MediaTypePtr = std::unique_ptr<AM_MEDIA_TYPE, MediaTypeDeleter>;

/// A deep copy in task memory; null when memory runs out.
MediaTypePtr CreateMediaType(const AM_MEDIA_TYPE& source);

} // namespace NuvrelExt::DXPlugin
