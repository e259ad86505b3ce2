#pragma once

#include "foundation/system/CriticalSection.h"

#include <memory>

namespace Nuvrel::Core
{

/// One user's share in a process-wide object, which exists only while somebody uses it.
///
/// The first Acquire in the process creates the object, and the last holder that acquired it destroys it, so nothing
/// is left for the time when the library is unloaded. Different holders may be used on different threads.
template <class T, class Lock = System::CCriticalSection>
class TSingletonInstance
{
public:
    TSingletonInstance() = default;
    TSingletonInstance(const TSingletonInstance&) = delete;
    TSingletonInstance& operator=(const TSingletonInstance&) = delete;
    virtual ~TSingletonInstance() = default;

    /// The shared object, valid for as long as this holder lives.
    T& Acquire()
    {
        if (!instance)
        {
            instance = Share();
        }
        return *instance;
    }

protected:
    virtual std::unique_ptr<T> CreateInstance() { return std::make_unique<T>(); }

private:
    std::shared_ptr<T> Share()
    {
        static Lock lock;
        static std::weak_ptr<T> current;

        const CAutoLock guard(lock);
        std::shared_ptr<T> shared = current.lock();
        if (!shared)
        {
            shared = CreateInstance();
            current = shared;
        }
        return shared;
    }

    std::shared_ptr<T> instance;
};

} // namespace Nuvrel::Core
