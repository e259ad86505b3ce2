#pragma once

namespace Nuvrel::Core
{

/// Something that a timer drives, at a period that can be changed.
class IRefreshTime
{
public:
    virtual ~IRefreshTime() = default;

    virtual void SetRefreshTime(int milliseconds) = 0;
    virtual int GetRefreshTime() const = 0;
};

} // namespace Nuvrel::Core
