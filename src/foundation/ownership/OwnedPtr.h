#pragma once

#include <memory>

namespace Nuvrel::Core
{

/// A pointer that always owns its object. Where it only sometimes does, use TOwnership.
template <class T>
using OwnedPtr = std::unique_ptr<T>;

} // namespace Nuvrel::Core
