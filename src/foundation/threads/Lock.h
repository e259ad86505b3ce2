#pragma once

namespace Nuvrel::Core
{

/// Mutual exclusion. Take it through a CAutoLock.
class ILock
{
public:
    virtual ~ILock() = default;

    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

/// Holds a lock until the end of the scope.
class [[nodiscard]] CAutoLock
{
public:
    explicit CAutoLock(ILock& required) : CAutoLock(&required) {}

    /// With a null lock the guard does nothing.
    explicit CAutoLock(ILock* optional) : lock(optional)
    {
        if (lock)
        {
            lock->Lock();
        }
    }

    CAutoLock(const CAutoLock&) = delete;
    CAutoLock& operator=(const CAutoLock&) = delete;

    ~CAutoLock()
    {
        if (lock)
        {
            lock->Unlock();
        }
    }

private:
    ILock* lock;
};

} // namespace Nuvrel::Core
