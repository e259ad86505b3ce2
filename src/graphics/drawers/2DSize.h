#pragma once

#include "foundation/events/EventProvider.h"
#include "graphics/Geometry.h"

namespace Nuvrel::Graphics
{

/// Something whose size can be read and watched.
class IConst2DSize
{
public:
    virtual ~IConst2DSize() = default;

    virtual C2DSize GetSize() const = 0;
    virtual Core::IEventProvider& GetSizeEvents() const = 0;
};

/// Something that can also be resized.
class I2DSize : public virtual IConst2DSize
{
public:
    virtual void SetSize(const C2DSize& size) = 0;
};

} // namespace Nuvrel::Graphics
