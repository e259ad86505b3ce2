#pragma once

namespace Nuvrel::Core
{

/// Anything that can be deleted without knowing what it is, so that one list can own unrelated objects.
class IDestroy
{
public:
    virtual ~IDestroy() = default;
};

} // namespace Nuvrel::Core
