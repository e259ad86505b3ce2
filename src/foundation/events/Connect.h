#pragma once

namespace Nuvrel::Core
{

/// Something that is bound to one object at a time.
template <class T>
class TIConnect
{
public:
    virtual ~TIConnect() = default;

    /// Leaves the present object for the given one, which must outlive the connection.
    virtual void Connect(T& object) = 0;
};

} // namespace Nuvrel::Core
