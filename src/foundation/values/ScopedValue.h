#pragma once

#include <utility>

namespace Nuvrel::Core
{

/// Gives a variable another value until the end of the scope, as a guard against re-entry does with its flag.
template <class T>
class [[nodiscard]] TScopedValue
{
public:
    TScopedValue(T& target, T value) : variable(target), previous(std::exchange(target, std::move(value))) {}
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;
    ~TScopedValue() { variable = std::move(previous); }

private:
    T& variable;
    T previous;
};

} // namespace Nuvrel::Core
