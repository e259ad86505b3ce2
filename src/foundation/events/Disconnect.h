#pragma once

namespace Nuvrel::Core
{

/// Something that can be made to forget the objects it reads or listens to, so that they may be destroyed first.
class IDisconnect
{
public:
    virtual ~IDisconnect() = default;

    virtual void Disconnect() = 0;
};

} // namespace Nuvrel::Core
