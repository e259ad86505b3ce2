#pragma once

#include "foundation/threads/Lock.h"

#include <memory>

namespace Nuvrel::System
{

/// The lock of the system. It is re-entrant: its owner may lock it again, and must unlock it as often.
class CCriticalSection final : public Core::ILock
{
public:
    CCriticalSection();
    ~CCriticalSection() override;

    void Lock() override;
    void Unlock() override;

    /// Takes the lock only if that needs no waiting, and tells whether it did.
    [[nodiscard]] bool TryLock();

private:
    struct Native;
    const std::unique_ptr<Native> native;
};

/// Holds a critical section until the end of the scope, if it was free. This is how the audio thread takes a lock.
///
///     if (const CAutoTryLock guard{outputLock})
///     {
///         Publish();
///     }
class [[nodiscard]] CAutoTryLock
{
public:
    explicit CAutoTryLock(CCriticalSection& section) : taken(section.TryLock() ? &section : nullptr) {}
    CAutoTryLock(const CAutoTryLock&) = delete;
    CAutoTryLock& operator=(const CAutoTryLock&) = delete;

    ~CAutoTryLock()
    {
        if (taken)
        {
            taken->Unlock();
        }
    }

    explicit operator bool() const { return taken != nullptr; }

private:
    CCriticalSection* taken;
};

} // namespace Nuvrel::System
