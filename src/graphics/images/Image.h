#pragma once

#include "graphics/Geometry.h"
#include "graphics/gdi/SharedHandleRecord.h"

#include <memory>

namespace Nuvrel::Graphics
{

/// A picture that can be drawn, but not drawn into. Without a handle it is 0 by 0 and draws nothing.
class IImage
{
public:
    virtual ~IImage() = default;

    virtual HBITMAP GetHandle() const = 0;
    virtual C2DSize GetSize() const = 0;
    virtual int GetBitDepth() const = 0;
};

/// An image whose pixels live as long as any of its clones.
class ISharedImage : public virtual IImage
{
public:
    /// Another share of the same pixels.
    virtual std::unique_ptr<ISharedImage> Clone() const = 0;
    virtual int GetShareCount() const = 0;
};

/// An image over a GDI bitmap.
class CImage : public virtual IImage
{
public:
    explicit CImage(TGdiObject<HBITMAP> bitmap = nullptr) : record(std::move(bitmap)) {}
    explicit CImage(const CSharedHandleRecord& shared) : record(shared) {}

    HBITMAP GetHandle() const override { return record.GetHandle(); }
    C2DSize GetSize() const override;
    int GetBitDepth() const override;

protected:
    CSharedHandleRecord record;
};

/// An image over a GDI bitmap that can be cloned.
class CSharedImage final : public CImage, public ISharedImage
{
public:
    using CImage::CImage;

    std::unique_ptr<ISharedImage> Clone() const override;
    int GetShareCount() const override { return record.GetShareCount(); }
};

} // namespace Nuvrel::Graphics
