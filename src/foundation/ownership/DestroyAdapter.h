#pragma once

#include "foundation/ownership/Destroy.h"

#include <memory>
#include <utility>

namespace Nuvrel::CoreUtilities
{

/// Owns an object of any type as an IDestroy.
template <class T>
class TDestroyAdapter final : public Core::IDestroy
{
public:
    explicit TDestroyAdapter(std::unique_ptr<T> adapted) : object(std::move(adapted)) {}

    T* Get() const { return object.get(); }

private:
    std::unique_ptr<T> object;
};

/// Wraps an object for a list that only has to keep it alive.
template <class T>
std::unique_ptr<Core::IDestroy> MakeDestroyAdapter(std::unique_ptr<T> object)
{
    return std::make_unique<TDestroyAdapter<T>>(std::move(object));
}

} // namespace Nuvrel::CoreUtilities
