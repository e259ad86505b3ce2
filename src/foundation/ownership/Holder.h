#pragma once

#include <utility>

namespace Nuvrel::Core
{

/// A base class that holds one object by value.
///
/// Members are constructed after all bases. A class that must hand one of its members to the constructor of a base
/// lists this holder before that base: the object then exists before the base does, and outlives it.
/// The index tells apart several holders of one type.
template <class T, int Index = 0>
class TRefHolder
{
public:
    /// Passes the arguments on to the constructor of the object.
    template <class... Args>
    explicit TRefHolder(Args&&... args) : held(std::forward<Args>(args)...)
    {
    }

    virtual ~TRefHolder() = default;

    T& GetHeld() { return held; }
    const T& GetHeld() const { return held; }

private:
    T held;
};

/// A holder whose object is constructed with its defaults.
template <class T>
class THolder : public TRefHolder<T>
{
public:
    THolder() = default;
};

} // namespace Nuvrel::Core
