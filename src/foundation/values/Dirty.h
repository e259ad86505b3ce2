#pragma once

namespace Nuvrel::Core
{

/// A flag that a producer raises to say that something has changed, and its consumer clears.
class IDirty
{
public:
    virtual ~IDirty() = default;

    virtual bool IsDirty() const = 0;
    virtual void SetDirty() = 0;
    virtual void ClearDirty() = 0;
};

/// A change flag for one thread at a time, initially clear.
class CDirty : public IDirty
{
public:
    bool IsDirty() const override { return dirty; }
    void SetDirty() override { dirty = true; }
    void ClearDirty() override { dirty = false; }

private:
    bool dirty = false;
};

} // namespace Nuvrel::Core
