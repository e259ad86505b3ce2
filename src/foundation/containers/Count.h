#pragma once

namespace Nuvrel::Containers
{
/// The root of every container interface. No container checks an index: callers keep theirs below the count.
class IConstCount
{
public:
    virtual ~IConstCount() = default;

    [[nodiscard]] virtual int GetCount() const = 0;
};

/// A container that can be resized.
class ICount : public virtual IConstCount
{
public:
    virtual void SetCount(int count) = 0;
};
} // namespace Nuvrel::Containers
