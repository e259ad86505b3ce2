#pragma once

#include "foundation/ownership/Destroy.h"

namespace Nuvrel::Core
{

/// A holder seen without the type of what it holds.
class IVoid : public IDestroy
{
public:
    /// The held object, or null. Cast it back to exactly the type under which it is held.
    virtual void* GetVoidPointer() const = 0;
};

} // namespace Nuvrel::Core
