#pragma once

namespace Nuvrel::Core
{

/// Something that derives its state from a source, and can be told to do so now.
class IUpdate
{
public:
    virtual ~IUpdate() = default;

    virtual void Update() = 0;
};

} // namespace Nuvrel::Core
